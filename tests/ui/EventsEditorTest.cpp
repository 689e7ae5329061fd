#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WidgetTesting.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "events/AstronomyCache.h"
#include "events/EventFile.h"
#include "events/Occurrences.h"
#include "render/RenderTarget.h"
#include "ui/common/CommonDialogs.h"
#include "ui/events/EventDialog.h"
#include "ui/events/EventListModel.h"
#include "ui/events/EventsEditor.h"

namespace dw {
namespace {

// Starts from NewEvent's defaults and sets only caption, priority and colour. Priority is text, so
// sorting tests pass values such as "10" and "2" to show how that column orders them.
TEventRec Event(const QString& caption, const QString& priority = QStringLiteral("1"),
                const QString& color = {}) {
    TEventRec e = NewEvent();
    e.Event = caption;
    e.Priority = priority;
    e.Color = color;
    return e;
}

// Reads the captions in the model's current row order, so one comparison checks both the content
// and the sorting.
QStringList Captions(const EventListModel& model) {
    QStringList out;
    for (const TEventRec& e : model.list().rows()) out << e.Event;
    return out;
}

// Gives each test a temporary folder that is also the last event folder, so every file dialog is
// expected to start there. The settings store is an INI file in that same folder.
class EventEditor : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash is kept because expected start folders and lastEventDir are built and
        // compared as folder plus name.
        folder = dir.path() + QStringLiteral("/");
        store = std::make_unique<QSettings>(folder + QStringLiteral("settings.conf"),
                                            QSettings::IniFormat);
        prefs = AppSettings::defaults();
        settings.lastEventDir = folder;
        makeForm();
    }
    // The old editor is destroyed before the new one is built. Anything it writes as it goes, to
    // the settings store or to the state path given last in the context, is then in place when the
    // new one reads them. SettingsComeBack and ChangesLeftByACrashAreOffered both depend on this
    // order.
    void makeForm() {
        form.reset();
        form = std::make_unique<EventsEditor>(
            EventsEditorContext{prefs, settings, *store, sink, dialogs, {}, folder + "state"});
        // The event dialog answers from `dialogAnswers`: each changes the
        // event and says Ok, or is empty for Cancel.
        form->editDialog = [this](EventDialogMode mode, TEventRec& event, int focusColumn) {
            // Mode and focus column are recorded before the answer is looked at, so a cancelled
            // dialog still appears in dialogModes and dialogFocus.
            dialogModes.push_back(mode);
            dialogFocus.push_back(focusColumn);
            // An empty queue means Cancel. An empty function in the queue also means Cancel;
            // KeysRunCommands queues {{}} to open the dialog once and decline it.
            if (dialogAnswers.empty()) return false;
            auto answer = dialogAnswers.front();
            dialogAnswers.pop_front();
            if (!answer) return false;
            answer(event);
            return true;
        };
    }
    // A write failure counts as a test failure, but the path is returned all the same so the
    // caller can go on.
    QString writeEvents(const QString& name, const std::vector<TEventRec>& events) {
        const QString path = folder + name;
        EXPECT_TRUE(WriteEventFile(path, events, sink));
        return path;
    }
    // Only the current index is set, not the selection. The row and column commands act on this
    // focused cell.
    void focus(int row, int column = 0) {
        form->view()->setCurrentIndex(form->model().index(row, column));
    }
    // Gives -1 when no cell is current, for example after the only row has been deleted.
    int focusedRow() const {
        const QModelIndex i = form->view()->currentIndex();
        return i.isValid() ? i.row() : -1;
    }

    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<QSettings> store;
    AppSettings prefs;
    MainWindowSettings settings;
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    std::unique_ptr<EventsEditor> form;
    std::deque<std::function<void(TEventRec&)>> dialogAnswers;
    std::vector<EventDialogMode> dialogModes;
    std::vector<int> dialogFocus;
};

// The open dialog's answer comes from dialogs.files. The model shows rows sorted by caption, not
// in file order.
TEST_F(EventEditor, OpenSortsAndNamesTheFile) {
    const QString path = writeEvents("family.ev2", {Event("zoo"), Event("Apple"), Event("banana")});
    dialogs.files = {path};
    form->fileOpen();
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join("|").toStdString();
    EXPECT_EQ(Captions(form->model()), QStringList({"Apple", "banana", "zoo"}));
    EXPECT_EQ(form->fileName(), path);
    // Opening leaves the list unmodified. The stored name is the full path, while the title shows
    // only the file name.
    EXPECT_FALSE(form->isModified());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Events Editor - family.ev2"));
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, QStringLiteral("Open event file"));
    // The open dialog starts in lastEventDir, which SetUp pointed at the test folder.
    EXPECT_EQ(dialogs.asked[0].start, folder);

    // A file of another kind: the message, and the list stays as it was.
    const QString other = folder + QStringLiteral("other.ev2");
    // Well-formed XML that the event reader still does not accept. The failed open keeps both the
    // rows and the file name of the last good file.
    ASSERT_TRUE(test::writeBytes(
        other,
        "<?xml version=\"1.0\"?>\r\n<Datewright_Events>\r\n<Version>1.00</Version>\r\n"
        "</Datewright_Events>\r\n"));
    dialogs.files = {other};
    form->fileOpen();
    EXPECT_EQ(sink.texts(), QStringList({"File format not recognized"}));
    EXPECT_EQ(Captions(form->model()), QStringList({"Apple", "banana", "zoo"}));
    EXPECT_EQ(form->fileName(), path);
}

// The inserted rows are marked as modified and sorted in among the existing rows. The editor keeps
// the first file's name, and the title gains " *".
TEST_F(EventEditor, InsertAppendsMarkedRowsAndReportsTheCount) {
    dialogs.files = {writeEvents("a.ev2", {Event("b")})};
    form->fileOpen();
    dialogs.files = {writeEvents("more.ev2", {Event("c"), Event("a")})};
    form->insertEventFile();
    EXPECT_EQ(sink.texts(), QStringList({"Events added to list: 2"}));
    EXPECT_EQ(Captions(form->model()), QStringList({"a", "b", "c"}));
    // Row 0 ("a") came from more.ev2 and carries the mark; row 1 ("b") came from the opened file
    // and does not.
    EXPECT_TRUE(form->model().row(0).modified);
    EXPECT_FALSE(form->model().row(1).modified);
    EXPECT_TRUE(form->isModified());
    EXPECT_EQ(form->fileName(), folder + "a.ev2");
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Events Editor - a.ev2 *"));
    // Modified rows are drawn in the event colour.
    EXPECT_EQ(form->model().index(0, 3).data(Qt::ForegroundRole).value<QColor>(),
              QColor(255, 0, 0));
    // An unmarked row gives no foreground at all, so the view's palette applies. The marked row
    // above is red even though Event gave it an empty Color.
    EXPECT_FALSE(form->model().index(1, 3).data(Qt::ForegroundRole).isValid());
    // Insert has its own dialog title, separate from Open.
    EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Insert event file into current list"));
}

