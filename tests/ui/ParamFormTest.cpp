/*
 * Checks how the variable picker lists its entries and how the TVarPickForm dialog picks from that
 * list. VariablePickEntries builds the lines: a header for each group, system references first,
 * then the user variables and then the local ones. VariableListModel draws only the header lines
 * bold and in the remark colour. The fixture registers an answer callback with test::WhenModalOpen
 * before calling pick(), so the callback runs while the modal form is open. The callback drives
 * the form by clicks and keys, and pick() returns the chosen reference, or nullopt when nothing
 * was picked.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "AppSettings.h"
#include "MessageSink.h"
#include "TestSupport.h"
#include "VarPickForm.h"
#include "VariableList.h"
#include "WidgetTesting.h"

namespace dw {
namespace {

// Two user variables, only the first with a current value; in the picker list they become rows 7
// and 8, [Title] and [Photo].
UserVariableTable Users() {
    UserVariableTable users(2);
    users[0].varname = QStringLiteral("Title");
    users[0].varcurrent = QStringLiteral("My year");
    users[1].varname = QStringLiteral("Photo");
    return users;
}

// One local variable, listed as [n] after the local header, at row 10 when both user variables are
// present.
LocalVariableTable Locals() {
    LocalVariableTable locals(1);
    locals[0].varname = QStringLiteral("n");
    return locals;
}

TEST(VariableList, EntriesUnderTheirHeaders) {
    // Expected row layout: 0 system header, 1 to 5 system references, 6 user header, 7 and 8
    // users, 9 local header, 10 the local.
    EXPECT_EQ(VariablePickEntries(Users(), Locals()),
              (QStringList{"----- System Variables -----", "[$current_date]", "[$current_day]",
                           "[$current_month]", "[$current_month_name]", "[$current_year]",
                           "----- User Variables -----", "[Title]", "[Photo]",
                           "----- Local Variables -----", "[n]"}));
    // Empty tables still give all three headers and the five system references, 3 + 5 = 8 lines.
    EXPECT_EQ(VariablePickEntries({}, {}).size(), 8);
}

TEST(VariableList, HeadersBoldInTheRemarkColour) {
    ColorValue remark = RGBColor(0, 0, 255);
    // The last check expects a later assignment to remark to show without a new setEntries, so
    // remark has to outlive the model.
    VariableListModel model(remark);
    model.setEntries(VariablePickEntries(Users(), {}));
    // Without locals the user header is still row 6 and [Title] row 7, since only the local group
    // at the end is empty.
    const QModelIndex header = model.index(6);
    const QModelIndex title = model.index(7);
    EXPECT_TRUE(header.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(header.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    // Reference rows return no font and no colour, so the view draws them with its defaults.
    EXPECT_FALSE(title.data(Qt::FontRole).isValid());
    EXPECT_FALSE(title.data(Qt::ForegroundRole).isValid());
    // A changed preference shows at once.
    remark = RGBColor(255, 0, 0);
    EXPECT_EQ(header.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
}

class VarPickFormTest : public ::testing::Test {
  protected:
    // Opens the picker over the test variables with `current` and lets
    // `answer` act on it; answers what it picked.
    std::optional<QString> pick(const QString& current,
                                const std::function<void(TVarPickForm&)>& answer) {
        // Registered before form.pick so that it runs inside the modal loop; pick returns only
        // after the callback has closed the form.
        test::WhenModalOpen<TVarPickForm>(answer);
        return form.pick(current, users, locals);
    }
    // The helpers find children by object name, so VarList and OkBtn must match the names the form
    // gives them.
    static QListView* list(TVarPickForm& f) { return test::FindWidget<QListView>(&f, "VarList"); }
    static QPushButton* ok(TVarPickForm& f) { return test::FindWidget<QPushButton>(&f, "OkBtn"); }
    static void select(TVarPickForm& f, int row) {
        list(f)->setCurrentIndex(list(f)->model()->index(row, 0));
    }

    AppSettings prefs = AppSettings::defaults();
    UserVariableTable users = Users();
    LocalVariableTable locals = Locals();
    // Declared after prefs, so the member prefs is already constructed when the form is built from
    // it.
    TVarPickForm form{prefs};
};

// The current value [Photo] is found and made current at row 8. Row 5 is the last system
// reference, [$current_year], and Ok returns it.
TEST_F(VarPickFormTest, StartsAtTheValueAndPicksWithOk) {
    EXPECT_EQ(form.windowTitle(), "Variables");
    const auto picked = pick("[Photo]", [](TVarPickForm& f) {
        EXPECT_EQ(list(f)->currentIndex().data().toString(), "[Photo]");
        EXPECT_EQ(f.focusWidget(), list(f));
        EXPECT_TRUE(ok(f)->isEnabled());
        select(f, 5);
        ok(f)->click();
    });
    EXPECT_EQ(picked, QString("[$current_year]"));
}

TEST_F(VarPickFormTest, OkOnlyOnReferences) {
    // "Week [n]" is not one whole entry, so nothing is selected when the form opens and Ok stays
    // disabled.
    const auto picked = pick("Week [n]", [](TVarPickForm& f) {
        EXPECT_FALSE(list(f)->selectionModel()->hasSelection());
        EXPECT_FALSE(ok(f)->isEnabled());
        // Rows 0, 6 and 9 are the three header lines; neither Ok nor Enter accepts them.
        for (int header : {0, 6, 9}) {
            select(f, header);
            EXPECT_FALSE(ok(f)->isEnabled()) << header;
            // Enter on a header line keeps the picker open.
            QTest::keyClick(list(f), Qt::Key_Return);
            EXPECT_TRUE(f.isVisible());
        }
        // Row 10 is [n], a reference, so Ok is enabled again and Enter accepts it.
        select(f, 10);
        EXPECT_TRUE(ok(f)->isEnabled());
        QTest::keyClick(list(f), Qt::Key_Return);
    });
    EXPECT_EQ(picked, QString("[n]"));
}

TEST_F(VarPickFormTest, DoubleClickPicksCancelDoesNot) {
    auto picked = pick({}, [](TVarPickForm& f) {
        QListView* view = list(f);
        // The single click makes [Title] current first; the double click then picks it and closes
        // the form.
        const QRect title = view->visualRect(view->model()->index(7, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, title.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, title.center());
    });
    EXPECT_EQ(picked, QString("[Title]"));

    // The list is refilled for each opening: a variable added since shows.
    users.push_back({});
    // With a third user variable the user rows are 7 to 9, so [Added] takes row 9 and the local
    // header moves down to 10.
    users.back().varname = QStringLiteral("Added");
    picked = pick("[Title]", [](TVarPickForm& f) {
        EXPECT_EQ(list(f)->model()->index(9, 0).data().toString(), "[Added]");
        // Cancel leaves nothing picked, so pick answers nullopt.
        test::ClickButton(&f, "CancelBtn");
    });
    EXPECT_EQ(picked, std::nullopt);
}

}  // namespace
}  // namespace dw
