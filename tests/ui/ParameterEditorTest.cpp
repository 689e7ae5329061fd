/*
 * Checks the parameter editor dialog and the parts it is built from. ParamRowsModel shows flat
 * ItemRows as a two-column tree, with rows whose psub is set nested under the Group row before
 * them. EditorStyleFor gives each ParamKind its field, entry list and picker, PreviewText and
 * DrawValuePreview fill the value panel, and further tests cover the font lists and window
 * placement. The ParameterEditorTest fixture builds the editor from settings, a QSettings file in
 * a temporary folder, scripted dialogs, a recording sink and the test variables. It then runs
 * edit() modally while a callback drives the widgets by object name; edit() changes the fixture's
 * rows in place, reports each change into seen and answers whether Ok closed it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <functional>

#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WidgetTesting.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/FormParts.h"
#include "ui/common/ParamEditing.h"
#include "ui/common/WindowPlacement.h"
#include "ui/events/EventFileSelectionDialog.h"
#include "ui/parameters/ParamRowsModel.h"
#include "ui/parameters/ParameterEditor.h"
#include "ui/parameters/ValuePreview.h"
#include "ui/parameters/VariableListModel.h"
#include "ui/parameters/VariablePicker.h"

namespace dw {
namespace {

// Two user variables, one with a current value, that land at rows 7 ([Title]) and 8 ([Photo]) of
// the picker list.
UserVariableTable Users() {
    UserVariableTable users(2);
    users[0].varname = QStringLiteral("Title");
    users[0].varcurrent = QStringLiteral("My year");
    users[1].varname = QStringLiteral("Photo");
    return users;
}

// One local variable, listed as [n] at row 10 when both user variables come before it.
LocalVariableTable Locals() {
    LocalVariableTable locals(1);
    locals[0].varname = QStringLiteral("n");
    return locals;
}

TEST(VariableList, EntriesUnderTheirHeaders) {
    // System references come first in a fixed order, then each group's variables in table order,
    // each group led by its header line.
    EXPECT_EQ(VariablePickEntries(Users(), Locals()),
              (QStringList{"----- System Variables -----", "[$current_date]", "[$current_day]",
                           "[$current_month]", "[$current_month_name]", "[$current_year]",
                           "----- User Variables -----", "[Title]", "[Photo]",
                           "----- Local Variables -----", "[n]"}));
    // Empty tables still give the three headers and the five system references, 3 + 5 = 8.
    EXPECT_EQ(VariablePickEntries({}, {}).size(), 8);
}

TEST(VariableList, HeadersBoldInTheRemarkColour) {
    ColorValue remark = RGBColor(0, 0, 255);
    // The last check expects a change to remark after construction to show without new entries, so
    // remark must outlive the model.
    VariableListModel model(remark);
    model.setEntries(VariablePickEntries(Users(), {}));
    const QModelIndex header = model.index(6);
    const QModelIndex title = model.index(7);
    EXPECT_TRUE(header.data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(header.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0, 0, 255));
    // Reference rows leave font and colour invalid, so the view's defaults apply to them.
    EXPECT_FALSE(title.data(Qt::FontRole).isValid());
    EXPECT_FALSE(title.data(Qt::ForegroundRole).isValid());
    // A changed preference shows at once.
    remark = RGBColor(255, 0, 0);
    EXPECT_EQ(header.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
}

class VariablePickerTest : public ::testing::Test {
  protected:
    // Opens the picker over the test variables with `current` and lets
    // `answer` act on it; answers what it picked.
    std::optional<QString> pick(const QString& current,
                                const std::function<void(VariablePicker&)>& answer) {
        // Registered before pick() so the callback runs inside the modal loop; pick() returns only
        // once the callback has closed the picker.
        test::WhenModalOpen<VariablePicker>(answer);
        return form.pick(current, users, locals);
    }
    static QListView* list(VariablePicker& f) { return test::FindWidget<QListView>(&f, "VarList"); }
    static QPushButton* ok(VariablePicker& f) { return test::FindWidget<QPushButton>(&f, "OkBtn"); }
    static void select(VariablePicker& f, int row) {
        list(f)->setCurrentIndex(list(f)->model()->index(row, 0));
    }

    AppSettings prefs = AppSettings::defaults();
    UserVariableTable users = Users();
    LocalVariableTable locals = Locals();
    // Declared after prefs, so prefs is already built when the picker is constructed from it.
    VariablePicker form{prefs};
};

// [Photo] is made current at opening as row 8. Row 5 is [$current_year], the last system
// reference, and Ok returns it.
TEST_F(VariablePickerTest, StartsAtTheValueAndPicksWithOk) {
    EXPECT_EQ(form.windowTitle(), "Variables");
    const auto picked = pick("[Photo]", [](VariablePicker& f) {
        EXPECT_EQ(list(f)->currentIndex().data().toString(), "[Photo]");
        EXPECT_EQ(f.focusWidget(), list(f));
        EXPECT_TRUE(ok(f)->isEnabled());
        select(f, 5);
        ok(f)->click();
    });
    EXPECT_EQ(picked, QString("[$current_year]"));
}

TEST_F(VariablePickerTest, OkOnlyOnReferences) {
    // A value that is not one whole entry selects nothing, and with no selection Ok stays
    // disabled.
    const auto picked = pick("Week [n]", [](VariablePicker& f) {
        EXPECT_FALSE(list(f)->selectionModel()->hasSelection());
        EXPECT_FALSE(ok(f)->isEnabled());
        // Rows 0, 6 and 9 are the headers; neither Ok nor Enter accepts them, so the picker stays
        // open.
        for (int header : {0, 6, 9}) {
            select(f, header);
            EXPECT_FALSE(ok(f)->isEnabled()) << header;
            // Enter on a header line keeps the picker open.
            QTest::keyClick(list(f), Qt::Key_Return);
            EXPECT_TRUE(f.isVisible());
        }
        select(f, 10);
        EXPECT_TRUE(ok(f)->isEnabled());
        QTest::keyClick(list(f), Qt::Key_Return);
    });
    EXPECT_EQ(picked, QString("[n]"));
}

TEST_F(VariablePickerTest, DoubleClickPicksCancelDoesNot) {
    auto picked = pick({}, [](VariablePicker& f) {
        QListView* view = list(f);
        // The click first makes [Title] current, then the double click picks it.
        const QRect title = view->visualRect(view->model()->index(7, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, title.center());
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, title.center());
    });
    EXPECT_EQ(picked, QString("[Title]"));

    // The list is refilled for each opening: a variable added since shows.
    users.push_back({});
    // A third user variable fills row 9, moving the local header to 10 and [n] to 11.
    users.back().varname = QStringLiteral("Added");
    picked = pick("[Title]", [](VariablePicker& f) {
        EXPECT_EQ(list(f)->model()->index(9, 0).data().toString(), "[Added]");
        // Cancel gives no pick, so pick() answers nullopt.
        test::ClickButton(&f, "CancelBtn");
    });
    EXPECT_EQ(picked, std::nullopt);
}

// ---- The parameter rows as a tree

ItemRows SampleRows() {
    // Fourteen rows with fields psub, kind, name and value: one per editable kind, then the Group
    // Events whose next three rows have psub set and so nest under it. Odd is a Result row with
    // psub false, which ends the group and has no editor.
    return {
        {false, ParamKind::Text, "Caption", "Hello"},
        {false, ParamKind::Color, "Color", "0.0.0"},
        {false, ParamKind::Enabled, "Enabled", "Yes"},
        {false, ParamKind::FontName, "Font", "Arial"},
        {false, ParamKind::Image, "File", ""},
        {false, ParamKind::Label, "Label", ""},
        {false, ParamKind::Origin, "Origin", "Center"},
        {false, ParamKind::Remark, "Remark", "[$current_year]"},
        {false, ParamKind::FontStyle, "Style", "None"},
        {false, ParamKind::Group, "Events", ""},
        {true, ParamKind::Events, "EventFiles", "a.ev2||b.ev2"},
        {true, ParamKind::VAlign, "EventVAlign", "Top"},
        {true, ParamKind::Boolean, "ShowEvents", "No"},
        {false, ParamKind::Result, "Odd", "x"},
    };
}
// 14 rows minus the 3 members under Events gives 11 rows at the top level.
constexpr int kTopLevelRows = 11;  // all but the three group members

TEST(ParamRowsModel, GroupsHoldTheirMembers) {
    ItemRows rows = SampleRows();
    // A member row before any group stands at the top level; a row without
    // psub ends the group.
    rows.insert(rows.begin(), {true, ParamKind::Text, "Stray", "1"});
    ParamRowsModel model;
    model.setRows(&rows);
    ASSERT_EQ(model.rowCount(), kTopLevelRows + 1);
    EXPECT_EQ(model.index(0, 0).data().toString(), "Stray");
    // find looks a row up by its name and answers the index in the column asked for.
    const QModelIndex group = model.find("Events", ParamRowsModel::ParameterColumn);
    ASSERT_TRUE(group.isValid());
    EXPECT_EQ(group.row(), 10);
    EXPECT_EQ(model.rowCount(group), 3);
    // Member 1 of the group is EventVAlign, whose value is "Top".
    const QModelIndex member = model.index(1, ParamRowsModel::ValueColumn, group);
    EXPECT_EQ(member.data().toString(), "Top");
    EXPECT_EQ(model.parent(member), group);
    // rowOf maps a tree index back to the flat rows: member 1 under Events is rows[12].
    EXPECT_EQ(model.rowOf(member), 12);
    EXPECT_FALSE(model.parent(group).isValid());
    EXPECT_EQ(model.index(11, 0).data().toString(), "Odd");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Parameter");
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Value");

    // An empty name finds nothing, and "caption" does not match "Caption".
    EXPECT_FALSE(model.find("", 0).isValid());
    EXPECT_FALSE(model.find("caption", 0).isValid());  // names match exactly
    // setValue takes a flat index and writes into the caller's rows; the member index taken
    // earlier must then show the new text.
    model.setValue(12, "Bottom");
    EXPECT_EQ(rows[12].pvalue, "Bottom");
    EXPECT_EQ(member.data().toString(), "Bottom");
    model.setRows(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(ParamEditing, EditorByKind) {
    using Field = ParamEditorStyle::Field;
    using Picker = ParamEditorStyle::Picker;
    struct Case {
        ParamKind kind;
        Field field;
        QString firstEntry;
        int entries;
        Picker picker;
        bool variables;
    };
    // Each case gives the expected field type, the first list entry, the number of entries, the
    // picker button and whether the variable button is offered.
    const Case cases[] = {
        {ParamKind::Text, Field::Text, "", 0, Picker::None, true},
        {ParamKind::Label, Field::Text, "", 0, Picker::None, false},
        {ParamKind::Remark, Field::Text, "", 0, Picker::None, false},
        {ParamKind::Color, Field::Text, "", 0, Picker::Color, true},
        {ParamKind::Image, Field::Text, "", 0, Picker::Image, true},
        {ParamKind::Events, Field::Text, "", 0, Picker::Events, true},
        {ParamKind::FontName, Field::EditableList, "", 0, Picker::None, true},
        {ParamKind::Boolean, Field::EditableList, "Yes", 2, Picker::None, true},
        {ParamKind::Enabled, Field::FixedList, "Yes", 2, Picker::None, false},
        {ParamKind::Origin, Field::EditableList, "Top Left", 9, Picker::None, true},
        {ParamKind::FontStyle, Field::EditableList, "None", 16, Picker::None, true},
        {ParamKind::VAlign, Field::EditableList, "Top", 3, Picker::None, true},
        {ParamKind::Group, Field::None, "", 0, Picker::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ParamKindName(c.kind).toStdString());
        // The result is empty for kinds without an editor and is dereferenced below only after it
        // has been checked.
        const auto style = EditorStyleFor(c.kind);
        ASSERT_TRUE(style);
        EXPECT_EQ(style->field, c.field);
        EXPECT_EQ(style->list.size(), c.entries);
        if (c.entries > 0) {
            EXPECT_EQ(style->list.first(), c.firstEntry);
        }
        // Only FontName uses the installed font list, and its own entry list stays empty.
        EXPECT_EQ(style->fontList, c.kind == ParamKind::FontName);
        EXPECT_EQ(style->picker, c.picker);
        EXPECT_EQ(style->variables, c.variables);
    }
    // Result, Param and DateType get no editor; the dialog reports them through
    // UnknownParamTypeMessage.
    for (ParamKind kind : {ParamKind::Result, ParamKind::Param, ParamKind::DateType})
        EXPECT_FALSE(EditorStyleFor(kind)) << ParamKindName(kind).toStdString();
    EXPECT_EQ(UnknownParamTypeMessage(ParamKind::DateType), "Unknown type: DateType");
}

// Resolver for the preview tests: two known references, and "?" for any other text.
QString Resolve(const QString& value) {
    if (value == "[$current_year]") return QStringLiteral("2031");
    if (value == "[Title]") return QStringLiteral("My year");
    return QStringLiteral("?");
}

TEST(ParamEditing, PreviewResolvesWholeReferencesExceptInRemarksAndLabels) {
    struct Case {
        ParamKind kind;
        const char* value;
        const char* shown;
    };
    // Only a value that is exactly one bracketed reference is resolved, so an unknown one shows
    // the resolver's "?". Remark and Label values are never resolved, and text around a reference,
    // a trailing space, a lone bracket or an empty value all show as written.
    const Case cases[] = {
        {ParamKind::Text, "[$current_year]", "2031"},
        {ParamKind::Color, "[Title]", "My year"},
        {ParamKind::Text, "[Nope]", "?"},
        {ParamKind::Remark, "[$current_year]", "[$current_year]"},
        {ParamKind::Label, "[Title]", "[Title]"},
        {ParamKind::Text, "x[Title]", "x[Title]"},
        {ParamKind::Text, "[Title] ", "[Title] "},
        {ParamKind::Text, "[", "["},
        {ParamKind::Text, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Each row is built as psub false, the case's kind, the name "P" and the case's value.
        EXPECT_EQ(PreviewText({false, c.kind, "P", c.value}, Resolve), c.shown);
    }
    // Without a resolver references show as written.
    EXPECT_EQ(PreviewText({false, ParamKind::Text, "P", "[Title]"}, {}), "[Title]");
}

TEST(ParamEditing, PictureDialogStartsInTheLastFolderUnlessTheTextHasOne) {
    struct Case {
        const char* text;
        const char* start;
    };
    // A bare file name is joined to the last folder, an empty text gives the folder itself, and a
    // text with its own folder, written with / or \, stands as given.
    const Case cases[] = {
        {"photo.jpg", "/pics/photo.jpg"},
        {"", "/pics/"},
        {"/home/me/a.png", "/home/me/a.png"},
        {"C:\\Images\\a.png", "C:\\Images\\a.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const FileDialogRequest request = PictureFileRequest(c.text, "/pics/");
        EXPECT_EQ(request.start, c.start);
        // The filter is a "description|patterns|" pair list that begins with the all-images entry.
        EXPECT_EQ(request.title, "Select Image File");
        EXPECT_TRUE(request.filter.startsWith(
            "All Images (*.bmp;*.gif;*.jpg;*.jpeg;*.png)|*.bmp;*.gif;*.jpg;*.jpeg;*.png|"));
    }
    // FolderOfFile keeps the trailing slash, the same form as the "/pics/" folder given above.
    EXPECT_EQ(FolderOfFile("/pics/2024/a.png"), "/pics/2024/");
    // ColorDialogStart reads the red.green.blue text and ColorTextOf writes it back unchanged; an
    // empty text starts at black.
    EXPECT_EQ(ColorTextOf(ColorDialogStart("1.2.3")), "1.2.3");
    EXPECT_EQ(ColorDialogStart(""), QColor(0, 0, 0));
}

// ---- The value preview

constexpr ColorValue kPanel = RGBColor(255, 255, 255);
// The preview tests find drawn parts by exact colour: the panel is white and the pen blue.
constexpr ColorValue kPen = RGBColor(0, 0, 255);

// The image is filled grey first, so pixels the preview does not paint stay grey and differ from
// the white panel.
QImage Preview(ParamKind kind, const QString& text) {
    QImage image(240, 31, QImage::Format_RGB32);
    image.fill(Qt::gray);
    PreviewPanelLook look;
    look.panelColor = kPanel;
    look.textColor = kPen;
    DrawValuePreview(image, kind, text, look);
    return image;
}

// The box of the pixels of exactly that colour.
QRect PixelsOf(const QImage& image, const QColor& color) {
    // Gives a bounding box rather than a count: an empty QRect when no pixel matches, and one box
    // over all matches however scattered they are.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == color) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(FontLists, AFaceNotInstalledShowsTheFaceDrawnInItsPlace) {
    const QStringList installed = QFontDatabase::families();
    ASSERT_FALSE(installed.isEmpty());
    // An installed face shows as itself; empty text and bracketed references are also passed
    // through as written.
    EXPECT_EQ(FontShownAs(installed.first()), installed.first());
    EXPECT_EQ(FontShownAs(""), "");
    EXPECT_EQ(FontShownAs("[Face]"), "[Face]");
    // No machine of ours has Arial; fontconfig draws a metric twin instead.
    ASSERT_FALSE(installed.contains("Arial"));
    const QString arial = FontShownAs("Arial");
    // The shown text begins with the face name, an arrow and a space (8 characters); a size above
    // 8 means the face drawn instead follows.
    EXPECT_TRUE(arial.startsWith(QStringLiteral("Arial \u2192 "))) << arial.toStdString();
    EXPECT_GT(arial.size(), 8);

    QComboBox list;
    AddFontChoices(&list, "Arial");
    // The uninstalled face is put first, ahead of every installed family, hence one more than the
    // installed count.
    EXPECT_EQ(list.count(), installed.size() + 1);
    EXPECT_EQ(list.itemText(0), arial);
    list.setCurrentIndex(0);
    // FontChoice maps the arrow text of item 0 back to the plain face name, so the stored value
    // does not take the shown form.
    EXPECT_EQ(FontChoice(&list), "Arial");  // the value is kept as written
    list.setCurrentIndex(1);
    EXPECT_EQ(FontChoice(&list), installed.first());
    // An installed face is not offered twice.
    QComboBox plain;
    AddFontChoices(&plain, installed.first());
    // An installed face is already among the families, so nothing is added for it.
    EXPECT_EQ(plain.count(), installed.size());
}

TEST(ValuePreview, EmptyTextLeavesThePanel) {
    // Empty text leaves the whole 240 x 31 image white: the panel covers it all and nothing is
    // drawn on it.
    const QImage image = Preview(ParamKind::Color, "");
    EXPECT_EQ(PixelsOf(image, Qt::white), image.rect());
}

TEST(ValuePreview, ColorSwatchBeforeTheText) {
    const QImage image = Preview(ParamKind::Color, "255.0.0");
    // Filled inside its outline: 75 x 15 with the outline, centred
    // vertically ((31 - 15) / 2 = 8).
    const QRect red = PixelsOf(image, QColor(255, 0, 0));
    // A 75 x 15 swatch with a one-pixel outline leaves a 73 x 13 fill; the frame's top is (31 -
    // 15) / 2 = 8, so the fill starts at row 9.
    EXPECT_EQ(red.size(), QSize(73, 13));
    EXPECT_EQ(red.top(), 9);
    // One column left of the fill is the outline, and its pixel at row 8 is the blue outline
    // corner.
    const int left = red.left() - 1;
    EXPECT_EQ(image.pixelColor(left, 8), QColor(0, 0, 255));
    // The text starts 85 pixels right of the swatch's left edge, and the
    // swatch with the text is centred.
    const QRect text = PixelsOf(image, QColor(0, 0, 255)).united(red);
    // Scanning from left + 75, the swatch's outer width, the bounding box covers only the drawn
    // text.
    QRect written;
    for (int y = 0; y < image.height(); ++y)
        for (int x = left + 75; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white) written |= QRect(x, y, 1, 1);
    ASSERT_FALSE(written.isEmpty());
    // The text starts 85 pixels from the swatch's left edge, with up to 2 pixels allowed for the
    // glyph's own left bearing.
    EXPECT_GE(written.left(), left + 85);
    EXPECT_LE(written.left(), left + 87);
    // The blank margin before the swatch and the one after the text differ by at most 6 pixels,
    // which is what centring the pair is taken to mean here.
    EXPECT_NEAR(left, image.width() - 1 - written.right(), 6);
    EXPECT_FALSE(text.isEmpty());
}

TEST(ValuePreview, OriginSquareWhereTheOriginLies) {
    struct Case {
        const char* origin;
        QPoint mark;  // from the frame's corner; none for a text that is no origin
    };
    // Marks sit on a 3 x 3 grid inside the frame: columns 0, 10 and 20, rows 0, 5 and 10, each
    // mark 5 x 5. "Middle" is no origin, so it gets no mark.
    const Case cases[] = {
        {"Top Left", {0, 0}},     {"Top Center", {10, 0}},    {"Center Right", {20, 5}},
        {"Bottom Left", {0, 10}}, {"Bottom Right", {20, 10}}, {"Middle", {-1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.origin);
        const QImage image = Preview(ParamKind::Origin, c.origin);
        // (31 - 15) / 2 = 8 is the frame's top row in the 31-pixel image.
        const int top = (31 - 15) / 2;
        // The frame's left edge, outline or mark, in its middle row.
        int left = 0;
        while (left < image.width() && image.pixelColor(left, top + 7) == Qt::white) ++left;
        // The scan along the middle row, top + 7, stops at the first non-white pixel, which is
        // either the left outline or a left-column mark; both start at the frame's left edge.
        ASSERT_LT(left, image.width());
        // The frame: 25 x 15 with its outline (x = 7 lies beside every mark).
        EXPECT_EQ(image.pixelColor(left + 7, top), QColor(0, 0, 255));
        EXPECT_EQ(image.pixelColor(left + 7, top + 14), QColor(0, 0, 255));
        EXPECT_EQ(image.pixelColor(left + 7, top + 15), Qt::white);
        // A mark in the right column covers rows 5 to 9 for Center Right, the middle row included,
        // so the right outline check is skipped for marks at column 20.
        if (c.mark.x() != 20) {
            EXPECT_EQ(image.pixelColor(left + 24, top + 7), QColor(0, 0, 255));
        }
        // Only the mark is black, so the black box inside the 25 x 15 frame must be exactly the 5
        // x 5 mark at its offset.
        const QRect black = PixelsOf(image.copy(left, top, 25, 15), Qt::black);
        EXPECT_EQ(black, c.mark.x() < 0 ? QRect() : QRect(c.mark, QSize(5, 5)));
    }
}

// ---- The dialog

class ParameterEditorTest : public ::testing::Test {
  protected:
    // dir is declared before store, so the folder exists when the settings file path is taken from
    // it. The event folders point into the temporary folder; the last image folder "/pics/" is
    // where the picture dialog starts. The form is made last because makeForm reads these members.
    ParameterEditorTest() : store(dir.filePath("settings.ini"), QSettings::IniFormat) {
        prefs.efolder = dir.path() + "/";
        settings.lastImageDir = QStringLiteral("/pics/");
        settings.lastEventDir = dir.path() + "/";
        form = makeForm(true);
    }
    std::unique_ptr<ParameterEditor> makeForm(bool withHelp) {
        std::function<void(const QString&)> help;
        // Without help the function stays empty; the help test expects HelpBtn to be disabled
        // then.
        if (withHelp) help = [this](const QString& topic) { helpTopics << topic; };
        ParameterEditorContext context{prefs, settings, store, dialogs, sink,
                                       users, locals,   help,  picker,  Resolve};
        // The lambda reads pageArea at call time, so a page set after the form is built still
        // steers where the editor opens.
        context.pageArea = [this] { return pageArea; };
        return std::make_unique<ParameterEditor>(std::move(context));
    }

    // Opens the dialog over `rows` with `answer`; answers edit()'s result.
    bool run(const QString& focus, const std::function<void(ParameterEditor&)>& answer) {
        // The callback is registered before edit() so it runs inside the dialog's modal loop;
        // every rows copy passed to onRowsChanged is appended to seen.
        test::WhenModalOpen<ParameterEditor>(answer);
        return form->edit(rows, "Text Parameters", focus, "TextRef",
                          [this](const ItemRows& changed) { seen.push_back(changed); });
    }

    static QTreeView* tree(ParameterEditor& f) { return test::FindWidget<QTreeView>(&f, "PTree"); }
    static ParamRowsModel* model(ParameterEditor& f) {
        // The tests read the tree's model directly as the ParamRowsModel, so finds and rowOf work
        // on the indexes the view uses.
        return static_cast<ParamRowsModel*>(tree(f)->model());
    }
    static QModelIndex valueCell(ParameterEditor& f, const QString& name) {
        return model(f)->find(name, ParamRowsModel::ValueColumn);
    }
    // A click into the Value cell of the row named `name`.
    static void clickValue(ParameterEditor& f, const QString& name) {
        const QModelIndex cell = valueCell(f, name);
        // A failed ASSERT in this void helper returns only from the helper; the calling test goes
        // on.
        ASSERT_TRUE(cell.isValid()) << name.toStdString();
        // Scrolling first brings rows lower in the tree into view, so visualRect gives a point the
        // click can reach.
        tree(f)->scrollTo(cell);
        QTest::mouseClick(tree(f)->viewport(), Qt::LeftButton, {},
                          tree(f)->visualRect(cell).center());
    }
    static QLineEdit* lineEdit(ParameterEditor& f) {
        return test::FindWidget<QLineEdit>(&f, "PEdit");
    }
    static QComboBox* combo(ParameterEditor& f) {
        return test::FindWidget<QComboBox>(&f, "PCombo");
    }
    static QWidget* widget(ParameterEditor& f, const char* name) {
        return test::FindWidget<QWidget>(&f, name);
    }
    static QString previewType(ParameterEditor& f) {
        return test::FindWidget<QLabel>(&f, "TypePanel")->text();
    }
    static QImage previewImage(ParameterEditor& f) {
        return widget(f, "ValuePanel")->grab().toImage();
    }
    const QString& value(const QString& name) const {
        // Answers the first row with that name from the fixture's rows, which edit() changes in
        // place; an unknown name gets a static empty string so the returned reference stays valid.
        for (const TParamRec& row : rows)
            if (row.pname == name) return row.pvalue;
        static const QString none;
        return none;
    }

    QTemporaryDir dir;
    QSettings store;
    AppSettings prefs = AppSettings::defaults();
    MainWindowSettings settings;
    // Holds the queued colours and files the picker buttons receive and records the file requests
    // in asked.
    ScriptedDialogs dialogs;
    RecordingMessageSink sink;
    UserVariableTable users = Users();
    LocalVariableTable locals = Locals();
    // The picker handed to the editor through its context; the VButton test waits for it to open.
    VariablePicker picker{prefs};
    QStringList helpTopics;
    // Built in the constructor body, after every member its context refers to.
    std::unique_ptr<ParameterEditor> form;
    ItemRows rows = SampleRows();
    std::vector<ItemRows> seen;  // what onRowsChanged was given, in order
    QRect pageArea;              // the page the editor keeps clear of
};

TEST_F(ParameterEditorTest, EachKindGetsItsEditor) {
    struct Case {
        const char* name;
        const char* editor;  // "PEdit", "PCombo" or none
        bool editable;
        int entries;
        bool picker;
        bool variables;
    };
    // The Font list holds the machine's installed families, so its count is read here instead of
    // being fixed.
    const int fonts = static_cast<int>(QFontDatabase::families().size());
    const Case cases[] = {
        {"Caption", "PEdit", true, 0, false, true},
        {"Color", "PEdit", true, 0, true, true},
        {"Enabled", "PCombo", false, 2, false, false},
        {"Font", "PCombo", true, fonts, false, true},
        {"File", "PEdit", true, 0, true, true},
        {"Label", "PEdit", true, 0, false, false},
        {"Origin", "PCombo", true, 9, false, true},
        {"Remark", "PEdit", true, 0, false, false},
        {"Style", "PCombo", true, 16, false, true},
        {"Events", nullptr, false, 0, false, false},
        {"EventFiles", "PEdit", true, 0, true, true},
        {"EventVAlign", "PCombo", true, 3, false, true},
        {"ShowEvents", "PCombo", true, 2, false, true},
    };
    // All cases run inside one opening of the dialog, each click moving the editor to another row.
    const bool accepted = run({}, [&](ParameterEditor& f) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            clickValue(f, c.name);
            // The Events group row opens no editor.
            if (!c.editor) {
                EXPECT_FALSE(f.editorOpen());
                continue;
            }
            ASSERT_TRUE(f.editorOpen());
            QWidget* editor = widget(f, c.editor);
            EXPECT_TRUE(editor->isVisible());
            EXPECT_EQ(f.focusWidget(), editor);
            // Compared as QString so the texts are matched, not the two char pointers.
            if (c.editor == QString("PEdit")) {
                EXPECT_EQ(lineEdit(f)->text(), value(c.name));
            } else {
                EXPECT_EQ(combo(f)->isEditable(), c.editable);
                EXPECT_EQ(combo(f)->count(), c.entries);
                EXPECT_EQ(combo(f)->currentText(), value(c.name));
            }
            EXPECT_EQ(widget(f, "PButton")->isVisible(), c.picker);
            EXPECT_EQ(widget(f, "VButton")->isVisible(), c.variables);
            // The editor lies over the Value cell.
            const QRect cell = tree(f)->visualRect(valueCell(f, c.name));
            // The editor must lie inside the Value cell and have its exact height.
            EXPECT_TRUE(cell.contains(editor->geometry())) << c.name;
            EXPECT_EQ(editor->height(), cell.height());
            // The type panel names the kind of the clicked row, found through rowOf back in the
            // flat rows.
            EXPECT_EQ(previewType(f),
                      ParamKindName(rows[model(f)->rowOf(valueCell(f, c.name))].ptype));
        }
        // A kind the dialog cannot edit says so.
        clickValue(f, "Odd");
        EXPECT_FALSE(f.editorOpen());
        EXPECT_EQ(sink.texts(), QStringList{"Unknown type: Result"});
        test::ClickButton(&f, "OkBtn");
    });
    EXPECT_TRUE(accepted);
    // Opening each editor reported no change, so the rows still equal a fresh SampleRows and seen
    // stays empty.
    EXPECT_EQ(rows, SampleRows());  // opening editors changes nothing
    EXPECT_TRUE(seen.empty());
}

TEST_F(ParameterEditorTest, TypingStoresEveryKeystrokeAndRedrawsThePreview) {
    // Focusing Color makes its Value cell current. Its "0.0.0" draws black, so no red pixel is
    // shown yet.
    const bool accepted = run("Color", [&](ParameterEditor& f) {
        EXPECT_EQ(previewType(f), "Color");
        EXPECT_TRUE(PixelsOf(previewImage(f), QColor(255, 0, 0)).isEmpty());
        QTest::keyClick(tree(f), Qt::Key_Return);  // the Value column has the focus
        ASSERT_TRUE(f.editorOpen());
        lineEdit(f)->selectAll();
        QTest::keyClicks(lineEdit(f), "255.0.0");
        EXPECT_EQ(value("Color"), "255.0.0");
        // "255.0.0" is seven characters, and each keystroke stores the value and reports the rows
        // once, giving seven entries in seen.
        EXPECT_EQ(seen.size(), 7u);  // one per keystroke
        EXPECT_FALSE(PixelsOf(previewImage(f), QColor(255, 0, 0)).isEmpty());
        // Enter closes the editor and keeps the value.
        QTest::keyClick(lineEdit(f), Qt::Key_Return);
        EXPECT_FALSE(f.editorOpen());
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(value("Color"), "255.0.0");

        // A fixed list takes only its entries; an editable one any text.
        clickValue(f, "Enabled");
        // The Enabled list holds "Yes" then "No", so index 1 stores "No".
        combo(f)->setCurrentIndex(1);
        EXPECT_EQ(value("Enabled"), "No");
        clickValue(f, "ShowEvents");
        combo(f)->lineEdit()->selectAll();
        // ShowEvents is an editable list, so a reference that is not among its entries is kept as
        // typed.
        QTest::keyClicks(combo(f)->lineEdit(), "[Flag]");
        EXPECT_EQ(value("ShowEvents"), "[Flag]");
        // Escape closes the editor, not the dialog, and undoes nothing.
        QTest::keyClick(combo(f)->lineEdit(), Qt::Key_Escape);
        EXPECT_FALSE(f.editorOpen());
        EXPECT_TRUE(f.isVisible());
        // The last reported rows equal the current rows, so Escape took nothing back.
        EXPECT_EQ(seen.back(), rows);
        test::ClickButton(&f, "OkBtn");
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(value("Color"), "255.0.0");
    EXPECT_EQ(value("Enabled"), "No");
    EXPECT_EQ(value("ShowEvents"), "[Flag]");
}

TEST_F(ParameterEditorTest, ColoursAreUnderstoodOrRefusedByName) {
    // The stored "0.0.0" gives a black decoration in the Value cell.
    const bool accepted = run("Color", [&](ParameterEditor& f) {
        EXPECT_EQ(model(f)->data(valueCell(f, "Color"), Qt::DecorationRole).value<QColor>(),
                  QColor(0, 0, 0));
        QTest::keyClick(tree(f), Qt::Key_Return);
        ASSERT_TRUE(f.editorOpen());
        lineEdit(f)->selectAll();
        // Written as #rrggbb, the colour draws as it is typed.
        QTest::keyClicks(lineEdit(f), "#a01e1e");
        // #a01e1e is stored as red.green.blue, a0 = 160 and 1e = 30, while the field keeps the
        // text as typed.
        EXPECT_EQ(value("Color"), "160.30.30");
        EXPECT_EQ(lineEdit(f)->text(), "#a01e1e");
        EXPECT_EQ(model(f)->data(valueCell(f, "Color"), Qt::DecorationRole).value<QColor>(),
                  QColor(160, 30, 30));
        EXPECT_FALSE(PixelsOf(previewImage(f), QColor(160, 30, 30)).isEmpty());

        // A text that names no colour stays as typed, without a swatch, and
        // Ok refuses it by the field's name, the window staying open on it.
        lineEdit(f)->selectAll();
        // Text that names no colour is stored as typed and leaves the cell without a decoration.
        QTest::keyClicks(lineEdit(f), "bogus");
        EXPECT_FALSE(model(f)->data(valueCell(f, "Color"), Qt::DecorationRole).isValid());
        // Ok is refused while the colour is unreadable: the dialog stays visible, the sink gets
        // the message naming the field, and the Color Value cell is made current.
        test::ClickButton(&f, "OkBtn");
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(sink.texts(),
                  QStringList{"Color: \"bogus\" is no colour. Write it as red.green.blue (0 to "
                              "255 each), as #rrggbb or as a colour name."});
        EXPECT_EQ(tree(f)->currentIndex(), valueCell(f, "Color"));
        clickValue(f, "Color");
        lineEdit(f)->selectAll();
        // A colour name is understood too; steelblue is stored as 70.130.180.
        QTest::keyClicks(lineEdit(f), "steelblue");
        test::ClickButton(&f, "OkBtn");
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(value("Color"), "70.130.180");
}

TEST_F(ParameterEditorTest, RowsKeepTheirPlaceWhileEditing) {
    run("Caption", [&](ParameterEditor& f) {
        QRect below[3];
        const char* names[] = {"Color", "Enabled", "Origin"};
        // Records where three rows below Caption stand before any editor opens.
        for (int i = 0; i < 3; ++i) below[i] = tree(f)->visualRect(valueCell(f, names[i]));
        // Opening a text editor and a list editor above them moves none.
        for (const char* open : {"Caption", "Enabled"}) {
            clickValue(f, open);
            ASSERT_TRUE(f.editorOpen()) << open;
            // Lets deferred layout run before comparing, so any row movement caused by opening the
            // editor would already show.
            QApplication::processEvents();
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(tree(f)->visualRect(valueCell(f, names[i])), below[i])
                    << open << " " << names[i];
        }
        test::ClickButton(&f, "OkBtn");
    });
}

TEST_F(ParameterEditorTest, OpensBesideThePageThenWhereItWasPut) {
    const QRect screen = AvailableScreenArea(form.get());
    // The page fills the right part of the screen: the editor opens left of
    // it, not over it.
    pageArea =
        QRect(screen.left() + 450, screen.top() + 20, screen.width() - 450, screen.height() - 40);
    // The page covers the screen from 450 pixels in to the right edge, 20 pixels short of the top
    // and bottom, leaving room only on the left.
    QPoint moved;
    run({}, [&](ParameterEditor& f) {
        EXPECT_FALSE(f.frameGeometry().intersects(pageArea))
            << f.frameGeometry().x() << "," << f.frameGeometry().y() << " "
            << f.frameGeometry().width() << "x" << f.frameGeometry().height() << " on "
            << screen.width() << "x" << screen.height();
        // The editor's top is aligned with the page's top.
        EXPECT_EQ(f.y(), pageArea.top());
        moved = screen.topLeft() + QPoint(30, 40);
        // A position chosen by the user, which the next opening must take over instead of placing
        // beside the page.
        f.move(moved);
        test::ClickButton(&f, "OkBtn");
    });
    // Where the user put it, it opens again, also in the next session.
    run({}, [&](ParameterEditor& f) {
        EXPECT_EQ(f.pos(), moved);
        test::ClickButton(&f, "OkBtn");
    });
    // The form is destroyed before the store is read; the stored position is expected to be there
    // by then.
    form.reset();
    EXPECT_EQ(ReadWindowGeometry(store, "Param").position, moved);
}

TEST(WindowPlacement, FirstSizesAndPlaces) {
    // The first main window: most of a large screen, all of a small one.
    EXPECT_EQ(FirstMainWindowSize(QRect(0, 0, 1920, 1050)), QSize(1536, 892));
    // The expected heights are 85% of the screen's, rounded down: 1050 gives 892 and 740 gives
    // 629.
    EXPECT_EQ(FirstMainWindowSize(QRect(0, 0, 1024, 740)), QSize(848, 629));
    // An 800 x 600 screen is filled whole.
    EXPECT_EQ(FirstMainWindowSize(QRect(0, 0, 800, 600)), QSize(800, 600));

    const QRect screen(0, 30, 1920, 1050);
    struct Case {
        const char* what;
        QSize size;
        std::optional<QPoint> saved;
        QRect placed;
    };
    // The screen starts at y 30. Centring 1000 x 600 gives x (1920 - 1000) / 2 = 460 and y 30 +
    // (1050 - 600) / 2 = 255. A saved place is kept while its title stays on the screen, even
    // partly off the right edge, and is dropped when wholly off or above the top. A window larger
    // than the screen takes the screen's own rectangle.
    const Case cases[] = {
        {"no place: centred", {1000, 600}, std::nullopt, {460, 255, 1000, 600}},
        {"saved and on screen", {1000, 600}, QPoint(100, 80), {100, 80, 1000, 600}},
        {"partly off, title visible", {1000, 600}, QPoint(1300, 80), {1300, 80, 1000, 600}},
        {"on a screen gone", {1000, 600}, QPoint(3000, 80), {460, 255, 1000, 600}},
        {"title above the screen", {1000, 600}, QPoint(100, -200), {460, 255, 1000, 600}},
        {"larger than the screen", {2500, 1400}, std::nullopt, {0, 30, 1920, 1050}},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceWindow(screen, c.size, c.saved), c.placed) << c.what;

    // Beside the page: left, else right, else the place hiding least.
    const QSize editor(400, 420);
    struct Beside {
        const char* what;
        QRect page;
        QPoint at;
    };
    // The editor is 400 x 420 and keeps an 8-pixel gap. Left of a page at x 900 gives 900 - 400 -
    // 8 = 492, right of a page ending at 1000 gives 1008. A page at y 900 would push the bottom
    // past 1080, so y becomes 1080 - 420 = 660. With no room on either side it sits flush right at
    // 1920 - 400 = 1520, covering 180 pixels of the page instead of 400 on the left.
    const Beside besides[] = {
        {"room on the left", {900, 100, 900, 800}, {492, 100}},
        {"room on the right only", {100, 100, 900, 800}, {1008, 100}},
        {"top kept on screen", {900, 900, 900, 170}, {492, 660}},
        {"no room: hides least", {0, 30, 1700, 1050}, {1520, 30}},
    };
    for (const Beside& b : besides) EXPECT_EQ(PlaceBeside(screen, editor, b.page), b.at) << b.what;
}

TEST_F(ParameterEditorTest, CancelGivesTheRowsBack) {
    const bool accepted = run("Caption", [&](ParameterEditor& f) {
        clickValue(f, "Caption");
        // The editor opens with the cursor after "Hello", so the typed text is appended.
        QTest::keyClicks(lineEdit(f), " world");
        EXPECT_EQ(value("Caption"), "Hello world");
        test::ClickButton(&f, "CancelBtn");
    });
    // Cancel answers false and puts the rows back as they were.
    EXPECT_FALSE(accepted);
    EXPECT_EQ(rows, SampleRows());
    ASSERT_FALSE(seen.empty());
    // The restore is not reported: seen still ends with the typed value.
    EXPECT_EQ(seen.back()[0].pvalue, "Hello world");
}

TEST_F(ParameterEditorTest, PickersStoreWhatThePickerGives) {
    // One colour and one file are queued for the picker buttons.
    dialogs.colors.push_back(QColor(1, 2, 3));
    dialogs.files.push_back("/photos/2031/june.jpg");
    // rows[4] is File; its old value is the name the picture dialog starts from.
    rows[4].pvalue = "old.jpg";
    const bool accepted = run({}, [&](ParameterEditor& f) {
        clickValue(f, "Color");
        test::ClickButton(&f, "PButton");
        // The picked colour is stored as red.green.blue, the editor closes and the change is
        // reported.
        EXPECT_EQ(value("Color"), "1.2.3");
        EXPECT_FALSE(f.editorOpen());
        EXPECT_EQ(seen.back(), rows);

        clickValue(f, "File");
        test::ClickButton(&f, "PButton");
        EXPECT_EQ(value("File"), "/photos/2031/june.jpg");
        // Picking a file also moves the last image folder to that file's folder.
        EXPECT_EQ(settings.lastImageDir, "/photos/2031/");

        // A cancelled colour dialog changes nothing but closes the editor.
        clickValue(f, "Color");
        // With the single queued colour used up, this second colour dialog gives none, and seen
        // must not grow.
        const size_t changes = seen.size();
        test::ClickButton(&f, "PButton");
        EXPECT_EQ(value("Color"), "1.2.3");
        EXPECT_FALSE(f.editorOpen());
        EXPECT_EQ(seen.size(), changes);

        clickValue(f, "EventFiles");
        // Registered before PButton so the event file selection, itself modal, is answered while
        // it is open.
        test::WhenModalOpen<EventFileSelectionDialog>([](EventFileSelectionDialog& select) {
            test::ClickButton(&select, "DefaultBtn");
            test::ClickButton(&select, "OkBtn");
        });
        test::ClickButton(&f, "PButton");
        // The selection's default and Ok replace the value "a.ev2||b.ev2" with "a.ev2|b.ev2".
        EXPECT_EQ(value("EventFiles"), "a.ev2|b.ev2");
        test::ClickButton(&f, "OkBtn");
    });
    EXPECT_TRUE(accepted);
    // Only the picture request is recorded in asked.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    // "old.jpg" has no folder, so the dialog starts at the last image folder "/pics/" joined to
    // it.
    EXPECT_EQ(dialogs.asked[0].start, "/pics/old.jpg");
    // Both were set to the temporary folder in the fixture, and this checks the event folder still
    // points there after the selection.
    EXPECT_EQ(settings.lastEventDir, prefs.efolder);
}

TEST_F(ParameterEditorTest, VariablePickerReplacesTheValue) {
    const bool accepted = run({}, [&](ParameterEditor& f) {
        clickValue(f, "Caption");
        test::WhenModalOpen<VariablePicker>([](VariablePicker& pick) {
            auto* list = test::FindWidget<QListView>(&pick, "VarList");
            EXPECT_FALSE(list->selectionModel()->hasSelection());  // "Hello" is no entry
            // Row 7 is [Title], and the pick replaces the whole Caption value with it.
            list->setCurrentIndex(list->model()->index(7, 0));     // [Title]
            test::ClickButton(&pick, "OkBtn");
        });
        test::ClickButton(&f, "VButton");
        EXPECT_EQ(value("Caption"), "[Title]");
        EXPECT_FALSE(f.editorOpen());
        EXPECT_EQ(seen.back(), rows);
        // The preview reads the reference.
        EXPECT_EQ(tree(f)->currentIndex(), valueCell(f, "Caption"));

        // Cancel keeps the value and the editor.
        clickValue(f, "Style");
        // "None" is not an entry, so nothing is selected, and Cancel must leave the value and the
        // open editor alone.
        test::WhenModalOpen<VariablePicker>([](VariablePicker& pick) {
            auto* list = test::FindWidget<QListView>(&pick, "VarList");
            EXPECT_FALSE(list->selectionModel()->hasSelection());  // "None" is no entry
            test::ClickButton(&pick, "CancelBtn");
        });
        test::ClickButton(&f, "VButton");
        EXPECT_EQ(value("Style"), "None");
        EXPECT_TRUE(f.editorOpen());
        test::ClickButton(&f, "OkBtn");
    });
    EXPECT_TRUE(accepted);
}

TEST_F(ParameterEditorTest, FocusNamedRowAndGroupKeys) {
    struct Case {
        const char* focus;
        const char* current;  // the row focused at opening, none for ""
    };
    // Named rows include a group and one of its members; an empty name and a name that does not
    // exist both leave no row current.
    const Case cases[] = {
        {"Origin", "Origin"}, {"Events", "Events"}, {"EventVAlign", "EventVAlign"}, {"", ""},
        {"Nope", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.focus);
        run(c.focus, [&](ParameterEditor& f) {
            const QModelIndex current = tree(f)->currentIndex();
            // Tests for an empty string by its first character.
            if (*c.current == 0) {
                EXPECT_FALSE(current.isValid());
                // With no current row the focus goes to Ok and the type panel stays empty.
                EXPECT_EQ(f.focusWidget(), widget(f, "OkBtn"));
                EXPECT_EQ(previewType(f), "");
            } else {
                EXPECT_EQ(current, valueCell(f, c.current));
                EXPECT_EQ(f.focusWidget(), tree(f));
                EXPECT_TRUE(tree(f)->selectionModel()->isSelected(current));
                // A member row's group is expanded so the current row can be seen; a top-level row
                // has no parent to check.
                EXPECT_TRUE(tree(f)->isExpanded(current.parent()) || !current.parent().isValid());
            }
            test::ClickButton(&f, "CancelBtn");
        });
    }

    // A group cannot be edited; Enter in its Parameter column opens and
    // closes it.
    run("Events", [&](ParameterEditor& f) {
        // Focus on Events makes its Value cell current, and Enter there opens no editor and does
        // not accept the dialog.
        QTest::keyClick(tree(f), Qt::Key_Return);
        EXPECT_FALSE(f.editorOpen());
        EXPECT_TRUE(f.isVisible());
        const QModelIndex group = model(f)->find("Events", ParamRowsModel::ParameterColumn);
        // Moving to the Parameter column is what lets Enter act on the group itself.
        tree(f)->setCurrentIndex(group);
        const bool expanded = tree(f)->isExpanded(group);
        QTest::keyClick(tree(f), Qt::Key_Return);
        EXPECT_EQ(tree(f)->isExpanded(group), !expanded);
        // Space toggles the group back to how it started.
        QTest::keyClick(tree(f), Qt::Key_Space);
        EXPECT_EQ(tree(f)->isExpanded(group), expanded);
        test::ClickButton(&f, "CancelBtn");
    });
}

TEST_F(ParameterEditorTest, HelpOpensTheCallersTopic) {
    run({}, [&](ParameterEditor& f) {
        EXPECT_EQ(f.windowTitle(), "Text Parameters");
        // The help button passes the topic given to edit(), "TextRef", to the help function.
        test::ClickButton(&f, "HelpBtn");
        test::ClickButton(&f, "CancelBtn");
    });
    EXPECT_EQ(helpTopics, QStringList{"TextRef"});

    // Replaces the form with one built without a help function.
    form = makeForm(false);
    run({}, [&](ParameterEditor& f) {
        EXPECT_FALSE(widget(f, "HelpBtn")->isEnabled());
        test::ClickButton(&f, "CancelBtn");
    });
}

TEST_F(ParameterEditorTest, SizeKeptInTheParamGroup) {
    // With nothing stored yet the editor starts at 394 x 408.
    EXPECT_EQ(form->size(), QSize(394, 408));
    run({}, [&](ParameterEditor& f) {
        f.resize(520, 470);
        test::ClickButton(&f, "OkBtn");
    });
    // The form is destroyed before the store is read, and the size under "Param" is expected to be
    // saved by then.
    form.reset();
    const WindowGeometrySettings stored = ReadWindowGeometry(store, "Param");
    EXPECT_EQ(stored.width, 520);
    EXPECT_EQ(stored.height, 470);
    EXPECT_FALSE(stored.maximized);
    form = makeForm(true);
    // A new form reads the stored size back from the same settings file.
    EXPECT_EQ(form->size(), QSize(520, 470));
}

}  // namespace
}  // namespace dw
