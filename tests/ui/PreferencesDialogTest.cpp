/*
 * Tests the preferences dialog. The fixture starts from default settings with time zone 2 and a
 * set of custom month and weekday names, and snapshots that state. Each test then opens a new
 * dialog over those records, with scripted pickers and a recording message sink. Helpers find
 * child widgets by object name, switch tabs, and type into the language tree's Custom cells with
 * simulated mouse and key input. The tests check the layout, that Ok writes every control back,
 * that Cancel or a refused Ok leaves the snapshot intact, the checks on blank custom names,
 * interface languages, folders, custom language files and caption contrast.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "core/InterfaceLanguage.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "ui/common/CommonDialogs.h"
#include "ui/preferences/PreferencesDialog.h"

namespace dw {
namespace {

// Twelve custom month names, which fill rows 0 to 11 of the language tree's Custom column.
const QStringList kMonths = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                             "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
// Seven weekday names starting with Sunday, which fill rows 12 to 18, so the weekday on row r is
// kDows[r - 12].
const QStringList kDows = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};

// The dialog over records that start as the program's defaults, shown on
// the offscreen screen so that clicks land where a user's would.
class PreferencesDialogTest : public ::testing::Test {
  protected:
    // The French locale gives the Local column French names, which the layout test compares with
    // QLocale's own month names.
    PreferencesDialogTest() : prefs(AppSettings::defaults()), names(QLocale(QLocale::French)) {
        // Time zone items run from GMT-12 at index 0, so an offset of 2 should select index 14,
        // "GMT+02:00".
        prefs.timezone = 2;
        names.setCustom(kMonths, kDows);
        // The snapshots are taken after all setup so that unchanged() compares against exactly
        // what the dialog opened over.
        prefsBefore = prefs;
        monthsBefore = names.months(Language::Custom);
        dowsBefore = names.dows(Language::Custom);
    }

    // Replacing the pointer destroys any earlier dialog, which lets looped cases reopen one.
    // Waiting for exposure gives widgets real geometry, so simulated clicks land on their targets.
    PreferencesDialog& open() {
        form = std::make_unique<PreferencesDialog>(prefs, names, dialogs, sink);
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }
    // Looks up a child by object name. A missing widget fails the test with its name in the
    // message.
    template <typename T>
    T* find(const char* name) {
        T* widget = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void click(const char* name) { find<QAbstractButton>(name)->click(); }
    // Page indexes are 0 General, 1 Language and 2 Folders.
    void showPage(int page) { find<QTabWidget>("PageControl")->setCurrentIndex(page); }
    QTreeView* langTree() { return find<QTreeView>("LangTree"); }
    QModelIndex customCell(int row) {
        return langTree()->model()->index(row, LanguageNamesModel::CustomColumn);
    }
    // Types `text` over the Custom cell of `row` the way a user does: a
    // click into the cell, the text, Enter (unless `enter` is false, which
    // leaves the cell being edited).
    void typeCustom(int row, const QString& text, bool enter = true) {
        // The Language page must be the current tab, and the cell scrolled into view, for
        // visualRect to give a point the click can reach.
        showPage(1);
        QTreeView* tree = langTree();
        const QModelIndex cell = customCell(row);
        tree->scrollTo(cell);
        // The test expects a single click to open the editor, because the index widget is read
        // right after the click.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(cell).center());
        auto* editor = qobject_cast<QLineEdit*>(tree->indexWidget(cell));
        // ASSERT returns only from this helper, so a missing editor ends the typing but the
        // calling test continues.
        ASSERT_NE(editor, nullptr) << "no editor on row " << row;
        // Ctrl+A selects the old text so typing replaces it. Empty text is typed as Delete,
        // because keyClicks with an empty string sends nothing.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(editor, Qt::Key_Delete);
        else
            QTest::keyClicks(editor, text);
        if (!enter) return;
        QTest::keyClick(editor, Qt::Key_Return);
        // The list takes the text in once the event loop turns.
        QCoreApplication::processEvents();
        // The model holds the text untrimmed: for example "Mars " keeps its space in the cell, and
        // trimming happens only on Ok.
        EXPECT_EQ(cell.data().toString(), text);
    }
    // Clears and types through key events rather than setText, so the field reacts as it would to
    // a user.
    void typeInto(QLineEdit* field, const QString& text) {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }
    // True only when the records, the English choice the dialog opens with, and both custom lists
    // all still match the snapshots.
    bool unchanged() const {
        return prefs == prefsBefore && names.language == Language::English &&
               names.months(Language::Custom) == monthsBefore &&
               names.dows(Language::Custom) == dowsBefore;
    }

    AppSettings prefs, prefsBefore;
    NameTables names;
    QStringList monthsBefore, dowsBefore;
    // Answers the colour, folder and file pickers in order from scripted lists, and records each
    // request in asked.
    ScriptedDialogs dialogs;
    // Collects the dialog's messages, so tests can read them through messages and texts().
    RecordingMessageSink sink;
    // Owned here so that each open() frees the previous dialog.
    std::unique_ptr<PreferencesDialog> form;
};

TEST_F(PreferencesDialogTest, ShowsItsPagesAndControlsAsDesigned) {
    open();
    EXPECT_EQ(form->windowTitle(), "Preferences");
    // The designed 560 x 518, grown only as far as its contents need (the
    // interface language's row), and fixed.
    EXPECT_EQ(form->width(), 560);
    EXPECT_GE(form->height(), 518);
    EXPECT_EQ(form->size(), form->layout()->sizeHint().expandedTo(QSize(560, 518)));
    // Equal minimum and maximum sizes mean the user cannot resize the dialog.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    QTabWidget* pages = find<QTabWidget>("PageControl");
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), "General");
    EXPECT_EQ(pages->tabText(1), "Language");
    EXPECT_EQ(pages->tabText(2), "Folders");
    EXPECT_EQ(pages->tabBar()->tabRect(1).width(), 150);

    QComboBox* zones = find<QComboBox>("TimeZoneCombo");
    // 27 whole-hour zones from -12 to +14, where index = offset + 12; for example index 26 is +14.
    ASSERT_EQ(zones->count(), 27);
    EXPECT_EQ(zones->itemText(0), "GMT-12:00");
    EXPECT_EQ(zones->itemText(12), "GMT+00:00");
    EXPECT_EQ(zones->itemText(26), "GMT+14:00");
    EXPECT_EQ(zones->currentText(), "GMT+02:00");
    QComboBox* week = find<QComboBox>("WeekStartCombo");
    EXPECT_EQ(week->count(), 7);
    // Week start items begin with Sunday at index 0, so the weekstart value 1 stored in the Ok
    // test means Monday.
    EXPECT_EQ(week->itemText(6), "Saturday");
    EXPECT_EQ(find<QSpinBox>("MaxJumpsEdit")->maximum(), 1000000);
    EXPECT_EQ(find<QLabel>("SectionColorPanel")->text(), "Editor Section Color");

    // The Language list: 19 rows of English, local and custom names.
    QAbstractItemModel* model = langTree()->model();
    // 12 months then 7 weekdays. Column 0 holds English names, column 1 Local names and column 2
    // Custom names.
    ASSERT_EQ(model->rowCount(), 19);
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Custom");
    EXPECT_EQ(model->index(12, 0).data().toString(), "Sunday");
    EXPECT_EQ(model->index(0, 1).data().toString(), QLocale(QLocale::French).monthName(1));
    EXPECT_EQ(model->index(18, 2).data().toString(), "Sa");
    EXPECT_TRUE(find<QAbstractButton>("EnglishRadio")->isChecked());

    // Buttons without a telling caption carry a name for screen readers.
    QStringList spoken;
    // Every button captioned "<", "Browse" or "Reset" must carry an accessible name.
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (b->text() == "<" || b->text() == "Browse" || b->text() == "Reset") {
            EXPECT_FALSE(b->accessibleName().isEmpty()) << b->objectName().toStdString();
            spoken << b->accessibleName();
        }
    }
    EXPECT_EQ(spoken.size(), 9);
    // removeDuplicates returns the number removed, so 0 means all nine spoken names differ.
    EXPECT_EQ(spoken.removeDuplicates(), 0);
    EXPECT_FALSE(langTree()->accessibleName().isEmpty());
}

TEST_F(PreferencesDialogTest, OkStoresEveryControlsValue) {
    open();
    // The three colour buttons below take these answers in click order.
    dialogs.colors = {QColor(10, 20, 30), QColor(200, 210, 220), QColor(1, 2, 3)};
    click("SectionColorBtn");
    click("RemarkColorBtn");
    click("EventColorBtn");
    // Each click flips a check box from its default, so the values stored after Ok are the
    // opposites of the defaults.
    click("OverrideColorsCheck");
    click("AutoLoadCalCheck");
    click("AutoLoadEventsCheck");
    click("TrueTypeCheck");
    find<QComboBox>("TimeZoneCombo")->setCurrentIndex(0);
    find<QComboBox>("WeekStartCombo")->setCurrentIndex(1);
    // Typing goes into the spin box's inner line edit, as a user's keystrokes would.
    typeInto(find<QSpinBox>("MaxJumpsEdit")->findChild<QLineEdit*>(), "4242");
    showPage(2);
    typeInto(find<QLineEdit>("CalFolderEdit"), "/data/cal");
    // This path already ends with a separator and is stored as typed, while the other two gain
    // one.
    typeInto(find<QLineEdit>("EventFolderEdit"), "/data/ev/");
    typeInto(find<QLineEdit>("ImageFolderEdit"), "/data/img");
    // The trailing space checks that Ok trims Custom names while Custom is the chosen language.
    typeCustom(2, "Mars ");
    // Enter on a current Custom cell starts editing too.
    showPage(1);
    QTreeView* tree = langTree();
    // Row 13 is Monday, kDows[1].
    tree->setCurrentIndex(customCell(13));
    QTest::keyClick(tree, Qt::Key_Return);
    auto* editor = qobject_cast<QLineEdit*>(tree->indexWidget(customCell(13)));
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Lundi");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(customCell(13).data().toString(), "Lundi");
    // The trailing space on "Mars" was typed before Custom was chosen, and it is trimmed on Ok all
    // the same.
    click("CustomRadio");
    typeCustom(14, "Mardi", false);  // Ok takes a cell still being edited

    // A dark colour gets a white caption, a light one a black caption.
    EXPECT_EQ(find<QLabel>("SectionColorPanel")->palette().color(QPalette::WindowText),
              QColor(Qt::white));
    EXPECT_EQ(find<QLabel>("RemarkColorPanel")->palette().color(QPalette::WindowText),
              QColor(Qt::black));
    EXPECT_TRUE(unchanged());  // nothing reaches the records before Ok

    click("OkBtn");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    // An empty sink shows that no Custom name was judged blank.
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(prefs.sectioncolor, RGBColor(10, 20, 30));
    EXPECT_EQ(prefs.remarkcolor, RGBColor(200, 210, 220));
    EXPECT_EQ(prefs.eventcolor, RGBColor(1, 2, 3));
    EXPECT_TRUE(prefs.eventcoloroverride);
    EXPECT_FALSE(prefs.autoloadcal);
    EXPECT_FALSE(prefs.autoloadevents);
    EXPECT_TRUE(prefs.ttgraphics);
    EXPECT_EQ(prefs.timezone, -12);
    EXPECT_EQ(prefs.maxjumps, 4242);
    EXPECT_EQ(prefs.weekstart, 1);
    // The separator was appended to "/data/cal" on Ok.
    EXPECT_EQ(prefs.cfolder, "/data/cal/");
    EXPECT_EQ(prefs.efolder, "/data/ev/");
    EXPECT_EQ(prefs.ifolder, "/data/img/");
    EXPECT_EQ(prefs.balancemargins, prefsBefore.balancemargins);  // not on this dialog
    EXPECT_EQ(names.language, Language::Custom);
    QStringList months = kMonths, dows = kDows;
    months[2] = "Mars";  // trimmed, as "Custom" is chosen
    dows[1] = "Lundi";
    dows[2] = "Mardi";
    EXPECT_EQ(names.months(Language::Custom), months);
    EXPECT_EQ(names.dows(Language::Custom), dows);
}

TEST_F(PreferencesDialogTest, ABlankCustomNameRefusesOkWhileCustomIsChosen) {
    // Each case blanks one Custom cell, picks a language radio button, and gives the message Ok
    // must show, if any.
    const struct {
        const char* name;
        int blankRow;  // -1: none
        const char* blankText;
        const char* use;
        const char* message;  // empty: Ok goes through
    } cases[] = {
        {"blank weekday, every month filled", 15, "", "CustomRadio",
         "Custom entry for Wednesday is blank"},
        {"weekday of blanks only", 18, "   ", "CustomRadio", "Custom entry for Saturday is blank"},
        {"blank month", 0, "", "CustomRadio", "Custom entry for January is blank"},
        {"blank weekday with Local chosen", 15, "", "LocalRadio", ""},
    };
    // Each case opens a new dialog and clears the sink, so only that case's messages are compared.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sink.clear();
        open();
        // Changing a setting shows that a refused Ok writes none of the dialog's other values
        // either.
        click("TrueTypeCheck");
        // "   " checks that a name made only of spaces counts as blank.
        typeCustom(c.blankRow, QString::fromUtf8(c.blankText));
        click(c.use);
        click("OkBtn");
        if (*c.message) {
            EXPECT_EQ(sink.texts(), QStringList{c.message});
            EXPECT_NE(form->result(), QDialog::Accepted);
            EXPECT_TRUE(form->isVisible());
            // A refused Ok keeps the dialog open and leaves the records, including the TrueType
            // change, as they were.
            EXPECT_TRUE(unchanged());
        } else {
            EXPECT_TRUE(sink.messages.empty());
            EXPECT_EQ(form->result(), QDialog::Accepted);
            // Row 15 minus 12 is weekday 3, Wednesday. With Local chosen, its blank name is stored
            // without a check.
            EXPECT_EQ(names.dows(Language::Custom)[c.blankRow - 12], "");  // stored as typed
            EXPECT_EQ(names.language, Language::Local);
            // The accepted case changed the shared records, so they are put back before the next
            // case compares against the snapshot.
            names.setCustom(monthsBefore, dowsBefore);
            names.language = Language::English;
            prefs = prefsBefore;
        }
    }
    // The first blank name in months-then-weekdays order is the one named.
    sink.clear();
    open();
    typeCustom(16, "");
    typeCustom(11, "");
    click("CustomRadio");
    click("OkBtn");
    EXPECT_EQ(sink.texts(), QStringList{"Custom entry for December is blank"});
}

TEST_F(PreferencesDialogTest, CancelChangesNothing) {
    open();
    // Only the first colour and folder answers are used, and Cancel must still drop them.
    dialogs.colors = {QColor(1, 1, 1)};
    dialogs.folders = {"/elsewhere"};
    click("SectionColorBtn");
    click("AutoLoadCalCheck");
    find<QComboBox>("WeekStartCombo")->setCurrentIndex(3);
    click("CalFolderBrowseBtn");
    click("ImageFolderResetBtn");
    typeCustom(0, "Janvier");
    click("LocalRadio");
    click("CancelBtn");
    EXPECT_EQ(form->result(), QDialog::Rejected);
    EXPECT_TRUE(unchanged());
    EXPECT_TRUE(sink.messages.empty());
}

// The language of the windows: Automatic (empty) first, then every shipped
// language under its own name, the stored one chosen on opening.
TEST_F(PreferencesDialogTest, InterfaceLanguageListsTheShippedLanguagesAfterAutomatic) {
    // The combo should select this stored code on opening.
    prefs.interfaceLanguage = "pt_BR";
    open();
    QComboBox* combo = find<QComboBox>("InterfaceLanguageCombo");
    const QStringList shipped = ShippedInterfaceLanguages();
    // One entry per shipped language, plus Automatic at index 0.
    ASSERT_EQ(combo->count(), shipped.size() + 1);
    EXPECT_EQ(combo->itemText(0), "Automatic");
    EXPECT_EQ(combo->itemData(0).toString(), QString());
    for (int i = 0; i < shipped.size(); ++i) {
        EXPECT_EQ(combo->itemData(i + 1).toString(), shipped[i]);
        EXPECT_EQ(combo->itemText(i + 1), InterfaceLanguageName(shipped[i]));
    }
    EXPECT_EQ(combo->currentData().toString(), "pt_BR");
    EXPECT_FALSE(find<QLabel>("InterfaceLanguageNote")->text().isEmpty());
    // Told apart from the Language page's names of months and weekdays, and
    // reached with Alt+I.
    QLabel* label = nullptr;
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy() == combo) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "&Interface language:");
}

TEST_F(PreferencesDialogTest, OkStoresTheChosenInterfaceLanguage) {
    const struct {
        const char* what;
        QString before;
        QString chosen;  // the code of the entry picked; empty: Automatic
    } cases[] = {
        {"a language chosen over Automatic", "", "de"},
        {"another language over a chosen one", "ja", "pt_BR"},
        {"Automatic over a chosen language", "fr", ""},
        {"an unknown stored code shows as Automatic and stays empty", "xx", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prefs.interfaceLanguage = c.before;
        open();
        QComboBox* combo = find<QComboBox>("InterfaceLanguageCombo");
        // findData of an empty string finds the Automatic entry, whose data is an empty QString.
        const int entry = combo->findData(c.chosen);
        ASSERT_GE(entry, 0);
        combo->setCurrentIndex(entry);
        // Only Ok copies the choice into the records.
        EXPECT_EQ(prefs.interfaceLanguage, c.before);  // nothing before Ok
        click("OkBtn");
        EXPECT_EQ(form->result(), QDialog::Accepted);
        EXPECT_EQ(prefs.interfaceLanguage, c.chosen);
    }
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(PreferencesDialogTest, CancelKeepsTheInterfaceLanguage) {
    // Runs once with no stored language and once with a stored one.
    for (const QString& before : {QString(), QStringLiteral("it")}) {
        SCOPED_TRACE(before.toStdString());
        prefs.interfaceLanguage = before;
        open();
        QComboBox* combo = find<QComboBox>("InterfaceLanguageCombo");
        combo->setCurrentIndex(combo->findData(QStringLiteral("nl")));
        click("CancelBtn");
        EXPECT_EQ(form->result(), QDialog::Rejected);
        EXPECT_EQ(prefs.interfaceLanguage, before);
    }
}

TEST_F(PreferencesDialogTest, FolderFieldsBrowseResetAndGetTheirSeparator) {
    prefs.cfolder = "/old/cal/";
    prefs.efolder = "/old/ev/";
    prefs.ifolder = "/old/img/";
    open();
    showPage(2);
    QLineEdit* cal = find<QLineEdit>("CalFolderEdit");
    QLineEdit* ev = find<QLineEdit>("EventFolderEdit");
    QLineEdit* img = find<QLineEdit>("ImageFolderEdit");

    // Browse starts at the field's folder, or at Documents for an empty
    // field; a cancelled picker leaves the field alone.
    dialogs.folders = {"/picked/cal"};
    click("CalFolderBrowseBtn");
    // The picked folder gains a trailing separator.
    EXPECT_EQ(cal->text(), "/picked/cal/");
    typeInto(ev, "");
    click("EventFolderBrowseBtn");
    EXPECT_EQ(ev->text(), "");
    ASSERT_EQ(dialogs.asked.size(), 2u);
    EXPECT_EQ(dialogs.asked[0].title, "Select Calendar Files Folder");
    EXPECT_EQ(dialogs.asked[0].start, "/old/cal/");
    EXPECT_EQ(dialogs.asked[1].title, "Select Event Files Folder");
    // An empty field makes Browse start at the Documents folder.
    EXPECT_EQ(dialogs.asked[1].start, DocumentsFolder());

    click("ImageFolderResetBtn");
    EXPECT_EQ(img->text(), DocumentsFolder() + "Datewright/Images/");

    // The cleared event field is stored as a lone separator.
    click("OkBtn");
    EXPECT_EQ(form->result(), QDialog::Accepted);
    EXPECT_EQ(prefs.cfolder, "/picked/cal/");
    // The empty event field gains a separator and becomes just "/".
    EXPECT_EQ(prefs.efolder, "/");
    EXPECT_EQ(prefs.ifolder, DocumentsFolder() + "Datewright/Images/");

    open();
    showPage(2);
    // Each Reset button sets its own Datewright subfolder under Documents.
    click("CalFolderResetBtn");
    click("EventFolderResetBtn");
    EXPECT_EQ(find<QLineEdit>("CalFolderEdit")->text(),
              DocumentsFolder() + "Datewright/Calendars/");
    EXPECT_EQ(find<QLineEdit>("EventFolderEdit")->text(), DocumentsFolder() + "Datewright/Events/");
}

TEST_F(PreferencesDialogTest, CustomLanguageFilesFillTheWorkingCopyOnly) {
    QTemporaryDir dir;
    const QString saved = dir.filePath("saved.txt");
    const QString shortFile = dir.filePath("short.txt");
    const QString longFile = dir.filePath("long.txt");
    QByteArray shortBytes, longBytes;
    // 18 lines is one short of the 19 names a file needs. The 25-line file below is long enough,
    // and its first 19 lines fill the list.
    for (int i = 1; i <= 18; ++i) shortBytes += "S" + QByteArray::number(i) + "\r\n";
    for (int i = 1; i <= 25; ++i) longBytes += "N" + QByteArray::number(i) + "\r\n";
    ASSERT_TRUE(test::writeBytes(shortFile, shortBytes));
    ASSERT_TRUE(test::writeBytes(longFile, longBytes));

    open();
    typeCustom(1, "Fevrier");
    // The four file answers go, in order, to save, load, load and save.
    dialogs.files = {saved, shortFile, longFile, dir.filePath("missing/x.txt")};
    click("SaveCustomBtn");
    click("LoadCustomBtn");
    // A rejected file leaves the working copy untouched, so the first cell is still "Jan".
    EXPECT_EQ(sink.texts(), QStringList{shortFile + " is not a valid custom language file"});
    EXPECT_EQ(customCell(0).data().toString(), "Jan");
    click("LoadCustomBtn");
    EXPECT_EQ(customCell(0).data().toString(), "N1");
    // Lines N20 to N25 of the long file are left unused.
    EXPECT_EQ(customCell(18).data().toString(), "N19");
    click("SaveCustomBtn");
    // Saving into a folder that does not exist fails and reports the path.
    EXPECT_EQ(sink.texts().last(), "Error saving to " + dir.filePath("missing/x.txt"));

    ASSERT_EQ(dialogs.asked.size(), 4u);
    EXPECT_EQ(dialogs.asked[0].title, "Save Custom Language Settings");
    EXPECT_EQ(dialogs.asked[0].filter, "*.txt (text files)|*.txt|*.* (all files)|*.*");
    EXPECT_EQ(dialogs.asked[0].defaultSuffix, "txt");
    EXPECT_EQ(dialogs.asked[1].title, "Load Custom Language Settings");
    EXPECT_EQ(dialogs.asked[1].filter, dialogs.asked[0].filter);

    // The saved file holds the working copy as it was, edits included.
    QStringList months, dows;
    RecordingMessageSink fileSink;
    // A separate sink keeps the reader's messages apart from the dialog's.
    ASSERT_TRUE(ReadCustomLanguageFile(saved, months, dows, fileSink));
    // The edit typed before saving is in the file, even though Ok had not been clicked.
    EXPECT_EQ(months[1], "Fevrier");
    EXPECT_EQ(dows, kDows);

    EXPECT_TRUE(unchanged());  // until Ok
    click("OkBtn");
    // Ok stores the loaded names even though English stays the chosen language.
    EXPECT_EQ(names.months(Language::Custom).first(), "N1");
    EXPECT_EQ(names.dows(Language::Custom).last(), "N19");
}

TEST_F(PreferencesDialogTest, OnlyTheCustomColumnOpensAnEditor) {
    open();
    showPage(1);
    QTreeView* tree = langTree();
    // Neither a click nor F2 may open an editor on the English or Local columns of row 4.
    for (int column = 0; column < 2; ++column) {
        const QModelIndex cell = tree->model()->index(4, column);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(cell).center());
        tree->setCurrentIndex(cell);
        QTest::keyClick(tree, Qt::Key_F2);
        EXPECT_EQ(tree->indexWidget(cell), nullptr) << column;
        EXPECT_EQ(tree->viewport()->findChild<QLineEdit*>(), nullptr) << column;
    }
}

// The caption is white when the mean of the red, green and blue values is below 160. For example,
// 255+0+224 = 479 averages under 160 and gives white, while 480 averages exactly 160 and gives
// black.
TEST(PreferencesEdit, CaptionIsWhiteOnColoursDarkerThanAMeanOf160) {
    const struct {
        ColorValue background;
        ColorValue caption;
    } cases[] = {
        {RGBColor(0, 0, 0), RGBColor(255, 255, 255)},
        {RGBColor(159, 160, 160), RGBColor(255, 255, 255)},
        {RGBColor(160, 160, 160), RGBColor(0, 0, 0)},
        {RGBColor(255, 0, 225), RGBColor(0, 0, 0)},
        {RGBColor(255, 0, 224), RGBColor(255, 255, 255)},
        {RGBColor(255, 255, 255), RGBColor(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.background);
        EXPECT_EQ(PreferencesEdit::CaptionColor(c.background), c.caption);
    }
}

}  // namespace
}  // namespace dw