// A selected modified row stays readable: the modified colour becomes the
// selection's background with a contrasting text, the focused cell shows the
// normal selection. The colour column shows a swatch.
TEST_F(EventEditor, SelectedModifiedRowsStayReadableAndColoursShowASwatch) {
    // Colours are stored as "red.green.blue" text. After the insert, "a" sorts before "b", so the
    // blue row ends up at row 1.
    TEventRec blue = Event("b");
    blue.Color = "0.0.255";
    dialogs.files = {writeEvents("a.ev2", {blue})};
    form->fileOpen();
    dialogs.files = {writeEvents("more.ev2", {Event("a")})};
    form->insertEventFile();
    ASSERT_TRUE(form->model().row(0).modified);
    // Column 1 gives a swatch through DecorationRole. A row with an empty colour gets no swatch.
    EXPECT_EQ(form->model().index(1, 1).data(Qt::DecorationRole).value<QColor>(),
              QColor(0, 0, 255));
    EXPECT_FALSE(form->model().index(0, 1).data(Qt::DecorationRole).isValid());

    QTableView* view = form->view();
    // The window is shown and the view focused so the grab is painted with the active palette and
    // a focused cell.
    form->show();
    view->setFocus();
    view->setCurrentIndex(form->model().index(0, 0));
    // The current index is set again after selectRow, so cell (0,0) is the focused cell while the
    // whole row stays selected.
    view->selectRow(0);
    view->setCurrentIndex(form->model().index(0, 0));
    // Handles pending paint events before the viewport is grabbed.
    QApplication::processEvents();
    const QImage shown = view->viewport()->grab().toImage();
    // The later checks read pixels inside this cell of column 3.
    const QRect cell = view->visualRect(form->model().index(0, 3));
    ASSERT_TRUE(cell.isValid());
    // Background in the modified colour (red), text in a colour that
    // contrasts with it; no red text on the selection colour.
    EXPECT_EQ(QColor(shown.pixel(cell.right() - 2, cell.top() + 2)), QColor(255, 0, 0));
    // (Text is drawn smoothed: its darkest or lightest pixels come near.)
    const auto near = [](QColor a, QColor b, int by) {
        return std::abs(a.red() - b.red()) <= by && std::abs(a.green() - b.green()) <= by &&
               std::abs(a.blue() - b.blue()) <= by;
    };
    // The expected text colour is the one ContrastColor gives for red. The loop then looks for any
    // pixel in the cell within 40 of it on each channel.
    const QColor text(ToQColor(ContrastColor(RGBColor(255, 0, 0))));
    bool textSeen = false;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            textSeen = textSeen || near(QColor(shown.pixel(x, y)), text, 40);
    EXPECT_TRUE(textSeen);
    // The focused cell keeps the normal selection colours.
    const QRect current = view->visualRect(form->model().index(0, 0));
    // The focused cell has to show the palette's active highlight, within 12 per channel.
    EXPECT_TRUE(near(QColor(shown.pixel(current.right() - 2, current.top() + 2)),
                     view->palette().color(QPalette::Active, QPalette::Highlight), 12));
}

// An unreadable file gives two messages: the format error, then a count of 0. The list stays
// unmodified.
TEST_F(EventEditor, InsertOfAnUnreadableFileAddsNothing) {
    const QString other = folder + QStringLiteral("old.ev2");
    ASSERT_TRUE(test::writeBytes(
        other,
        "<?xml version=\"1.0\"?>\r\n<Datewright_Events>\r\n<Version>1.00</Version>\r\n"
        "</Datewright_Events>\r\n"));
    dialogs.files = {other};
    form->insertEventFile();
    EXPECT_EQ(sink.texts(), QStringList({"File format not recognized", "Events added to list: 0"}));
    EXPECT_FALSE(form->isModified());
}

TEST_F(EventEditor, SavingUntitledAsksForAFileAndClearsMarks) {
    dialogAnswers = {[](TEventRec& e) { e.Event = "Party"; }};
    form->addEvent();
    ASSERT_EQ(form->model().rowCount(), 1);
    EXPECT_TRUE(form->model().row(0).modified);

    // Cancelled save dialog: nothing written, still modified.
    EXPECT_FALSE(form->fileSave());
    // With dialogs.files empty, the save dialog comes back with nothing, which counts as
    // cancelled. It was offered "Untitled" in the last event folder, with ev2 as its default
    // suffix.
    EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Save Event File"));
    EXPECT_EQ(dialogs.asked.back().defaultSuffix, QStringLiteral("ev2"));
    EXPECT_EQ(dialogs.asked.back().start, folder + "Untitled");
    EXPECT_TRUE(form->isModified());

    // Saving into a new sub-folder moves lastEventDir there and clears both the list's mark and
    // each row's mark.
    const QString sub = folder + QStringLiteral("sub/");
    QDir().mkpath(sub);
    dialogs.files = {sub + "party.ev2"};
    EXPECT_TRUE(form->fileSave());
    EXPECT_FALSE(form->isModified());
    EXPECT_FALSE(form->model().row(0).modified);
    EXPECT_EQ(form->fileName(), sub + "party.ev2");
    EXPECT_EQ(settings.lastEventDir, sub);
    std::vector<TEventRec> read;
    // Reading the file back shows the save wrote the single added event.
    ASSERT_EQ(ReadEventFile(sub + "party.ev2", read), EventFileStatus::Ok);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Event, QStringLiteral("Party"));

    // A named list saves without asking.
    dialogAnswers = {[](TEventRec& e) { e.Event = "More"; }};
    // The list now has a name, so the save writes straight to it. The count of asked dialogs stays
    // the same, and the file now holds both events.
    form->addEvent();
    const size_t asked = dialogs.asked.size();
    EXPECT_TRUE(form->fileSave());
    EXPECT_EQ(dialogs.asked.size(), asked);
    ASSERT_EQ(ReadEventFile(sub + "party.ev2", read), EventFileStatus::Ok);
    EXPECT_EQ(read.size(), 2u);
}

// The target's folder does not exist, so the write fails. The name stays "Untitled" and every mark
// stays, while the message names the target path.
TEST_F(EventEditor, FailedSaveChangesNothing) {
    dialogAnswers = {[](TEventRec& e) { e.Event = "Party"; }};
    form->addEvent();
    const QString target = folder + QStringLiteral("missing/dir/x.ev2");
    dialogs.files = {target};
    EXPECT_FALSE(form->fileSaveAs());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith("Error creating " + target));
    EXPECT_TRUE(form->isModified());
    EXPECT_EQ(form->fileName(), QStringLiteral("Untitled"));
    EXPECT_TRUE(form->model().row(0).modified);
    // The folder is remembered all the same.
    EXPECT_EQ(settings.lastEventDir, folder + "missing/dir/");
}

