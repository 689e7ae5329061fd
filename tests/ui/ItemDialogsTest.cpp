/*
 * Google Test cases that drive the script's item dialogs (Information, DateSet, user and local
 * variables, Jump and Function) through their Qt widgets, which they find by object name, and then
 * check the rows or fields each dialog hands back. Modal dialogs are answered by AnswerModal,
 * which queues a zero-delay timer that runs inside the modal dialog's event loop, so the answer
 * must be queued before the call that opens the dialog. The Dialogs fixture builds one
 * ItemDialogContext from its label and variable tables, a recording message sink, scripted
 * standard dialogs and optional picker and help callbacks. Refusals are read back from that sink.
 * The last test opens each dialog through the main window's Add actions and then checks the
 * document tree and the undo stack.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUndoStack>

#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "document/ComponentSchemas.h"
#include "print/QtPrinter.h"
#include "script/ItemDialogRules.h"
#include "ui/app/DesktopProgram.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/ItemDialogParts.h"
#include "ui/editor/EditorPage.h"
#include "ui/itemdialogs/DateSetDialog.h"
#include "ui/itemdialogs/FunctionDialog.h"
#include "ui/itemdialogs/InformationDialog.h"
#include "ui/itemdialogs/JumpDialog.h"
#include "ui/itemdialogs/VariableDialogs.h"
#include "ui/mainwindow/MainWindow.h"

namespace dw {
namespace {

// Builds item rows from name/value pairs and keeps the given order, so a test can hand a dialog
// lines in any order. Each row gets a leading false flag and kind Text. Values are read as UTF-8,
// so non-ASCII text such as "Müller" arrives intact.
ItemRows Lines(std::initializer_list<std::pair<const char*, const char*>> lines) {
    ItemRows rows;
    for (const auto& [name, value] : lines)
        rows.push_back({false, ParamKind::Text, QString::fromUtf8(name), QString::fromUtf8(value)});
    return rows;
}

// The rows as "Name=Value" lines, for readable comparisons.
QStringList Texts(const ItemRows& rows) {
    QStringList texts;
    // The list follows the rows' order, so comparing two of these lists checks the order of the
    // lines as well as their contents.
    for (const TParamRec& row : rows) texts << row.pname + QLatin1Char('=') + row.pvalue;
    return texts;
}

// Gives the object name of the widget that has focus inside the dialog, or an empty string when
// nothing there has focus. The focus tests compare this name with names such as "CategoryCB".
QString FocusName(QWidget* dialog) {
    QWidget* focus = dialog->focusWidget();
    // The line edit inside an editable list stands for its list.
    if (focus && qobject_cast<QComboBox*>(focus->parentWidget())) focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

// Answers the next modal dialog with `answer` once it is up; `shown` tells
// whether it came.
void AnswerModal(const std::function<void(QDialog*)>& answer, bool* shown = nullptr) {
    // The zero-delay timer fires only once the event loop runs again, which is inside the dialog's
    // modal loop, so the dialog is already up when the answer runs.
    QTimer::singleShot(0, [answer, shown] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // ASSERT_NE inside this void lambda returns only from the lambda, not from the test. The
        // answer is then skipped and `shown` stays false, which the caller can check.
        ASSERT_NE(dialog, nullptr);
        // Set before the answer runs, so a caller still learns that the dialog came even when the
        // answer's own checks fail.
        if (shown) *shown = true;
        answer(dialog);
    });
}

template <typename T = QWidget>
T* Child(QWidget* parent, const char* name) {
    // A name that is not found is recorded as a failure that names it, and nullptr is returned;
    // callers use the result directly.
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void Click(QWidget* parent, const char* button) {
    // QPushButton::click emits clicked synchronously, so the dialog's Ok or Cancel handler has
    // already run by the time this returns.
    Child<QPushButton>(parent, button)->click();
}

// --- Information and DateSet ---------------------------------------------------

TEST(InfoForm, FillsFocusesAndHandsBackItsLinesInOrder) {
    // The item holds its lines in the reverse of the stored order, so the rows() check below shows
    // that the dialog puts them back in order.
    const ItemRows item = Lines({{"Remark", "mine"}, {"Author", "Ann"}, {"Category", "Weekly"}});
    // Positions count the dialog's lines from 1 in stored order (1 Category, 2 Author, 3 Remark).
    // Position 0 and the out-of-range positions 4 and -1 fall back to the category list.
    const struct {
        int position;
        const char* focus;
    } focusCases[] = {{0, "CategoryCB"}, {1, "CategoryCB"}, {2, "AuthorEdit"},
                      {3, "RemarkEdit"}, {4, "CategoryCB"}, {-1, "CategoryCB"}};
    for (const auto& c : focusCases) {
        SCOPED_TRACE(c.position);
        InformationDialog form(item, c.position);
        EXPECT_EQ(FocusName(&form), c.focus);
    }

    InformationDialog form(item, 0);
    EXPECT_EQ(form.windowTitle(), "Information");
    auto* category = Child<QComboBox>(&form, "CategoryCB");
    // The list is editable, which is why a category that is not offered can be typed further down.
    EXPECT_TRUE(category->isEditable());
    EXPECT_EQ(category->currentText(), "Weekly");
    // The stored order, whatever order the item had them in.
    EXPECT_EQ(Texts(form.rows()), QStringList({"Category=Weekly", "Author=Ann", "Remark=mine"}));
    // Any category may be typed.
    category->setEditText("Birthdays");
    EXPECT_EQ(Texts(form.rows()).first(), "Category=Birthdays");

    // A new item starts empty.
    InformationDialog fresh({}, 0);
    // With no rows at all, every line is still written, each with an empty value.
    EXPECT_EQ(Texts(fresh.rows()), QStringList({"Category=", "Author=", "Remark="}));
}

TEST(DateSetForm, ListsSelectStoredValuesOrNone) {
    // With an empty item each list starts on "No change" and the remark is empty.
    DateSetDialog fresh({}, 0);
    EXPECT_EQ(fresh.windowTitle(), "DateSet");
    EXPECT_EQ(FocusName(&fresh), "YearCB");
    EXPECT_EQ(Texts(fresh.rows()),
              QStringList({"Year=No change", "Month=No change", "Day=No change", "Remark="}));
    auto* year = Child<QComboBox>(&fresh, "YearCB");
    EXPECT_FALSE(year->isEditable());
    // 2 + 2400 means two word choices ahead of the years 1600 to 3999 inclusive, since 3999 - 1600
    // + 1 = 2400. The years therefore start at index 2.
    EXPECT_EQ(year->count(), 2 + 2400);
    EXPECT_EQ(year->itemText(2), "1600");
    EXPECT_EQ(year->itemText(year->count() - 1), "3999");
    // These counts are 2 + 12 months and 2 + 31 days, with the same two word choices ahead of the
    // numbers.
    EXPECT_EQ(Child<QComboBox>(&fresh, "MonthCB")->count(), 14);
    EXPECT_EQ(Child<QComboBox>(&fresh, "DayCB")->count(), 33);

    // A value the list does not offer selects nothing and comes back empty.
    DateSetDialog edited(
        Lines({{"Year", "PC clock"}, {"Month", "13"}, {"Day", "31"}, {"Remark", "r"}}), 2);
    // "13" is not a month in the list, so Month comes back empty. "PC clock" and "31" are offered,
    // so they are kept as they were.
    EXPECT_EQ(Texts(edited.rows()), QStringList({"Year=PC clock", "Month=", "Day=31", "Remark=r"}));
    // Position 2 is the Month line, and it gets focus even though its value was refused.
    EXPECT_EQ(FocusName(&edited), "MonthCB");

    const struct {
        int position;
        const char* focus;
    } focusCases[] = {{1, "YearCB"}, {3, "DayCB"}, {4, "RemarkEdit"}, {5, "YearCB"}};
    for (const auto& c : focusCases) {
        SCOPED_TRACE(c.position);
        DateSetDialog form(Lines({{"Year", "2000"}}), c.position);
        EXPECT_EQ(FocusName(&form), c.focus);
    }
}

TEST(DefaultsDialogs, OkHandsBackTheLinesCancelChangesNothing) {
    const ItemRows item =
        Lines({{"Year", "2001"}, {"Month", "No change"}, {"Day", "PC clock"}, {"Remark", ""}});
    // A copy of the item, so comparing it with `item` shows that Cancel wrote nothing back.
    ItemRows rows = item;
    // Queued before EditDefaultsRows, which blocks in the modal dialog until the answer clicks a
    // button.
    AnswerModal([](QDialog* d) {
        Child<QComboBox>(d, "YearCB")->setCurrentText("1999");
        Child<QLineEdit>(d, "RemarkEdit")->setText("party");
        Click(d, "CancelBtn");
    });
    // Cancel makes EditDefaultsRows return false, and the typed year and remark are dropped.
    EXPECT_FALSE(EditDefaultsRows<DateSetDialog>(rows, 0, nullptr));
    EXPECT_EQ(rows, item);

    AnswerModal([](QDialog* d) {
        Child<QComboBox>(d, "YearCB")->setCurrentText("1999");
        Child<QLineEdit>(d, "RemarkEdit")->setText("party");
        Click(d, "OkBtn");
    });
    // Ok returns true and writes every line back. Lines that were not touched, such as "Month=No
    // change" and "Day=PC clock", keep their values.
    ASSERT_TRUE(EditDefaultsRows<DateSetDialog>(rows, 0, nullptr));
    EXPECT_EQ(Texts(rows),
              QStringList({"Year=1999", "Month=No change", "Day=PC clock", "Remark=party"}));

    // Cleared rows give the Information dialog a new item. Ok then writes all three of its lines,
    // though only Author was typed.
    rows.clear();
    AnswerModal([](QDialog* d) {
        Child<QLineEdit>(d, "AuthorEdit")->setText("Bo");
        Click(d, "OkBtn");
    });
    ASSERT_TRUE(EditDefaultsRows<InformationDialog>(rows, 0, nullptr));
    EXPECT_EQ(Texts(rows), QStringList({"Category=", "Author=Bo", "Remark="}));
}

// --- Variables -----------------------------------------------------------------

// The tables and services the dialogs see: a user variable Year and a local
// variable counter.
class Dialogs : public ::testing::Test {
  protected:
    // Year exists as a user variable and counter as a local, so the name clashes and the offered
    // variable lists below have entries to find. Start and Loop are the labels the Jump target
    // list offers.
    Dialogs() {
        users.push_back({"Text", "", "Year", "The year", "", "", nullptr});
        locals.push_back({"counter", "0", ""});
        labels.push_back({"Start", nullptr, 0});
        labels.push_back({"Loop", nullptr, 0});
        // The image picker starts in this folder and stores the folder of the chosen file back
        // here, as PickersWriteTheirChoice checks.
        settings.lastImageDir = "/pictures/";
    }
    // Tests that need a callback set it before calling this, as the Jump help test does by
    // building a second context after setting showHelp.
    ItemDialogContext context() {
        return {labels,   users,        locals,         sink,    dialogs,
                settings, pickVariable, pickEventFiles, showHelp};
    }

    LabelTable labels;
    UserVariableTable users;
    LocalVariableTable locals;
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    MainWindowSettings settings;
    // These callbacks stay empty unless a test sets them. With pickVariable empty the Function
    // dialog's "v" buttons are off, with pickEventFiles empty the Events "<" button is off, and
    // with showHelp empty the Help button is off.
    std::function<std::optional<QString>(QWidget*, const QString&)> pickVariable;
    std::function<bool(QWidget*, QString&)> pickEventFiles;
    std::function<void(const QString&)> showHelp;
};

using VariableDialogs = Dialogs;

TEST_F(VariableDialogs, OkChecksInOrderAndStaysOpenOnEachFailure) {
    const QString userChars =
        "Invalid variable name. Only letters, numbers, and underscores and period allowed.";
    const QString localChars =
        "Invalid variable name. Only letters, numbers, underscores, and period allowed.";
    // The cases are ordered to show the order of the checks: required name, first character,
    // allowed characters, clash with either table (compared without case), then description, then
    // pick list. Each refusal shows one error, and later rules are not reached.
    const struct {
        const char* name;
        VariableKind kind;
        const char* original;
        const char* varName;
        const char* type;
        const char* picklist;
        const char* description;
        QString message;  // empty: accepted
    } cases[] = {
        {"empty name first", VariableKind::User, "", "", "Text", "", "",
         "Variable name is required"},
        {"digit first", VariableKind::User, "", "2nd", "Text", "", "d",
         "Variable must begin with a letter"},
        {"underscore first", VariableKind::Local, "", "_x", "", "", "",
         "Variable must begin with a letter"},
        {"hyphen, user", VariableKind::User, "", "my-var", "Text", "", "d", userChars},
        {"hyphen, local", VariableKind::Local, "", "my-var", "", "", "", localChars},
        {"non-ASCII letter", VariableKind::Local, "", "M\u00fcller", "", "", "", localChars},
        {"letters, digits, period, underscore", VariableKind::Local, "", "my.var_2", "", "", "",
         ""},
        {"taken by a local", VariableKind::User, "", "Counter", "Text", "", "d",
         "Variable Counter is already assigned"},
        {"renamed onto a local", VariableKind::User, "Year", "counter", "Text", "", "d",
         "Variable counter is already assigned"},
        {"same name, other case", VariableKind::User, "Year", "YEAR", "Text", "", "d", ""},
        {"taken by a user, local", VariableKind::Local, "", "year", "", "", "",
         "Variable year is already assigned"},
        {"name before description", VariableKind::User, "", "counter", "Text", "", "",
         "Variable counter is already assigned"},
        {"blank description", VariableKind::User, "", "Title", "Text", "", "  ",
         "Description is required"},
        {"description before pick list", VariableKind::User, "", "Title", "Picklist", "Red", "",
         "Description is required"},
        {"one choice", VariableKind::User, "", "Title", "Picklist", "Red\n", "d",
         "Picklist must contain at least 2 values"},
        {"two choices", VariableKind::User, "", "Title", "Picklist", "Red\nGreen\n", "d", ""},
    };
    // One context serves every case. The sink is cleared per case, so only this case's messages
    // are counted.
    const ItemDialogContext ctx = context();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.clear();
        std::unique_ptr<QDialog> form;
        if (c.kind == VariableKind::User) {
            // The original name is passed so that renaming an item to itself in another case
            // ("Year" to "YEAR") is not taken as a clash with the user table.
            form = std::make_unique<UserVariableDialog>(ctx, VariableFields{}, c.original, 0);
            Child<QComboBox>(form.get(), "VType")->setCurrentText(c.type);
            Child<QPlainTextEdit>(form.get(), "PickList")->setPlainText(c.picklist);
            Child<QLineEdit>(form.get(), "Description")->setText(c.description);
        } else {
            // The local dialog has no type, pick list or description, so those fields of a Local
            // case are not used.
            form = std::make_unique<LocalVariableDialog>(ctx, VariableFields{}, c.original, 0);
        }
        Child<QLineEdit>(form.get(), "VarName")->setText(QString::fromUtf8(c.varName));
        Click(form.get(), "OkBtn");
        // A dialog that was never accepted keeps QDialog's initial result, which equals Rejected.
        // A refused Ok therefore reads Rejected while the dialog stays open.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('|').toStdString();
            EXPECT_EQ(form->result(), QDialog::Accepted);
        } else {
            ASSERT_EQ(sink.messages.size(), 1u);
            EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
            EXPECT_EQ(sink.messages[0].text, c.message);
            EXPECT_EQ(form->result(), QDialog::Rejected);
        }
    }
}

TEST_F(VariableDialogs, TypeChangeSetsEditorsValuesAndPickList) {
    const ItemDialogContext ctx = context();
    UserVariableDialog form(ctx, VariableFields{}, QString(), 0);
    EXPECT_EQ(form.windowTitle(), "User Variable");
    auto* type = Child<QComboBox>(&form, "VType");
    auto* pickList = Child<QPlainTextEdit>(&form, "PickList");
    auto* defaultText = Child<QLineEdit>(&form, "Default");
    auto* currentFonts = Child<QComboBox>(&form, "CurrentFonts");
    auto* defaultBtn = Child<QPushButton>(&form, "DefaultBtn");
    EXPECT_EQ(type->currentText(), "Text");
    // A new item starts as type Text, which has no pick list, so the list is disabled.
    EXPECT_FALSE(pickList->isEnabled());

    // For each type: `fonts` means the font list replaces the Default text field, `picker` means
    // the "<" button shows, `picklist` means the pick list is enabled, and `initial` is the value
    // both Default and Current take on the change (for example "0.0.0" for Color and "Arial" for
    // Font).
    const struct {
        const char* type;
        bool fonts, picker, picklist;
        const char* initial;
    } cases[] = {
        {"Picklist", false, false, true, ""},  {"Color", false, true, false, "0.0.0"},
        {"Font", true, false, false, "Arial"}, {"Image", false, true, false, ""},
        {"Events", false, true, false, ""},    {"Text", false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Leftover text is set before each change to show that a type change clears the pick list
        // and replaces a typed default.
        pickList->setPlainText("left\nover");
        defaultText->setText("typed");
        type->setCurrentText(c.type);
        // The form is never shown, so isVisible would be false for every child. isVisibleTo checks
        // only whether the child would be visible within the form.
        EXPECT_EQ(defaultText->isVisibleTo(&form), !c.fonts);
        EXPECT_EQ(currentFonts->isVisibleTo(&form), c.fonts);
        EXPECT_EQ(defaultBtn->isVisibleTo(&form), c.picker);
        EXPECT_EQ(pickList->isEnabled(), c.picklist);
        EXPECT_TRUE(pickList->toPlainText().isEmpty());
        const VariableFields f = form.fields();
        EXPECT_EQ(f.defaultValue, c.initial);
        EXPECT_EQ(f.current, c.initial);
    }
    // Without the event file selection its "<" is off; the others work.
    type->setCurrentText("Events");
    EXPECT_FALSE(defaultBtn->isEnabled());
    type->setCurrentText("Image");
    EXPECT_TRUE(defaultBtn->isEnabled());
}

TEST_F(VariableDialogs, FillsFromTheItemAndFocusesByPosition) {
    const VariableFields picklist{"Shade", "Picklist", {"Red", "Green", "Blue"}, "Pick one", "Red",
                                  "Green", "r"};
    const VariableFields font{"Face", "Font", {}, "Font", "Gentium Imaginary", "Arial", ""};
    const ItemDialogContext ctx = context();
    {
        UserVariableDialog form(ctx, picklist, "Shade", 0);
        // The item's choices are joined by newlines with no newline after the last one.
        EXPECT_EQ(Child<QPlainTextEdit>(&form, "PickList")->toPlainText(), "Red\nGreen\nBlue");
        // Reading the fields back gives exactly what went in, which shows that filling and reading
        // round-trip.
        EXPECT_EQ(form.fields(), picklist);
    }
    {
        // A font that is not installed is kept.
        UserVariableDialog form(ctx, font, "Face", 0);
        EXPECT_EQ(form.fields(), font);
    }

    const struct {
        const VariableFields* fields;
        int position;
        const char* focus;
    } cases[] = {
        {&picklist, 0, "VarName"},
        {&picklist, 1, "VType"},
        {&picklist, 2, "PickList"},
        {&picklist, 3, "Description"},
        {&picklist, 4, "Default"},
        {&picklist, 5, "Current"},
        {&picklist, 6, "Remark"},
        {&picklist, 9, "VarName"},
        // Without a Picklist line the positions after Type move one on.
        {&font, 2, "Description"},
        {&font, 3, "DefaultFonts"},
        {&font, 4, "CurrentFonts"},
        {&font, 5, "Remark"},
        {&font, 6, "VarName"},
    };
    // Positions past the last line, 9 for the pick-list item and 6 for the font item, fall back to
    // VarName.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.focus) + " " + std::to_string(c.position));
        UserVariableDialog form(ctx, *c.fields, c.fields->name, c.position);
        EXPECT_EQ(FocusName(&form), c.focus);
    }
    for (int position : {0, 1, 2, 3}) {
        SCOPED_TRACE(position);
        // A local variable has three lines: 0 goes to VarName, 1 to Default, 2 to Remark, and 3
        // lies past the end and falls back to VarName.
        LocalVariableDialog form(ctx, {"n", "", {}, "", "1", "", "x"}, "n", position);
        EXPECT_EQ(FocusName(&form),
                  QStringList({"VarName", "Default", "Remark", "VarName"}).at(position));
    }
}

TEST_F(VariableDialogs, PickersWriteTheirChoice) {
    QString eventsAsked;
    // The picker receives the current value by reference, replaces it and returns true, which the
    // dialog treats as a choice that was made.
    pickEventFiles = [&](QWidget*, QString& value) {
        eventsAsked = value;
        value = "holidays.ev2";
        return true;
    };
    const ItemDialogContext ctx = context();
    UserVariableDialog form(ctx, VariableFields{}, QString(), 0);
    auto* type = Child<QComboBox>(&form, "VType");
    auto* defaultText = Child<QLineEdit>(&form, "Default");
    auto* currentText = Child<QLineEdit>(&form, "Current");

    type->setCurrentText("Color");
    // The scripted colour answers are used in order: the first pick gets orange, and the second is
    // cancelled.
    dialogs.colors = {QColor(255, 128, 0), std::nullopt};
    Click(&form, "DefaultBtn");
    // A chosen colour is written as red.green.blue in decimal, so (255, 128, 0) becomes
    // "255.128.0".
    EXPECT_EQ(defaultText->text(), "255.128.0");
    Click(&form, "CurrentBtn");  // cancelled: unchanged
    // Current still holds the "0.0.0" it got when the type changed to Color.
    EXPECT_EQ(currentText->text(), "0.0.0");

    type->setCurrentText("Image");
    currentText->setText("a.png");
    dialogs.files = {"/photos/b.jpg"};
    Click(&form, "CurrentBtn");
    EXPECT_EQ(currentText->text(), "/photos/b.jpg");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Select Image File");
    // The start path joins the remembered folder "/pictures/" with the current file name "a.png".
    EXPECT_EQ(dialogs.asked[0].start, "/pictures/a.png");
    // After the pick, the folder of "/photos/b.jpg" is remembered, with its trailing slash.
    EXPECT_EQ(settings.lastImageDir, "/photos/");

    type->setCurrentText("Events");
    defaultText->setText("old.ev2");
    Click(&form, "DefaultBtn");
    // The events picker is given the Default text as it stood when the button was clicked.
    EXPECT_EQ(eventsAsked, "old.ev2");
    EXPECT_EQ(defaultText->text(), "holidays.ev2");
    // Current is empty because the change to Events reset it, and the events pick writes only
    // Default.
    EXPECT_EQ(currentText->text(), "");
}

TEST_F(VariableDialogs, ColoursAreStoredAsTheCalendarWritesThemOrRefused) {
    const ItemDialogContext ctx = context();
    VariableFields fields{"Ink", "Color", {}, "Ink", "0.0.0", "0.0.0", ""};
    AnswerModal([](QDialog* d) {
        // A #rrggbb value is converted to the dotted form: A0 is 160 and 1E is 30, so "#A01E1E" is
        // stored as "160.30.30".
        Child<QLineEdit>(d, "Default")->setText("#A01E1E");
        Child<QLineEdit>(d, "Current")->setText("bogus");
        Click(d, "OkBtn");  // refused: stays open on Current
        // The refused Ok left the dialog open, so the same answer can correct Current and try
        // again.
        EXPECT_TRUE(d->isVisible());
        // A colour name is accepted as well: "navy" is stored as "0.0.128".
        Child<QLineEdit>(d, "Current")->setText("navy");
        Click(d, "OkBtn");
    });
    // The call returns true only after the second Ok succeeds, and it writes the converted values
    // into `fields`.
    ASSERT_TRUE(EditVariableFields(ctx, VariableKind::User, fields, "Ink", 0, nullptr));
    EXPECT_EQ(sink.texts(), QStringList{"Current value: \"bogus\" is no colour. Write it as "
                                        "red.green.blue (0 to 255 each), as #rrggbb or as a "
                                        "colour name."});
    EXPECT_EQ(fields.defaultValue, "160.30.30");
    EXPECT_EQ(fields.current, "0.0.128");
}

TEST_F(VariableDialogs, OkHandsBackTheFieldsCancelChangesNothing) {
    const ItemDialogContext ctx = context();
    VariableFields fields{"Year", "Text", {}, "The year", "2020", "2021", ""};
    const VariableFields before = fields;
    AnswerModal([](QDialog* d) {
        Child<QLineEdit>(d, "Description")->setText("changed");
        Click(d, "CancelBtn");
    });
    // Cancel returns false and leaves every field as it was, including the changed description.
    EXPECT_FALSE(EditVariableFields(ctx, VariableKind::User, fields, "Year", 0, nullptr));
    EXPECT_EQ(fields, before);

    // Set by AnswerModal, so the test can tell that the local variable dialog actually appeared.
    bool shown = false;
    AnswerModal(
        [](QDialog* d) {
            EXPECT_EQ(d->windowTitle(), "Local Variable");
            Child<QLineEdit>(d, "VarName")->setText("2x");
            Click(d, "OkBtn");  // refused: stays open
            Child<QLineEdit>(d, "VarName")->setText("Total");
            Child<QLineEdit>(d, "Default")->setText("5");
            Click(d, "OkBtn");
        },
        &shown);
    VariableFields local;
    ASSERT_TRUE(EditVariableFields(ctx, VariableKind::Local, local, QString(), 0, nullptr));
    EXPECT_TRUE(shown);
    // The first Ok showed exactly one error, and the second Ok added none.
    EXPECT_EQ(sink.texts(), QStringList{"Variable must begin with a letter"});
    EXPECT_EQ(local.name, "Total");
    EXPECT_EQ(local.defaultValue, "5");
}

// --- Jump ------------------------------------------------------------------------

using JumpDialogTest = Dialogs;

// A conditional jump to the label Loop with its condition compared as strings and Enabled off, so
// most controls start away from their defaults.
const ItemRows kStringJump = Lines({{"Target", "Loop"},
                                    {"Conditional", "Yes"},
                                    {"Enabled", "No"},
                                    {"Value1", "[Year]"},
                                    {"Test", "less than"},
                                    {"Value2", "2000"},
                                    {"Type", "Strings"},
                                    {"Label", "Here"},
                                    {"Remark", "r"}});

TEST_F(JumpDialogTest, FillsItsControlsAndWritesTheRowsBack) {
    const ItemDialogContext ctx = context();
    JumpDialog form(ctx, kStringJump, QString());
    EXPECT_EQ(form.windowTitle(), "Jump");
    auto* target = Child<QComboBox>(&form, "JumpCB");
    // The target list offers only the fixture's labels, so no other target can be typed.
    EXPECT_FALSE(target->isEditable());
    EXPECT_EQ(target->currentText(), "Loop");
    EXPECT_TRUE(Child<QCheckBox>(&form, "CondJumpCB")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(&form, "EnabledCB")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>(&form, "AsStrings")->isChecked());
    // The condition group is enabled because Conditional is Yes.
    EXPECT_TRUE(Child<QGroupBox>(&form, "ConditionGroup")->isEnabled());
    // The value lists offer the date variables, then user and local variables.
    auto* v1 = Child<QComboBox>(&form, "v1");
    QStringList offered;
    for (int i = 0; i < v1->count(); ++i) offered << v1->itemText(i);
    // Each variable is offered in brackets: the four date variables first, then the user variable
    // Year, then the local counter.
    EXPECT_EQ(offered, QStringList({"[$current_day]", "[$current_month]", "[$current_month_name]",
                                    "[$current_year]", "[Year]", "[counter]"}));
    EXPECT_TRUE(v1->isEditable());
    // The comparison list holds six tests.
    EXPECT_EQ(Child<QComboBox>(&form, "TestCB")->count(), 6);
    // Reopened as strings, it stays strings.
    EXPECT_EQ(
        Texts(JumpRowsOf(form.fields())),
        QStringList({"Target=Loop", "Conditional=Yes", "Enabled=No", "Value1=[Year]",
                     "Test=less than", "Value2=2000", "Type=Strings", "Label=Here", "Remark=r"}));

    // Unticking the conditional jump empties the condition and writes none.
    Child<QCheckBox>(&form, "CondJumpCB")->setChecked(false);
    EXPECT_FALSE(Child<QGroupBox>(&form, "ConditionGroup")->isEnabled());
    EXPECT_EQ(v1->currentText(), "");
    EXPECT_EQ(Child<QComboBox>(&form, "TestCB")->currentText(), "equal to");
    // Unticking also resets the type to Numbers, so ticking again starts a fresh numeric
    // condition.
    EXPECT_TRUE(Child<QRadioButton>(&form, "AsNumbers")->isChecked());
    EXPECT_EQ(
        Texts(JumpRowsOf(form.fields())),
        QStringList({"Target=Loop", "Conditional=No", "Enabled=No", "Label=Here", "Remark=r"}));
    // Ticked again: the condition is open to edit, as numbers.
    Child<QCheckBox>(&form, "CondJumpCB")->setChecked(true);
    EXPECT_TRUE(Child<QGroupBox>(&form, "ConditionGroup")->isEnabled());
    // mid(3, 4) takes the four condition rows, which follow Target, Conditional and Enabled.
    EXPECT_EQ(Texts(JumpRowsOf(form.fields())).mid(3, 4),
              QStringList({"Value1=", "Test=equal to", "Value2=", "Type=Numbers"}));
}

TEST_F(JumpDialogTest, RowsSetTheirControlsExactly) {
    const ItemDialogContext ctx = context();
    // The written rows come from the controls alone, so a value the controls cannot show is lost:
    // "Nowhere" is not a label, "yes" and "YES" are not exactly Yes, "about" is not a test, and
    // "strings" is not Strings. A missing Enabled line still leaves the box ticked, as the third
    // case shows.
    const struct {
        const char* name;
        ItemRows rows;
        QStringList written;
    } cases[] = {
        {"a new jump",
         *NewItemRows(u"Jump"),
         {"Target=", "Conditional=No", "Enabled=Yes", "Label=", "Remark="}},
        {"only Yes ticks, a missing label is none",
         Lines({{"Target", "Nowhere"}, {"Conditional", "yes"}, {"Enabled", "YES"}}),
         {"Target=", "Conditional=No", "Enabled=No", "Label=", "Remark="}},
        {"an unknown test selects none, any type but Strings is numbers",
         Lines(
             {{"Target", "Start"}, {"Conditional", "Yes"}, {"Test", "about"}, {"Type", "strings"}}),
         {"Target=Start", "Conditional=Yes", "Enabled=Yes",
          "Value1=", "Test=", "Value2=", "Type=Numbers", "Label=", "Remark="}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JumpDialog form(ctx, c.rows, QString());
        EXPECT_EQ(Texts(JumpRowsOf(form.fields())), c.written);
    }
}

TEST_F(JumpDialogTest, FocusGoesToTheNamedRowsControl) {
    const ItemDialogContext ctx = context();
    const struct {
        const char* name;
        const char* focus;
    } cases[] = {{"Target", "JumpCB"},     {"Conditional", "CondJumpCB"},
                 {"Enabled", "EnabledCB"}, {"Value1", "v1"},
                 {"Test", "TestCB"},       {"Value2", "v2"},
                 {"Type", "AsStrings"},    {"Label", "LabelEdit"},
                 {"Remark", "RemarkEdit"}, {"", "OkBtn"},
                 {"target", "OkBtn"}};
    // Row names match exactly, so "target" misses like the empty name does, and the focus goes to
    // Ok.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        JumpDialog form(ctx, kStringJump, c.name);
        EXPECT_EQ(FocusName(&form), c.focus);
    }
    // The Type row focuses the radio button of the current type, here AsNumbers.
    JumpDialog numbers(ctx, Lines({{"Conditional", "Yes"}, {"Type", "Numbers"}}), "Type");
    EXPECT_EQ(FocusName(&numbers), "AsNumbers");
    // The condition's controls are off without a conditional jump.
    JumpDialog unconditional(ctx, *NewItemRows(u"Jump"), "Value1");
    EXPECT_EQ(FocusName(&unconditional), "OkBtn");
}

TEST_F(JumpDialogTest, OkNeedsATargetCancelChangesNothing) {
    QStringList helped;
    const ItemDialogContext withoutHelp = context();
    {
        JumpDialog form(withoutHelp, kStringJump, QString());
        // With showHelp empty, the Help button is disabled.
        EXPECT_FALSE(Child<QPushButton>(&form, "HelpBtn")->isEnabled());
    }
    showHelp = [&](const QString& topic) { helped << topic; };
    // A new context is built after setting showHelp, so this one has the help callback.
    const ItemDialogContext ctx = context();

    ItemRows rows = *NewItemRows(u"Jump");
    const ItemRows before = rows;
    AnswerModal([](QDialog* d) {
        Child<QComboBox>(d, "JumpCB")->setCurrentText("Start");
        Click(d, "CancelBtn");
    });
    // Cancel returns false, and the chosen target is not written back.
    EXPECT_FALSE(EditJumpRows(ctx, rows, QString(), nullptr));
    EXPECT_EQ(rows, before);

    AnswerModal([](QDialog* d) {
        Click(d, "HelpBtn");
        // A new jump has no target, so this first Ok is refused with the error checked below.
        Click(d, "OkBtn");  // no target: refused, still open
        Child<QComboBox>(d, "JumpCB")->setCurrentText("Start");
        Child<QCheckBox>(d, "CondJumpCB")->setChecked(true);
        // v1 is editable, so a value is typed into its edit text rather than picked from the list.
        Child<QComboBox>(d, "v1")->setEditText("[counter]");
        Child<QComboBox>(d, "TestCB")->setCurrentText("greater than");
        Child<QComboBox>(d, "v2")->setCurrentText("[$current_year]");
        Click(d, "OkBtn");
    });
    ASSERT_TRUE(EditJumpRows(ctx, rows, QString(), nullptr));
    EXPECT_EQ(sink.texts(), QStringList{"No target label specified"});
    EXPECT_EQ(helped, QStringList{"Jump.htm#jumpref"});
    // Ticking the condition on a jump that had none starts it as Numbers, so Type is written as
    // Numbers.
    EXPECT_EQ(Texts(rows),
              QStringList({"Target=Start", "Conditional=Yes", "Enabled=Yes", "Value1=[counter]",
                           "Test=greater than", "Value2=[$current_year]", "Type=Numbers",
                           "Label=", "Remark="}));
    // The rows' kinds as the dialog writes them.
    EXPECT_EQ(rows[1].ptype, ParamKind::Boolean);
    EXPECT_EQ(rows[2].ptype, ParamKind::Boolean);
    EXPECT_EQ(rows[0].ptype, ParamKind::Text);
}

// --- Function --------------------------------------------------------------------

using FunctionDialogTest = Dialogs;

// The rows as "Name=Value" after the kind's name, e.g. "Param:Number1=".
QStringList KindTexts(const ItemRows& rows) {
    QStringList texts;
    for (const TParamRec& row : rows) {
        // No row of a function item may be a sub-row. A flagged row fails here while its text is
        // still listed.
        EXPECT_FALSE(row.psub);
        texts << ParamKindName(row.ptype) + ':' + row.pname + '=' + row.pvalue;
    }
    return texts;
}

// Finds the tree row whose first column reads `row`, makes its value column current and opens the
// editor there. It returns the "PCombo" combo inside that editor, or nullptr if no editor opened.
// A row that is not found is reported as a failure.
QComboBox* OpenEditor(FunctionDialog& form, const QString& row) {
    auto* tree = Child<QTreeView>(&form, "PTree");
    for (int i = 0; i < tree->model()->rowCount(); ++i) {
        const QModelIndex at = tree->model()->index(i, 1);
        if (tree->model()->index(i, 0).data().toString() != row) continue;
        tree->setCurrentIndex(at);
        tree->edit(at);
        QWidget* editor = tree->indexWidget(at);
        return editor ? editor->findChild<QComboBox*>("PCombo") : nullptr;
    }
    ADD_FAILURE() << "no row " << row.toStdString();
    return nullptr;
}

TEST_F(FunctionDialogTest, EveryFunctionBuildsItsRows) {
    // Every function ends with these three rows.
    const QStringList common = {"Enabled:Enabled=Yes", "Label:Label=", "Remark:Remark="};
    // The list is in the same order as the dialog's function list, whose count is checked against
    // it. Each function's rows are Result, then these arguments, then the common rows.
    const std::vector<std::pair<const char*, QStringList>> functions = {
        {"Assign", {"Param:Source="}},
        {"DateCreate",
         {"Param:Year=[$current_year]", "Param:Month=[$current_month]",
          "Param:Day=[$current_day]"}},
        {"DateFormat", {"Param:Date=[$current_date]", "Param:Format=mm dd, yy"}},
        {"DateIncrement",
         {"Param:Date=[$current_date]", "Param:Increment=0", "DateType:Type=Year"}},
        {"DateMonthDays", {"Param:Year=[$current_year]", "Param:Month=[$current_month]"}},
        {"DateYearDays", {"Param:Year=[$current_year]"}},
        {"EventCount", {"Param:Date=[$current_date]"}},
        {"EventExtract", {"Param:Date=[$current_date]", "Events:Item=Caption", "Param:Index="}},
        {"EventLoad", {"Param:EventFiles="}},
        {"NumAdd", {"Param:Number1=", "Param:Number2="}},
        {"NumDivide", {"Param:Number1=", "Param:Number2="}},
        {"NumModulo", {"Param:Number1=", "Param:Number2="}},
        {"NumMultiply", {"Param:Number1=", "Param:Number2="}},
        {"NumRound", {"Param:Number=", "Param:Digits="}},
        {"NumSubtract", {"Param:Number1=", "Param:Number2="}},
        {"StrAppend", {"Param:String1=", "Param:String2="}},
        {"StrCapital", {"Param:String="}},
        {"StrCopy", {"Param:String=", "Param:Start=", "Param:Length="}},
        {"StrDelete", {"Param:String=", "Param:Start=", "Param:Length="}},
        {"StrInsert", {"Param:Source=", "Param:Target=", "Param:Start="}},
        {"StrLength", {"Param:String="}},
        {"StrLower", {"Param:String="}},
        {"StrPosition", {"Param:String=", "Param:Match="}},
        {"StrUpper", {"Param:String="}},
    };
    const ItemDialogContext ctx = context();
    FunctionDialog form(ctx);
    EXPECT_EQ(form.windowTitle(), "Function");
    auto* list = Child<QComboBox>(&form, "CalcFunction");
    ASSERT_EQ(list->count(), static_cast<int>(functions.size()));
    // At creation: the first function.
    EXPECT_EQ(form.functionName(), "Assign");
    for (int i = 0; i < list->count(); ++i) {
        const auto& [name, arguments] = functions[i];
        SCOPED_TRACE(name);
        list->setCurrentIndex(i);
        EXPECT_EQ(form.functionName(), name);
        // Choosing a function rebuilds the rows in full: for NumAdd they are Result, Number1,
        // Number2, Enabled, Label and Remark.
        EXPECT_EQ(KindTexts(form.rows()), QStringList{"Result:Result="} + arguments + common);
    }
}

TEST_F(FunctionDialogTest, ChoosingAFunctionDropsTheValuesTypedSoFar) {
    const ItemDialogContext ctx = context();
    FunctionDialog form(ctx);
    ItemRows item = *FunctionItemRows(u"NumAdd");
    // Gives Number1 the value "4" and Result the value "[counter]", so the checks below can see
    // whether the item's values survive.
    for (TParamRec& row : item)
        if (row.pname == "Number1" || row.pname == "Result")
            row.pvalue = row.pname == "Result" ? "[counter]" : "4";
    // An existing item: its function's rows with the item's values by name,
    // the empty text for what it lacks (not the new item's default).
    ItemRows lacking = Lines({{"Name", "DateFormat"}, {"Result", "[counter]"}});
    // Called from this thread, invokeMethod runs the functor at once and returns true. The answer
    // is queued inside it, just before edit opens the dialog.
    ASSERT_TRUE(QMetaObject::invokeMethod(&form, [&] {
        AnswerModal([](QDialog* d) { Click(d, "CancelBtn"); });
        form.edit(lacking, QString());
    }));
    // Result keeps the item's value. Date, Format and Enabled are empty because the item lacks
    // them, not filled with DateFormat's new-item defaults such as "mm dd, yy".
    EXPECT_EQ(KindTexts(form.rows()),
              QStringList({"Result:Result=[counter]", "Param:Date=", "Param:Format=",
                           "Enabled:Enabled=", "Label:Label=", "Remark:Remark="}));

    // Picking StrCopy inside the dialog rebuilds the rows with new-item values: Enabled becomes
    // Yes again and Result is emptied.
    AnswerModal([](QDialog* d) {
        auto* list = Child<QComboBox>(d, "CalcFunction");
        list->setCurrentText("StrCopy");
        Click(d, "CancelBtn");
    });
    // Cancel returns false. The dialog's rows still show StrCopy, but the item is not touched.
    EXPECT_FALSE(form.edit(item, QString()));
    EXPECT_EQ(KindTexts(form.rows()),
              QStringList({"Result:Result=", "Param:String=", "Param:Start=", "Param:Length=",
                           "Enabled:Enabled=Yes", "Label:Label=", "Remark:Remark="}));
    // Cancel left the item's rows alone.
    EXPECT_EQ(RowValue(item, u"Number1"), "4");
    EXPECT_EQ(RowValue(item, u"Name"), "NumAdd");

    // A name the list does not have keeps the item's name and the rows
    // every function has.
    ItemRows unknown = Lines({{"Name", "NumPower"}, {"Result", "[counter]"}, {"Label", "L"}});
    AnswerModal([](QDialog* d) { Click(d, "OkBtn"); });
    // Ok writes the known rows back by name, and a row the item lacked (Enabled) is added with an
    // empty value.
    ASSERT_TRUE(form.edit(unknown, QString()));
    EXPECT_EQ(Texts(unknown),
              QStringList({"Name=NumPower", "Result=[counter]", "Enabled=", "Label=L", "Remark="}));
}

TEST_F(FunctionDialogTest, FocusGoesToTheNamedRowElseToTheList) {
    const ItemDialogContext ctx = context();
    FunctionDialog form(ctx);
    const ItemRows item = *FunctionItemRows(u"StrInsert");
    const struct {
        const char* focus;
        int row;  // -1: the function list
    } cases[] = {{"Target", 2}, {"Remark", 6}, {"Result", 0},
                 {"", -1},      {"Name", -1},  {"target", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        ItemRows rows = item;
        QString focused;
        QModelIndex current;
        // Captures by reference, so the values read while the dialog is open are there to check
        // after edit returns.
        AnswerModal([&](QDialog* d) {
            focused = FocusName(d);
            current = Child<QTreeView>(d, "PTree")->currentIndex();
            Click(d, "CancelBtn");
        });
        form.edit(rows, c.focus);
        if (c.row < 0) {
            EXPECT_EQ(focused, "CalcFunction");
        } else {
            EXPECT_EQ(focused, "PTree");
            EXPECT_EQ(current.row(), c.row);
            EXPECT_EQ(current.column(), 1);
        }
    }
}

TEST_F(FunctionDialogTest, EditorsByKind) {
    // A second local is added, so the Result list shows that it offers every local and no user
    // variable.
    locals.push_back({"total", "", ""});
    const ItemDialogContext ctx = context();
    FunctionDialog form(ctx);
    Child<QComboBox>(&form, "CalcFunction")->setCurrentText("EventExtract");
    form.show();
    const struct {
        const char* row;
        bool editable;
        QStringList list;
        // For each row kind: whether the combo is editable, the fixed choices it offers, and
        // whether a "v" variable button sits beside it.
        bool vButton;
    } cases[] = {
        {"Result", false, {"[counter]", "[total]"}, false},
        {"Date", true, {}, true},
        {"Item", true, {"Caption", "Time", "Image"}, true},
        {"Enabled", false, {"Yes", "No"}, false},
        {"Label", true, {}, false},
        {"Remark", true, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        QComboBox* combo = OpenEditor(form, c.row);
        ASSERT_NE(combo, nullptr);
        EXPECT_EQ(combo->isEditable(), c.editable);
        QStringList list;
        for (int i = 0; i < combo->count(); ++i) list << combo->itemText(i);
        EXPECT_EQ(list, c.list);
        auto* v = combo->parentWidget()->findChild<QPushButton*>("VButton");
        EXPECT_EQ(v != nullptr, c.vButton);
        // Without a variable picker the "v" button is off.
        if (v) {
            EXPECT_FALSE(v->isEnabled());
        }
    }
    // DateIncrement's Type offers the date steps.
    Child<QComboBox>(&form, "CalcFunction")->setCurrentText("DateIncrement");
    QComboBox* type = OpenEditor(form, "Type");
    ASSERT_NE(type, nullptr);
    // Index 3 of the date steps is "Week".
    EXPECT_EQ(type->itemText(3), "Week");
    // Kinds outside the dialog's table have no editor.
    for (ParamKind kind : {ParamKind::Text, ParamKind::Color, ParamKind::Group}) {
        EXPECT_FALSE(FunctionValueEditorFor(kind, locals));
    }
    // The message names the kind with its ParamKindName text.
    EXPECT_EQ(UnknownTypeMessage(ParamKind::Color), "Unknown type: Color");
}

TEST_F(FunctionDialogTest, TypingGoesIntoTheRowAtOnceEnterClosesVPicks) {
    QStringList asked;
    // The first request returns a date variable, and each later request is cancelled.
    pickVariable = [&](QWidget*, const QString& current) -> std::optional<QString> {
        asked << current;
        if (asked.size() == 1) return QString("[$current_month]");
        return std::nullopt;
    };
    const ItemDialogContext ctx = context();
    FunctionDialog form(ctx);
    Child<QComboBox>(&form, "CalcFunction")->setCurrentText("NumAdd");
    form.show();
    auto* tree = Child<QTreeView>(&form, "PTree");

    QComboBox* number1 = OpenEditor(form, "Number1");
    ASSERT_NE(number1, nullptr);
    QTest::keyClicks(number1, "12");
    // Typed text reaches the row before the editor is closed.
    EXPECT_EQ(RowValue(form.rows(), u"Number1"), "12");
    QTest::keyClick(number1, Qt::Key_Return);
    // Runs queued events before checking that the editor has gone from the current index.
    QApplication::processEvents();
    EXPECT_EQ(tree->indexWidget(tree->currentIndex()), nullptr);
    EXPECT_TRUE(form.isVisible());  // Enter in the editor is not the dialog's Ok
    EXPECT_EQ(RowValue(form.rows(), u"Number1"), "12");

    QComboBox* number2 = OpenEditor(form, "Number2");
    ASSERT_NE(number2, nullptr);
    number2->setEditText("7");
    // The "v" button passes the combo's current edit text, "7", to the picker.
    Child<QPushButton>(number2->parentWidget(), "VButton")->click();
    EXPECT_EQ(asked, QStringList{"7"});
    EXPECT_EQ(RowValue(form.rows(), u"Number2"), "[$current_month]");
    // Cancelled in the picker: the value stays.
    Child<QPushButton>(OpenEditor(form, "Number2")->parentWidget(), "VButton")->click();
    EXPECT_EQ(RowValue(form.rows(), u"Number2"), "[$current_month]");

    // A fixed list keeps a value it does not offer until something is chosen.
    QComboBox* result = OpenEditor(form, "Result");
    ASSERT_NE(result, nullptr);
    // The Result row is empty, and the list has no empty entry, so nothing is selected and the
    // value is kept.
    EXPECT_EQ(result->currentIndex(), -1);
    result->setCurrentIndex(0);
    // Choosing an entry writes it into the row at once.
    EXPECT_EQ(RowValue(form.rows(), u"Result"), "[counter]");
}

TEST_F(FunctionDialogTest, OkNeedsAResultAndPutsTheNameFirst) {
    QStringList helped;
    showHelp = [&](const QString& topic) { helped << topic; };
    const ItemDialogContext ctx = context();
    FunctionDialog form(ctx);
    ItemRows rows = *FunctionItemRows(u"Assign");
    // Captures the form by reference so that OpenEditor can reach its tree while the modal dialog
    // is open.
    AnswerModal([&](QDialog* d) {
        Child<QComboBox>(d, "CalcFunction")->setCurrentText("StrUpper");
        Click(d, "HelpBtn");
        Click(d, "OkBtn");  // no Result: refused
        QComboBox* result = OpenEditor(form, "Result");
        ASSERT_NE(result, nullptr);
        // The list is not editable, so setCurrentText selects the matching "[counter]" entry.
        result->setCurrentText("[counter]");
        OpenEditor(form, "String")->setEditText("abc");
        Click(d, "OkBtn");
    });
    ASSERT_TRUE(form.edit(rows, QString()));
    EXPECT_EQ(sink.texts(), QStringList{"No Result variable specified"});
    EXPECT_EQ(helped, QStringList{"Function.htm#functionref"});
    // Ok puts the Name row first, with kind Text, ahead of the rows the tree showed.
    EXPECT_EQ(KindTexts(rows),
              QStringList({"Text:Name=StrUpper", "Result:Result=[counter]", "Param:String=abc",
                           "Enabled:Enabled=Yes", "Label:Label=", "Remark:Remark="}));
}

// --- Through the main window ------------------------------------------------------

QStringList ChildTexts(const DocNode* node) {
    // Lists the item text of each child. A null node gives an empty list because of the loop
    // condition.
    QStringList texts;
    for (int i = 0; node && i < node->childCount(); ++i) texts << node->child(i)->data.item;
    return texts;
}

TEST(ItemDialogsInTheWindow, AddFromTheEditorTabThenUndo) {
    // A temporary folder holds the documents folder, so the test writes nothing outside it.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString documents = dir.path() + "/Documents/";
    AppSettings prefs = AppSettings::defaults();
    MainWindowSettings settings;
    ApplyFolderDefaults(prefs, settings, documents);
    NameTables names;
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    // The window gets an empty callback and a printer that writes a PDF file with an empty path.
    MainWindow window(MainWindowContext{prefs, settings, names, sink, dialogs, [] {}, documents},
                      QtPrinter::pdfFile(QString()));
    window.show();
    window.openAtStart(QString());
    // Messages from start-up are cleared, so the final check sees only those from the dialogs.
    sink.clear();
    // The editor tab is made current before the Add actions are used.
    window.findChild<QTabWidget*>("PageControl1")->setCurrentWidget(window.editorPage());
    CalendarDocument& doc = window.session().document;
    // A labelled item for the jump to go to. The Script items added later
    // come first: the focus is in another section then.
    window.editor().insertItem(*FindSection(doc, kScriptSection), 0, "Text",
                               Lines({{"Caption", "Hi"}, {"Label", "Top"}}), "Add Text");
    // The count already includes the Text insert, so the six Adds are counted on top of it.
    const int before = window.editor().undoStack().count();

    // The menu text is used only to name each case in failure output. The section and row give
    // where the new item should appear.
    const struct {
        const char* menu;
        std::function<void(QDialog*)> answer;
        QStringView section;
        int row;
        QString type;
        QStringList lines;
    } cases[] = {
        {"I&nformation default...",
         [](QDialog* d) {
             Child<QComboBox>(d, "CategoryCB")->setCurrentText("Misc");
             Click(d, "OkBtn");
         },
         kDefaultsSection,
         0,
         "Information",
         {"Category=Misc", "Author=", "Remark="}},
        {"&DateSet default...",
         [](QDialog* d) {
             Child<QComboBox>(d, "DayCB")->setCurrentText("1");
             Click(d, "OkBtn");
         },
         kDefaultsSection,
         1,
         "DateSet",
         {"Year=No change", "Month=No change", "Day=1", "Remark="}},
        {"&User variable...",
         [](QDialog* d) {
             Child<QLineEdit>(d, "VarName")->setText("Title");
             Child<QLineEdit>(d, "Description")->setText("The title");
             Child<QLineEdit>(d, "Current")->setText("My year");
             Click(d, "OkBtn");
         },
         kVariablesSection,
         0,
         "User",
         {"Name=Title", "Type=Text", "Description=The title", "Default=", "Current=My year",
          "Remark="}},
        {"Local &variable...",
         [](QDialog* d) {
             Child<QLineEdit>(d, "VarName")->setText("counter");
             Click(d, "OkBtn");
         },
         kVariablesSection,
         1,
         "Local",
         {"Name=counter", "Default=", "Remark="}},
        {"&Jump...",
         [](QDialog* d) {
             Child<QComboBox>(d, "JumpCB")->setCurrentText("Top");
             Click(d, "OkBtn");
         },
         kScriptSection,
         0,
         "Jump",
         {"Target=Top", "Conditional=No", "Enabled=Yes", "Label=", "Remark="}},
        {"&Function...",
         [](QDialog* d) {
             auto* tree = Child<QTreeView>(d, "PTree");
             tree->edit(tree->model()->index(0, 1));
             QWidget* editor = tree->indexWidget(tree->model()->index(0, 1));
             ASSERT_NE(editor, nullptr);
             // The new local variable is offered as the result.
             editor->findChild<QComboBox*>("PCombo")->setCurrentText("[counter]");
             Click(d, "OkBtn");
         },
         kScriptSection,
         1,
         "Function",
         {"Name=Assign", "Result=[counter]", "Source=", "Enabled=Yes", "Label=", "Remark="}},
    };
    // Each Add opens its dialog modally, and the queued answer fills it and clicks Ok before
    // trigger returns.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        QAction* add = window.actions().addActionFor(c.type);
        ASSERT_NE(add, nullptr);
        EXPECT_TRUE(add->isEnabled());
        bool shown = false;
        AnswerModal(c.answer, &shown);
        add->trigger();
        EXPECT_TRUE(shown);
        // The row is looked up in the expected section, and a missing child is checked for below
        // before it is used.
        const DocNode* item = FindSection(doc, c.section)->child(c.row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->data.item, c.type);
        EXPECT_EQ(ChildTexts(item), c.lines);
    }
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join('|').toStdString();
    // The Local variable Add registered counter in the session's local table, which is how the
    // Function dialog could offer it as the result.
    EXPECT_EQ(window.session().locals.size(), 1u);

    // Modify with a parameter focused: the dialog starts on its field.
    window.editor().setFocus(FindSection(doc, kDefaultsSection)->child(1)->child(2));
    QString focused;
    AnswerModal([&](QDialog* d) {
        focused = FocusName(d);
        Click(d, "CancelBtn");
    });
    window.commands().modify(window.editor().focus());
    EXPECT_EQ(focused, "DayCB");

    // Each Add is one undo step.
    EXPECT_EQ(window.editor().undoStack().count(), before + 6);
    for (int i = 0; i < 6; ++i) window.editor().undoStack().undo();
    EXPECT_TRUE(ChildTexts(FindSection(doc, kDefaultsSection)).isEmpty());
    EXPECT_TRUE(ChildTexts(FindSection(doc, kVariablesSection)).isEmpty());
    EXPECT_EQ(ChildTexts(FindSection(doc, kScriptSection)), QStringList{"Text"});
    EXPECT_TRUE(window.session().locals.empty());
    sink.answers = {MsgButton::No};  // the calendar is not saved on closing
}

}  // namespace
}  // namespace dw