// For each answer, the test opens a fresh editor, adds a row, then calls fileNew, which has to
// prompt. goesOn means the list was cleared; saved means the file on disk gained the row.
TEST_F(EventEditor, SavePromptAnswers) {
    const QString path = writeEvents("list.ev2", {Event("one")});
    const QString prompt = QStringLiteral("The contents of ") + path +
                           QStringLiteral(" have changed.\r\rSave changes?");
    const struct {
        const char* why;
        MsgButton answer;
        bool goesOn;
        bool saved;
    } cases[] = {
        {"Yes saves and goes on", MsgButton::Yes, true, true},
        {"No drops the changes", MsgButton::No, true, false},
        {"Cancel stops", MsgButton::Cancel, false, false},
    };
    for (const auto& c : cases) {
        // A new editor for each case, so no mark or answer carries over from the case before.
        makeForm();
        ASSERT_TRUE(form->openFile(path));
        dialogAnswers = {[](TEventRec& e) { e.Event = "two"; }};
        form->addEvent();
        sink.clear();
        sink.answers = {c.answer};
        form->fileNew();
        EXPECT_EQ(sink.texts(), QStringList({prompt})) << c.why;
        EXPECT_EQ(form->model().rowCount(), c.goesOn ? 0 : 2) << c.why;
        EXPECT_EQ(form->fileName(), c.goesOn ? QStringLiteral("Untitled") : path) << c.why;
        std::vector<TEventRec> read;
        ASSERT_EQ(ReadEventFile(path, read), EventFileStatus::Ok);
        EXPECT_EQ(read.size(), c.saved ? 2u : 1u) << c.why;
        // Puts back the one-event file so the next case starts from the same disk state.
        writeEvents("list.ev2", {Event("one")});
    }

    // Yes on an untitled list whose save dialog is cancelled stops too.
    makeForm();
    // A fresh untitled list. Yes then tries to save, and with no file queued the save dialog is
    // cancelled, so savePrompt returns false and the row stays.
    form->fileNew();
    dialogAnswers = {[](TEventRec& e) { e.Event = "x"; }};
    form->addEvent();
    sink.answers = {MsgButton::Yes};
    EXPECT_FALSE(form->savePrompt());
    EXPECT_EQ(form->model().rowCount(), 1);
    // An unmodified list goes on without asking.
    sink.clear();
    sink.answers = {MsgButton::No, MsgButton::No};
    // Answering No lets savePrompt go on but leaves the list modified. The fileNew that follows
    // therefore prompts again and uses the second No, which makes two messages.
    EXPECT_TRUE(form->savePrompt());
    form->fileNew();
    EXPECT_EQ(sink.messages.size(), 2u);
    sink.clear();
    EXPECT_TRUE(form->savePrompt());
    EXPECT_TRUE(sink.messages.empty());
}

// Closing runs the same prompt: Cancel keeps the window visible, and No lets it close without
// saving.
TEST_F(EventEditor, ClosingAsksAndStaysOpenOnCancel) {
    form->show();
    dialogAnswers = {[](TEventRec& e) { e.Event = "x"; }};
    form->addEvent();
    sink.answers = {MsgButton::Cancel};
    form->close();
    EXPECT_TRUE(form->isVisible());
    sink.answers = {MsgButton::No};
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST_F(EventEditor, AddCopyEditDelete) {
    // Runs each command on an empty list through a member pointer. Each only reports "No event
    // selected"; none opens the dialog, as the later dialogModes check confirms.
    for (auto command :
         {&EventsEditor::copyEvent, &EventsEditor::editEvent, &EventsEditor::deleteEvent}) {
        sink.clear();
        (form.get()->*command)();
        EXPECT_EQ(sink.texts(), QStringList({"No event selected"}));
    }
    sink.clear();
    ASSERT_TRUE(form->openFile(writeEvents("e.ev2", {Event("b"), Event("d")})));

    // Add: a new row, marked, sorted into place and focused.
    dialogAnswers = {[](TEventRec& e) { e.Event = "c"; }};
    // The new row is sorted between "b" and "d" and becomes the focused cell in column 0.
    form->addEvent();
    EXPECT_EQ(Captions(form->model()), QStringList({"b", "c", "d"}));
    EXPECT_EQ(focusedRow(), 1);
    EXPECT_EQ(form->view()->currentIndex().column(), 0);
    EXPECT_TRUE(form->model().row(1).modified);
    EXPECT_TRUE(form->isModified());

    // Copy opens the focused row and appends the copy.
    focus(2);
    // Row 2 is "d". The answer puts "a " before the copy's caption, so the copy sorts to the top
    // and the original stays.
    dialogAnswers = {[](TEventRec& e) { e.Event = "a " + e.Event; }};
    form->copyEvent();
    EXPECT_EQ(Captions(form->model()), QStringList({"a d", "b", "c", "d"}));
    EXPECT_EQ(focusedRow(), 0);

    // Edit overwrites the focused row; the dialog learns the focused column.
    focus(3, 10);
    // Row 3 is "d", focused in column 10. Its caption becomes "aa", it sorts to row 1, and the
    // focus follows it there.
    dialogAnswers = {[](TEventRec& e) { e.Event = "aa"; }};
    form->editEvent();
    EXPECT_EQ(Captions(form->model()), QStringList({"a d", "aa", "b", "c"}));
    EXPECT_EQ(dialogFocus.back(), 10);
    EXPECT_EQ(focusedRow(), 1);
    EXPECT_EQ(dialogModes,
              (std::vector<EventDialogMode>{EventDialogMode::Add, EventDialogMode::Copy,
                                            EventDialogMode::Edit}));
    // Cancel changes nothing.
    form->editEvent();
    // The queue is empty, so the dialog is cancelled and the rows are unchanged.
    EXPECT_EQ(Captions(form->model()), QStringList({"a d", "aa", "b", "c"}));

    // Delete asks; Cancel keeps the row, OK deletes and focuses the next one.
    focus(1);
    sink.clear();
    sink.answers = {MsgButton::Cancel};
    form->deleteEvent();
    EXPECT_EQ(sink.texts(), QStringList({"aa\r\rDelete selected event?"}));
    EXPECT_EQ(form->model().rowCount(), 4);
    sink.answers = {MsgButton::Ok};
    form->deleteEvent();
    EXPECT_EQ(Captions(form->model()), QStringList({"a d", "b", "c"}));
    // "b" moved up into the deleted row's place and keeps the focus at row 1.
    EXPECT_EQ(focusedRow(), 1);
    // The last row: the focus goes to the new last row.
    focus(2);
    sink.answers = {MsgButton::Ok};
    form->deleteEvent();
    // Row 2 was the last row, so the focus goes to the new last row, row 1.
    EXPECT_EQ(focusedRow(), 1);
    // The only row: no focus is left.
    sink.answers = {MsgButton::Ok, MsgButton::Ok};
    form->deleteEvent();
    form->deleteEvent();
    EXPECT_EQ(form->model().rowCount(), 0);
    EXPECT_EQ(focusedRow(), -1);
}

TEST_F(EventEditor, SortColumnTogglesAndKeepsTheFocus) {
    ASSERT_TRUE(
        form->openFile(writeEvents("s.ev2", {Event("a", "3"), Event("b", "10"), Event("c", "2")})));
    // With no current cell there is no column to sort by, so a message is shown and nothing
    // changes.
    form->sortColumn();
    EXPECT_EQ(sink.texts(), QStringList({"No column selected"}));

    focus(1, 2);  // b, Priority
    // Priorities "3", "10" and "2" sort as numbers (2, 3, 10), giving c, a, b. As plain text "10"
    // would come first.
    form->sortColumn();
    EXPECT_EQ(Captions(form->model()), QStringList({"c", "a", "b"}));
    EXPECT_EQ(form->model().sortColumn(), 2);
    EXPECT_TRUE(form->model().ascending());
    // The focus stays on the same event, "b", even though it moved to another row.
    EXPECT_EQ(form->model().row(focusedRow()).Event, QStringLiteral("b"));
    // Sorting the same column again switches to descending (10, 3, 2, giving b, a, c), and the
    // header's indicator follows.
    form->sortColumn();
    EXPECT_EQ(Captions(form->model()), QStringList({"b", "a", "c"}));
    EXPECT_FALSE(form->model().ascending());
    EXPECT_EQ(form->view()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(form->view()->horizontalHeader()->sortIndicatorSection(), 2);
    // Another column sorts ascending.
    focus(0, 0);
    // Changing the sort column starts over in ascending order.
    form->sortColumn();
    EXPECT_EQ(Captions(form->model()), QStringList({"a", "b", "c"}));
    EXPECT_TRUE(form->model().ascending());
}

// Dates in the CSV are month/day/year. Times such as "12:30:00 PM" are stored as "12:30pm".
TEST_F(EventEditor, ImportsOutlookCsv) {
    const QString csv = folder + QStringLiteral("import/appointments.csv");
    QDir().mkpath(folder + "import");
    ASSERT_TRUE(test::writeBytes(
        csv,
        "\"Subject\",\"Start Date\",\"Start Time\",\"End Date\",\"End Time\",\"All day event\"\r\n"
        "\"Lunch\",\"7/4/2024\",\"12:30:00 PM\",\"7/4/2024\",\"1:30:00 PM\",\"False\"\r\n"
        "\"Fair\",\"7/4/2024\",\"\",\"7/5/2024\",\"\",\"True\"\r\n"));
    dialogs.files = {csv};
    form->importOutlookCsv();
    ASSERT_EQ(sink.texts(), QStringList({"Events imported: 2"}));
    // Imported rows are sorted by caption, so the all-day "Fair" comes before "Lunch".
    EXPECT_EQ(Captions(form->model()), QStringList({"Fair", "Lunch"}));
    EXPECT_EQ(form->model().row(1).StartTime, QStringLiteral("12:30pm"));
    // The all-day row ends 7/5/2024 in the CSV but is stored as stopping on 2024-07-04, one day
    // earlier.
    EXPECT_EQ(form->model().row(0).StopDate, QStringLiteral("2024-07-04"));
    EXPECT_TRUE(form->isModified());
    EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Import Outlook CSV file"));

    // The folder is remembered for the next import and in the settings.
    sink.clear();
    // This file has no end-date or time headers, so it is refused with the required-headers
    // message and nothing is added.
    const QString bad = folder + QStringLiteral("import/bad.csv");
    ASSERT_TRUE(test::writeBytes(bad, "\"Subject\",\"Start Date\"\r\n\"x\",\"1/1/2024\"\r\n"));
    dialogs.files = {bad};
    form->importOutlookCsv();
    // The second import dialog starts in the folder of the first import.
    EXPECT_EQ(dialogs.asked.back().start, folder + "import/");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(
        sink.messages[0].text.startsWith("File is missing one or more required field headers:"));
    EXPECT_EQ(form->model().rowCount(), 2);
    // writeSettings writes that folder under EventImportFolder in the store.
    form->writeSettings();
    EXPECT_EQ(ReadSettingText(*store, "EventImportFolder", {}), folder + "import/");
}

TEST_F(EventEditor, ICalendarExportAndImport) {
    TEventRec weekly = Event("Gym");
    weekly.StartDate = "2020-01-06";
    weekly.Recur = "Yes";
    weekly.Every = "1";
    weekly.Interval = "Week";
    weekly.Day = "Mon Thu ";
    TEventRec once = Event("Trip");
    // The one-off event falls on today, so its dates are current whenever the test runs.
    once.StartDate = once.StopDate = StoredDateText(Today());
    ASSERT_TRUE(form->openFile(writeEvents("mine.ev2", {weekly, once})));

    // The export is offered as the list's name with an .ics suffix, in the list's folder. The
    // chosen "out" folder does not exist, so the write fails and no file is left.
    dialogs.files = {folder + "out/mine.ics"};
    form->exportICalendar();
    EXPECT_EQ(dialogs.asked.back().title, QStringLiteral("Export iCalendar file"));
    EXPECT_EQ(dialogs.asked.back().start, folder + "mine.ics");
    // A folder that does not exist: the message names the file.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith("Error creating " + folder + "out/mine.ics"));
    EXPECT_FALSE(QFile::exists(folder + "out/mine.ics"));

    sink.clear();
    dialogs.files = {folder + "mine.ics"};
    form->exportICalendar();
    // Both events are exported. Exporting does not mark the list as modified.
    EXPECT_EQ(sink.texts(), QStringList({"Events exported: 2; VEVENTs written: 2"}));
    EXPECT_FALSE(form->isModified());

    // Imported into a new list, both rules come back as they were.
    form->fileNew();
    sink.clear();
    dialogs.files = {folder + "mine.ics"};
    form->importICalendar();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith("Events imported: 2"))
        << sink.messages[0].text.toStdString();
    ASSERT_EQ(form->model().rowCount(), 2);
    EXPECT_TRUE(form->isModified());
    // Imported rows are marked and sorted by caption. The weekly rule comes back with its
    // interval, day text (trailing space included) and start date.
    TEventRec back = form->model().row(0);
    EXPECT_TRUE(back.modified);
    EXPECT_EQ(back.Event, QStringLiteral("Gym"));
    EXPECT_EQ(back.Interval, QStringLiteral("Week"));
    EXPECT_EQ(back.Day, QStringLiteral("Mon Thu "));
    EXPECT_EQ(back.StartDate, QStringLiteral("2020-01-06"));
    EXPECT_EQ(form->model().row(1).Event, QStringLiteral("Trip"));

    // Not iCalendar: the message, and nothing added.
    sink.clear();
    // A file that is not iCalendar gives one error that names the file, and the two rows stay.
    ASSERT_TRUE(test::writeBytes(folder + "bad.ics", "hello, world\n"));
    dialogs.files = {folder + "bad.ics"};
    form->importICalendar();
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
    EXPECT_TRUE(sink.messages[0].text.contains(folder + "bad.ics"));
    EXPECT_EQ(form->model().rowCount(), 2);
}

TEST_F(EventEditor, SettingsComeBack) {
    const QString path = writeEvents("kept.ev2", {Event("x")});
    ASSERT_TRUE(form->openFile(path));
    // Column 14 is narrowed to 2 so the saved text shows a lower limit.
    form->view()->horizontalHeader()->resizeSection(0, 222);
    form->view()->horizontalHeader()->resizeSection(14, 2);
    focus(0, 4);
    form->sortColumn();
    form->resize(900, 650);
    // Destroying the editor writes the last file, the column widths, the sort column and the
    // window size to the store.
    form.reset();  // written as the window goes

    EXPECT_EQ(ReadSettingText(*store, "LastEventFile", {}), path);
    const QString columns = ReadSettingText(*store, "EventColumns", {});
    // 60 characters are 15 columns of four hex digits each. Width 222 is written as 00DE, and
    // column 14's width of 2 is written as 0005.
    EXPECT_EQ(columns.size(), 60);
    EXPECT_EQ(columns.left(4), QStringLiteral("00DE"));
    EXPECT_EQ(columns.right(4), QStringLiteral("0005"));  // below 5 is written as 5

    // A new editor over the same store brings back widths, sort column, size and the last file
    // name, but no rows until it is shown.
    makeForm();
    EXPECT_EQ(form->view()->horizontalHeader()->sectionSize(0), 222);
    EXPECT_EQ(form->model().sortColumn(), 4);
    EXPECT_EQ(form->size(), QSize(900, 650));
    EXPECT_EQ(form->lastFile(), path);
    EXPECT_EQ(form->model().rowCount(), 0);  // read when shown

    // Shown with AutoLoadEvents: the file is read again.
    form->prepareShowing();
    EXPECT_EQ(form->model().rowCount(), 1);
    // Changes declined at closing come back as last saved.
    dialogAnswers = {[](TEventRec& e) { e.Event = "y"; }};
    // The next prepareShowing reads the file again, dropping the unsaved row and the modified
    // mark.
    form->addEvent();
    form->prepareShowing();
    EXPECT_EQ(form->model().rowCount(), 1);
    EXPECT_FALSE(form->isModified());

    // Without it the list starts new, asking about changes first.
    prefs.autoloadevents = false;
    dialogAnswers = {[](TEventRec& e) { e.Event = "y"; }};
    form->addEvent();
    sink.clear();
    sink.answers = {MsgButton::No};
    form->prepareShowing();
    EXPECT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(form->model().rowCount(), 0);
    EXPECT_EQ(form->fileName(), QStringLiteral("Untitled"));
}

TEST_F(EventEditor, ColorStripFollowsTheFocus) {
    // Row a's colour is navy and row b has none.
    ASSERT_TRUE(
        form->openFile(writeEvents("c.ev2", {Event("a", "1", "0.0.128"), Event("b", "1", "")})));
    focus(0);
    EXPECT_EQ(form->colorStrip()->text(), QStringLiteral("Event Color"));
    EXPECT_EQ(form->colorStrip()->palette().color(QPalette::Window), QColor(0, 0, 128));
    // On the navy strip the caption is drawn in white. A row with no colour leaves the strip with
    // no text, and so does an emptied list.
    EXPECT_EQ(form->colorStrip()->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    focus(1);
    EXPECT_TRUE(form->colorStrip()->text().isEmpty());
    form->fileNew();
    EXPECT_TRUE(form->colorStrip()->text().isEmpty());
}

// Key events reach the view only once the window is exposed and the view has focus.
TEST_F(EventEditor, KeysRunCommands) {
    ASSERT_TRUE(form->openFile(writeEvents("k.ev2", {Event("a"), Event("b")})));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    focus(0);
    form->view()->setFocus();
    dialogAnswers = {{}};
    // Return opens the edit dialog for the focused row. The queued empty answer cancels it.
    QTest::keyClick(form->view(), Qt::Key_Return);
    EXPECT_EQ(dialogModes, std::vector<EventDialogMode>{EventDialogMode::Edit});
    sink.answers = {MsgButton::Ok};
    // Delete prompts, and Ok removes the focused row "a".
    QTest::keyClick(form->view(), Qt::Key_Delete);
    EXPECT_EQ(Captions(form->model()), QStringList({"b"}));
}

TEST_F(EventEditor, ANewEventHappensOnceOnTheDayShown) {
    // The date given here replaces the defaults for new events: Add offers that day as both start
    // and stop, with no recurrence.
    form->setNewEventDate(EncodeDate(2026, 12, 13));
    TEventRec offered;
    // Copies the record as offered, before the answer changes its caption.
    dialogAnswers = {[&](TEventRec& e) {
        offered = e;
        e.Event = "Dentist";
    }};
    form->addEvent();
    EXPECT_EQ(offered.StartDate, QStringLiteral("2026-12-13"));
    EXPECT_EQ(offered.StopDate, QStringLiteral("2026-12-13"));
    EXPECT_EQ(offered.Recur, QStringLiteral("No"));
    ASSERT_EQ(form->model().rowCount(), 1);
    EXPECT_EQ(form->model().row(0).StopDate, QStringLiteral("2026-12-13"));
}

TEST_F(EventEditor, ImportOffersBothKindsAndExportHasItsOwnKey) {
    // The import button's menu holds both import actions, CSV first.
    auto* import = form->findChild<QToolButton*>("ImportBtn");
    ASSERT_NE(import, nullptr);
    ASSERT_NE(import->menu(), nullptr);
    QStringList offered;
    for (QAction* a : import->menu()->actions()) offered << a->text();
    EXPECT_EQ(offered, QStringList({"Outlook CSV file...", "&iCalendar file..."}));
    // Alt+F, X is Exit alone.
    QStringList file;
    // The first action of the menu bar opens the File menu. Separators are skipped because they
    // have no text.
    for (QAction* a : form->menus()->actions().first()->menu()->actions())
        if (!a->isSeparator()) file << a->text();
    EXPECT_TRUE(file.contains("Ex&port"));
    // The pattern matches an "&" before x or X. Only Exit may use that key, so "Ex&port" is
    // allowed through its "&p".
    EXPECT_EQ(file.filter(QRegularExpression("&[xX]")), QStringList{"E&xit"});
}

TEST_F(EventEditor, EditUndoAndRedoRunBackToTheSavedState) {
    const QString path = writeEvents("u.ev2", {Event("b"), Event("d")});
    ASSERT_TRUE(form->openFile(path));
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QAction* undo = form->findChild<QAction*>("actionUndo");
    QAction* redo = form->findChild<QAction*>("actionRedo");
    ASSERT_NE(undo, nullptr);
    ASSERT_NE(redo, nullptr);
    // A freshly opened file has no history, so Undo starts disabled.
    EXPECT_FALSE(undo->isEnabled());

    dialogAnswers = {[](TEventRec& e) { e.Event = "c"; }};
    form->addEvent();
    focus(0);
    dialogAnswers = {[](TEventRec& e) { e.Event = "e"; }};
    // After Add and Edit, the Undo text names the most recent command.
    form->editEvent();  // "b" becomes "e" and sorts to the end
    EXPECT_EQ(Captions(form->model()), QStringList({"c", "d", "e"}));
    EXPECT_EQ(form->windowTitle(), "Events Editor - u.ev2 *");
    EXPECT_EQ(undo->text(), "&Undo Edit event");

    // Ctrl+Z twice: back to the file as saved, and the mark goes.
    form->view()->setFocus();
    // Ctrl+Z is sent to the window while the view has focus.
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Captions(form->model()), QStringList({"b", "c", "d"}));
    QTest::keyClick(form.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Captions(form->model()), QStringList({"b", "d"}));
    // After two undos the list matches the file as saved, so the mark and the title's " *" go
    // away.
    EXPECT_FALSE(form->isModified());
    EXPECT_EQ(form->windowTitle(), "Events Editor - u.ev2");

    // Redo (Ctrl+Y) brings both back; a save makes that the saved state.
    QTest::keyClick(form.get(), Qt::Key_Y, Qt::ControlModifier);
    redo->trigger();
    EXPECT_EQ(Captions(form->model()), QStringList({"c", "d", "e"}));
    EXPECT_TRUE(form->fileSave());
    EXPECT_FALSE(form->isModified());
    undo->trigger();
    EXPECT_TRUE(form->isModified());

    // Opening another file starts a new history.
    ASSERT_TRUE(form->openFile(writeEvents("v.ev2", {Event("x")})));
    // Opening another file empties the history, so both actions are disabled again.
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
}

// ---------------------------------------------------------------------------
// The event dialog.

class EventDialogTest : public ::testing::Test {
  protected:
    // The date 2024-05-01 (a Wednesday) is what ShowsTheNextDates counts from.
    EventDialogTest()
        : context{sink, dialogs, settings, astronomy, 0, EncodeDate(2024, 5, 1), {}} {}

    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    MainWindowSettings settings;
    AstronomyCache astronomy;
    EventDialogContext context;
};

TEST_F(EventDialogTest, AddStartsWithTheDefaults) {
    EventDialog form(context, EventDialogMode::Add);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Add Event"));
    TEventRec expected = NewEvent();
    // Add shows exactly NewEvent's record. With those defaults the start time, every and interval
    // controls are disabled, and the caption has the focus.
    EXPECT_EQ(form.event(), expected);
    EXPECT_FALSE(form.startTime()->isEnabled());
    EXPECT_FALSE(form.every()->isEnabled());
    EXPECT_FALSE(form.interval()->isEnabled());
    EXPECT_EQ(form.focusWidget(), form.caption());
}

TEST_F(EventDialogTest, ColoursAreStoredAsEventFilesWriteThemOrRefused) {
    struct Case {
        const char* typed;
        const char* stored;  // null: refused
    };
    // The typed text is checked on accept. "#a01e1e" becomes 160.30.30 (a0 = 160, 1e = 30) and
    // "DarkGreen" becomes 0.100.0. An unknown name, or a part above 255, is refused.
    const Case cases[] = {{"", ""},
                          {"255.0.0", "255.0.0"},
                          {"#a01e1e", "160.30.30"},
                          {"DarkGreen", "0.100.0"},
                          {"bogus", nullptr},
                          {"300.0.0", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        sink.clear();
        EventDialog form(context, EventDialogMode::Add);
        // A caption is set so that only the colour can make accept fail.
        form.caption()->setText("Party");
        auto* colour = form.findChild<QLineEdit*>("EventColor");
        colour->setText(c.typed);
        form.show();
        form.accept();
        if (c.stored) {
            EXPECT_EQ(form.result(), QDialog::Accepted);
            EXPECT_EQ(form.event().Color, c.stored);
            EXPECT_TRUE(sink.messages.empty());
        } else {
            // A refused colour keeps the dialog open, and the message quotes the text as typed.
            EXPECT_TRUE(form.isVisible());
            EXPECT_EQ(sink.texts().value(0), QStringLiteral("Color: \"%1\" is no colour. Write it "
                                                            "as red.green.blue (0 to 255 each), as "
                                                            "#rrggbb or as a colour name.")
                                                 .arg(c.typed));
        }
    }
}

// Through the real dialog: Add shows the new event it is given (its dates
// the day the main window shows), not the dialog's own defaults.
TEST_F(EventDialogTest, AddShowsTheNewEventsDates) {
    TEventRec event = NewEvent();
    event.StartDate = event.StopDate = "2026-12-13";
    bool shown = false;
    // Runs once the modal dialog opens and stands in for the user.
    test::WhenModalOpen<EventDialog>([&](EventDialog& form) {
        shown = true;
        EXPECT_EQ(form.event().StartDate, "2026-12-13");
        EXPECT_EQ(form.event().StopDate, "2026-12-13");
        EXPECT_EQ(form.focusWidget(), form.caption());
        form.caption()->setText("Piano lesson");
        form.accept();
    });
    // EditEvent returns true on accept and writes the result back into event. The dates passed in
    // are shown and kept.
    ASSERT_TRUE(EditEvent(context, EventDialogMode::Add, event, 0, nullptr));
    EXPECT_TRUE(shown);
    EXPECT_EQ(event.Event, "Piano lesson");
    EXPECT_EQ(event.StartDate, "2026-12-13");
    EXPECT_EQ(event.StopDate, "2026-12-13");
    EXPECT_EQ(event.Recur, "No");
}

TEST_F(EventDialogTest, DependencyRules) {
    EventDialog form(context, EventDialogMode::Add);
    // Making the event timed enables the start time and fills both times with "12:00am". Setting
    // it back to untimed clears them.
    form.timed()->setCurrentText("Yes");
    EXPECT_TRUE(form.startTime()->isEnabled());
    EXPECT_EQ(form.event().StartTime, QStringLiteral("12:00am"));
    EXPECT_EQ(form.event().StopTime, QStringLiteral("12:00am"));
    form.timed()->setCurrentText("No");
    EXPECT_EQ(form.event().StartTime, QString());

    // Recurring fills in a yearly rule: every 1, January, day 1, offset 0.
    form.recur()->setCurrentText("Yes");
    TEventRec e = form.event();
    EXPECT_EQ(e.Every, QStringLiteral("1"));
    EXPECT_EQ(e.Interval, QStringLiteral("Year"));
    EXPECT_EQ(e.Month, QStringLiteral("January"));
    EXPECT_EQ(e.Day, QStringLiteral("1"));
    EXPECT_EQ(e.Offset, QStringLiteral("0"));

    const struct {
        const char* interval;
        bool day, month, offset;
        const char* dayText;
    } cases[] = {
        {"Easter", false, false, true, ""},   {"Day", false, false, false, ""},
        {"Week", true, false, false, "Sun "}, {"Month", true, false, true, "1"},
        {"Year", true, true, true, "1"},      {"Full Moon", false, false, true, ""},
    };
    // Changing the interval enables the controls it uses and resets the day text: "Sun " for Week,
    // "1" for Month and Year, empty otherwise. Offset is "0" where it is enabled and empty where
    // it is not. The day toggle shows only for Week.
    for (const auto& c : cases) {
        ASSERT_NE(form.interval()->findText(c.interval), -1) << c.interval;
        form.interval()->setCurrentText(c.interval);
        e = form.event();
        EXPECT_EQ(form.controlOfColumn(12)->isEnabled(), c.day) << c.interval;
        EXPECT_EQ(form.month()->isEnabled(), c.month) << c.interval;
        EXPECT_EQ(form.offset()->isEnabled(), c.offset) << c.interval;
        EXPECT_EQ(e.Day, QString::fromLatin1(c.dayText)) << c.interval;
        EXPECT_EQ(e.Offset, c.offset ? QStringLiteral("0") : QString()) << c.interval;
        EXPECT_EQ(form.dayToggle()->isVisibleTo(&form), QString(c.interval) == "Week")
            << c.interval;
    }

    // Turning recurrence off clears every, interval, day and offset.
    form.recur()->setCurrentText("No");
    e = form.event();
    EXPECT_EQ(e.Every, QString());
    EXPECT_EQ(e.Interval, QString());
    EXPECT_EQ(e.Day, QString());
    EXPECT_EQ(e.Offset, QString());
}

TEST_F(EventDialogTest, WeekdayListBuildsTheDayText) {
    EventDialog form(context, EventDialogMode::Add);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.recur()->setCurrentText("Yes");
    form.interval()->setCurrentText("Week");
    // Opens the weekday list. Its items start at Sunday (item 0), so item 3 is Wednesday.
    form.dayToggle()->click();
    EXPECT_TRUE(form.weekdays()->isVisible());
    form.weekdays()->item(3)->setCheckState(Qt::Checked);
    // Ticked days are written in list order, each followed by a space.
    EXPECT_EQ(form.dayText()->text(), QStringLiteral("Sun Wed "));
    form.weekdays()->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(form.event().Day, QStringLiteral("Wed "));
    // Typing in the Day box opens the list instead.
    form.dayToggle()->click();
    EXPECT_FALSE(form.weekdays()->isVisible());
    // The typed "x" leaves the day text alone; it opens the list and checks the toggle instead.
    QTest::keyClicks(form.dayText(), "x");
    EXPECT_EQ(form.dayText()->text(), QStringLiteral("Wed "));
    EXPECT_TRUE(form.weekdays()->isVisible());
    EXPECT_TRUE(form.dayToggle()->isChecked());

    // A weekly event with no day ticked is refused.
    form.weekdays()->item(3)->setCheckState(Qt::Unchecked);
    form.caption()->setText("Gym");
    // With no day ticked for a weekly event, accept is refused and the dialog stays open as
    // Rejected.
    form.accept();
    EXPECT_EQ(sink.texts(),
              QStringList({"You must select at least one day when using the week interval"}));
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_TRUE(form.isVisible());
}

// Fills every field, so a round trip through the dialog compares whole records. Each case varies
// only the interval, day, month and offset.
TEventRec Recurring(const char* interval, const char* day, const char* month, const char* offset) {
    TEventRec e = NewEvent();
    e.Event = "Rule";
    e.Color = "0.128.0";
    e.Priority = "3";
    e.StartDate = "2020-01-01";
    e.StopDate = "2030-12-31";
    e.Recur = "Yes";
    e.Every = "2";
    e.Interval = interval;
    e.Day = day;
    e.Month = month;
    e.Offset = offset;
    e.Image = "/pictures/cake.png";
    return e;
}

TEST_F(EventDialogTest, EditShowsAndGivesBackEveryKindOfEvent) {
    TEventRec timed = NewEvent();
    timed.Event = "Dentist";
    timed.Timed = "Yes";
    timed.StartDate = "2024-05-02";
    timed.StopDate = "2024-05-02";
    timed.StartTime = "09:15am";
    timed.StopTime = "10:00pm";
    const TEventRec cases[] = {
        timed,
        Recurring("Year", "Last Friday", "November", "-3"),
        Recurring("Year", "2nd Monday", "May", "0"),
        Recurring("Month", "Last Day", "", "1"),
        Recurring("Week", "Mon Wed Sat ", "", ""),
        Recurring("Day", "", "", ""),
        Recurring("Easter", "", "", "-2"),
        Recurring("Dec Solstice", "", "", "0"),
    };
    // For every kind of event (timed, yearly by date or by weekday, monthly last day, weekly,
    // daily, Easter, solstice), fill followed by event() has to give back the same record.
    for (const TEventRec& e : cases) {
        EventDialog form(context, EventDialogMode::Edit);
        form.fill(e, 0);
        EXPECT_EQ(form.event(), e) << e.Interval.toStdString();
    }
}

TEST_F(EventDialogTest, StoredTextsOutsideTheListsShowNoSelection) {
    TEventRec e = NewEvent();
    e.Event = "Odd";
    e.Priority = "7";
    EventDialog form(context, EventDialogMode::Edit);
    // "7" is not one of the priority choices, so nothing is selected and event() gives back an
    // empty priority.
    form.fill(e, 2);
    EXPECT_EQ(form.priority()->currentIndex(), -1);
    EXPECT_EQ(form.event().Priority, QString());
}

TEST_F(EventDialogTest, EditFocusesTheColumnsControl) {
    const struct {
        int column;
        const char* expected;
    } cases[] = {{0, "EventName"}, {10, "Interval"}, {5, "OkBtn"}, {13, "Offset"}, {9, "Every"}};
    TEventRec e = Recurring("Year", "1", "May", "0");
    TEventRec plain = NewEvent();
    plain.Event = "Plain";
    // The column passed to fill chooses the control that gets focus; column 5 gives it to the Ok
    // button.
    for (const auto& c : cases) {
        EventDialog form(context, EventDialogMode::Edit);
        form.fill(e, c.column);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_NE(form.focusWidget(), nullptr);
        EXPECT_EQ(form.focusWidget()->objectName(), QString::fromLatin1(c.expected)) << c.column;
    }
    // A disabled control is not focused: the Ok button keeps it.
    EventDialog form(context, EventDialogMode::Edit);
    // The plain event does not recur, so column 10's interval control is disabled and the focus
    // goes to Ok.
    form.fill(plain, 10);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.focusWidget(), form.okButton());
}

TEST_F(EventDialogTest, OkChecksTheEvent) {
    EventDialog form(context, EventDialogMode::Add);
    form.show();
    // With neither caption nor image set, accept is refused.
    form.accept();
    EXPECT_EQ(sink.texts(),
              QStringList({"You must specify an event caption when no image is specified"}));
    EXPECT_TRUE(form.isVisible());
    sink.clear();
    form.caption()->setText("Trip");
    // 2023 is not a leap year, so February 29 is refused while February 28 is accepted.
    form.startDate()->setText("2023-02-29");
    form.accept();
    EXPECT_EQ(sink.texts(), QStringList({"Start Date is invalid"}));
    sink.clear();
    form.startDate()->setText("2023-02-28");
    form.accept();
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(EventDialogTest, TimeBoxesGetTheirHalfOfTheDay) {
    EventDialog form(context, EventDialogMode::Add);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.timed()->setCurrentText("Yes");
    form.startTime()->setFocus();
    form.startTime()->selectAll();
    // "0230P" becomes "02:30pm". The half of the day is stored in lower case.
    QTest::keyClicks(form.startTime(), "0230P");
    EXPECT_EQ(form.event().StartTime, QStringLiteral("02:30pm"));  // made lower case
    // An unknown half letter becomes "am" once focus leaves the box.
    form.startTime()->setText("02:30xm");
    form.caption()->setFocus();
    EXPECT_EQ(form.event().StartTime, QStringLiteral("02:30am"));

    // Typed on a 24-hour clock: written as the file keeps times.
    const struct {
        const char* typed;
        const char* kept;
    } times[] = {
        {"1700", "05:00pm"}, {"0030", "12:30am"}, {"1200", "12:00pm"}, {"0915", "09:15am"}};
    for (const auto& t : times) {
        form.stopTime()->setFocus();
        form.stopTime()->selectAll();
        QTest::keyClicks(form.stopTime(), t.typed);
        form.caption()->setFocus();
        EXPECT_EQ(form.event().StopTime, QString::fromLatin1(t.kept)) << t.typed;
    }
}

TEST_F(EventDialogTest, AnEventMadeToRecurRunsOn) {
    EventDialog form(context, EventDialogMode::Add);
    TEventRec e = NewEvent();
    e.StartDate = e.StopDate = "2026-12-13";
    form.fill(e, 0);
    // Making a one-day event recur moves its stop date to 3999-12-31 and keeps its start date.
    form.recur()->setCurrentText("Yes");
    EXPECT_EQ(form.event().StopDate, QStringLiteral("3999-12-31"));
    EXPECT_EQ(form.event().StartDate, QStringLiteral("2026-12-13"));

    // A recurring event whose dates were chosen keeps them when shown.
    e.Recur = "Yes";
    e.Interval = "Year";
    e.Every = "1";
    // The record given to fill already recurs, so its stop date is shown as it is.
    form.fill(e, 0);
    EXPECT_EQ(form.event().StopDate, QStringLiteral("2026-12-13"));
}

TEST_F(EventDialogTest, ShowsTheNextDates) {
    EventDialog form(context, EventDialogMode::Edit);
    TEventRec e = Recurring("Week", "Mon Fri ", "", "");
    e.Every = "1";
    form.fill(e, 0);
    // From Wednesday 2024-05-01 on.
    EXPECT_EQ(form.nextDates()->text(),
              QStringLiteral("Next dates: Fri 2024-05-03, Mon 2024-05-06, Fri 2024-05-10, "
                             "Mon 2024-05-13, Fri 2024-05-17"));
    // Unticking Monday (item 1) leaves only Fridays, a week apart.
    form.weekdays()->item(1)->setCheckState(Qt::Unchecked);  // Monday off
    EXPECT_TRUE(form.nextDates()->text().startsWith("Next dates: Fri 2024-05-03, Fri 2024-05-10"));
    // Month 13 makes the start date invalid, so no dates are listed.
    form.startDate()->setText("2099-13-01");
    EXPECT_EQ(form.nextDates()->text(),
              QStringLiteral("Next dates: none while the event is incomplete"));
}

TEST_F(EventEditor, ChangesLeftByACrashAreOffered) {
    const QString path = writeEvents("family.ev2", {Event("Zoo")});
    ASSERT_TRUE(form->openFile(path));
    // Twenty edits write the copy (the timer would after 30 s); the window
    // then goes without closing, as when the program is killed.
    for (int i = 0; i < 20; ++i)
        form->list().append({Event(QStringLiteral("New %1").arg(i))}, "Add");
    // makeForm destroys the editor without close() being called. The new editor starts empty.
    makeForm();
    EXPECT_EQ(form->list().count(), 0);

    // Yes brings back the copy, and the prompt names the file.
    sink.answers = {MsgButton::Yes};
    ASSERT_TRUE(form->offerRecovery());
    EXPECT_TRUE(sink.texts().value(0).startsWith("Recover unsaved changes to family.ev2 from "))
        << sink.texts().join("|").toStdString();
    // The next showing keeps the recovered list, unsaved, under its own name.
    form->prepareShowing();
    // The recovered list has the 1 saved event plus the 20 appended ones. It is unsaved and keeps
    // its file's name, while the file on disk still holds one event.
    EXPECT_EQ(form->list().count(), 21);
    EXPECT_TRUE(form->isModified());
    EXPECT_EQ(form->fileName(), path);
    EXPECT_EQ(form->windowTitle(), "Events Editor - family.ev2 *");
    std::vector<TEventRec> onDisk;
    ASSERT_EQ(ReadEventFile(path, onDisk), EventFileStatus::Ok);
    EXPECT_EQ(onDisk.size(), 1u);

    // Saved, nothing is left to offer.
    ASSERT_TRUE(form->fileSave());
    makeForm();
    sink.clear();
    EXPECT_FALSE(form->offerRecovery());
    EXPECT_TRUE(sink.messages.empty());

    // No drops the copy for good.
    ASSERT_TRUE(form->openFile(path));
    // The file, now 21 events, is reopened and 20 rows are removed, so there is a copy to offer
    // again.
    for (int i = 0; i < 20; ++i) form->list().remove(0, "Delete");
    makeForm();
    sink.answers = {MsgButton::No};
    EXPECT_FALSE(form->offerRecovery());
    EXPECT_EQ(sink.messages.size(), 1u);
    makeForm();
    // After No the copy is gone: the next editor shows no prompt, and the message count stays at
    // 1.
    EXPECT_FALSE(form->offerRecovery());
    EXPECT_EQ(sink.messages.size(), 1u);
}

TEST_F(EventEditor, ControlsCarryNames) {
    ASSERT_TRUE(form->openFile(writeEvents("n.ev2", {Event("a")})));
    form->show();
    int checked = 0;
    // Reports visible controls that lack an object name, and counts how many controls were
    // checked.
    QStringList unnamed = test::UnnamedControls(form.get(), checked);
    EXPECT_GT(checked, 7);  // the tool bar and the list
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();

    // The dialog in both shapes of its Day control.
    TEventRec weekly = Event("w");
    weekly.Recur = "Yes";
    weekly.Every = "1";
    weekly.Interval = "Week";
    weekly.Day = "Mon ";
    // The plain and the weekly event show different Day controls, so both are checked.
    for (const TEventRec& e : {Event("plain"), weekly}) {
        AstronomyCache astronomy;
        EventDialogContext context{sink, dialogs, settings, astronomy, 0, Today(), {}};
        EventDialog dialog(context, EventDialogMode::Edit);
        dialog.fill(e, 0);
        dialog.show();
        unnamed = test::UnnamedControls(&dialog, checked);
        EXPECT_GT(checked, 15) << e.Interval.toStdString();
        EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
    }
}

TEST_F(EventDialogTest, TabGoesDownEachColumn) {
    EventDialog form(context, EventDialogMode::Edit);
    TEventRec e = Recurring("Year", "1", "May", "0");
    e.Timed = "Yes";
    e.StartTime = e.StopTime = "10:00am";
    form.fill(e, 0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QStringList order;
    // Follows Tab from the focused control and records each name. The first 21 are compared.
    for (int i = 0; i < 24 && order.size() < 24; ++i) {
        order << form.focusWidget()->objectName();
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    }
    // Each "<" button comes right after its box.
    EXPECT_EQ(order.mid(0, 21),
              QStringList({"EventName", "EventColor", "ColorBtn",  "EventPriority", "TimedEvent",
                           "StartDate", "TodayBtn",   "StartTime", "StopDate",      "StartDateBtn",
                           "StopTime",  "RecurEvent", "Every",     "Interval",      "EventMonth",
                           "EventDay",  "Offset",     "ImageFile", "ImageBtn",      "OkBtn",
                           "CancelBtn"}))
        << order.join(' ').toStdString();
}

TEST_F(EventDialogTest, ButtonsFillFields) {
    EventDialog form(context, EventDialogMode::Add);
    dialogs.colors = {QColor(0, 0, 255)};
    // The colour button takes the queued colour and writes it as "0.0.255".
    test::ClickButton(&form, "ColorBtn");
    EXPECT_EQ(form.color()->text(), QStringLiteral("0.0.255"));
    form.startDate()->setText("2024-02-03");
    // The start-date button copies the start date into the stop date, and Today sets the start
    // date to today.
    test::ClickButton(&form, "StartDateBtn");
    EXPECT_EQ(form.event().StopDate, QStringLiteral("2024-02-03"));
    test::ClickButton(&form, "TodayBtn");
    EXPECT_EQ(form.event().StartDate, StoredDateText(Today()));
    settings.lastImageDir = "/pictures/";
    dialogs.files = {"/pictures/new/cake.png"};
    // The image button takes the queued path and moves lastImageDir to that file's folder.
    test::ClickButton(&form, "ImageBtn");
    EXPECT_EQ(form.image()->text(), QStringLiteral("/pictures/new/cake.png"));
    EXPECT_EQ(settings.lastImageDir, QStringLiteral("/pictures/new/"));
}

}  // namespace
}  // namespace dw
