/*
 * Drives the main window and the whole desktop program through Google Test, using real widgets and
 * then reading back captions, session state, files on disk and settings. The Window fixture builds
 * a shown MainWindow over a temporary Documents folder. Its RecordingMessageSink replies to
 * questions with queued answers, taken in order. Its ScriptedDialogs replies to file dialogs with
 * queued paths. A counter goes up each time the window asks for its settings to be written.
 * Preview pages are drawn as queued work, so tests call Settle before they read page images or
 * render counts. The Program fixture starts whole DesktopProgram instances over one temporary
 * folder, so settings, locks and recovery copies carry over from one start to the next within a
 * test.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QUndoStack>
#include <QWheelEvent>

#include "ProgramTesting.h"
#include "ScriptedDialogs.h"
#include "TestSupport.h"
#include "WidgetTesting.h"
#include "core/MessageSink.h"
#include "document/ItemParameters.h"
#include "events/Occurrences.h"
#include "output/PageContext.h"
#include "output/PreviewSnapshot.h"
#include "print/QtPrinter.h"
#include "ui/app/DesktopProgram.h"
#include "ui/common/CommonDialogs.h"
#include "ui/editor/CalendarTreeModel.h"
#include "ui/editor/EditorPage.h"
#include "ui/editor/OptionsPage.h"
#include "ui/events/EventsEditor.h"
#include "ui/mainwindow/DateBar.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/OutputCommands.h"
#include "ui/mainwindow/PreviewArea.h"
#include "ui/mainwindow/PreviewDrawer.h"

namespace dw {
namespace {

// %1 takes the calendar's shown name, for example Untitled. The text, carriage returns included,
// must match exactly what the sink records.
const QString kDiscardQuestion =
    QStringLiteral("The contents of %1 have changed.\r\rSave changes?");
const QString kThumbnailQuestion = QStringLiteral(
    "No thumbnail image exists for this calendar. Would you like to create one now?");

// Runs queued work (the preview draws its page once the program is idle).
void Settle() {
    test::SettlePreviews();
}

// A main window over a temporary Documents folder, with recorded messages,
// scripted dialogs and a PDF printer, as the program makes it.
class Window : public ::testing::Test {
  protected:
    // An ASSERT failing here ends SetUp early, and gtest then skips the test body.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters: folder paths the window stores are compared as strings
        // ending in a slash.
        documents = dir.path() + QStringLiteral("/Documents/");
        QDir().mkpath(documents);
        prefs = AppSettings::defaults();
        ApplyFolderDefaults(prefs, settings, documents);
        // The store sits in the temporary folder in INI form, so OpenRecentOffersTheLastCalendars
        // can reopen it with a second QSettings and read what was written.
        store = std::make_unique<QSettings>(dir.filePath("store.conf"), QSettings::IniFormat);
        // The lambda counts every settings write the window asks for; the close tests compare this
        // count before and after a close.
        MainWindowContext context{
            prefs, settings, names, sink, dialogs, [this] { ++settingsWritten; }, documents};
        // The store is set on the context before the context is moved into the window.
        context.store = store.get();
        // The printer writes PDF files, so printer geometry and the status text are the same on
        // any test machine.
        window = std::make_unique<MainWindow>(std::move(context), QtPrinter::pdfFile(QString()));
        window->show();
        // An empty path starts the window with no calendar, so each test begins at the caption
        // ending "Untitled".
        window->openAtStart(QString());
        Settle();
        // Messages from start-up are dropped, so each test sees only the messages it causes.
        sink.clear();
    }

    // An edit through the window's edit layer.
    void edit() {
        // Inserts one Text item at index 0 of the Script section under the undo text "Add Text".
        // This marks the session modified and pushes one command, so Script then has one child,
        // which ConfirmDiscardAnswers counts.
        DocNode* script = FindSection(window->session().document, kScriptSection);
        window->editor().insertItem(
            *script, 0, QStringLiteral("Text"),
            {{false, ParamKind::Text, QStringLiteral("Caption"), QStringLiteral("Hello")}},
            QStringLiteral("Add Text"));
    }
    QString caption() const { return window->windowTitle(); }
    // Paths built here sit in the temporary folder itself, next to Documents rather than inside
    // it.
    QString file(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    QString documents;
    AppSettings prefs;
    MainWindowSettings settings;
    NameTables names;
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    // Raised by the settings-write callback; only the close tests read it.
    int settingsWritten = 0;
    std::unique_ptr<QSettings> store;
    // Declared last, so it is destroyed first, before the store, dialogs and sink it was handed.
    std::unique_ptr<MainWindow> window;
};

TEST_F(Window, CaptionFollowsPathAndMark) {
    // A fresh window shows the program name, its version and "Untitled" with no change mark.
    EXPECT_EQ(caption(), "Datewright 2.31 - Untitled");
    edit();
    EXPECT_EQ(caption(), "Datewright 2.31 - Untitled *");
    // Undoing the only edit returns the stack to its clean state, which removes the " *" mark. The
    // redo puts the change back so the Save as below has something to save.
    window->editor().undoStack().undo();
    EXPECT_EQ(caption(), "Datewright 2.31 - Untitled");
    window->editor().undoStack().redo();

    dialogs.files.push_back(file("cal.dw2"));
    // Answers are used in order; this one No answers the thumbnail question that a save as asks.
    sink.answers = {MsgButton::No};  // no thumbnail
    ASSERT_TRUE(window->fileSaveAs());
    EXPECT_EQ(caption(), "Datewright 2.31 - cal.dw2");
    EXPECT_EQ(window->calendarPath(), file("cal.dw2"));
    // The folder of the saved file is remembered with a trailing slash, as the next save dialog's
    // start.
    EXPECT_EQ(settings.lastCalendarDir, dir.path() + "/");
    // The save dialog was asked as the program asks it.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Save Calendar File");
    EXPECT_EQ(dialogs.asked[0].filter, "Datewright files (*.dw2)|*.dw2|All files (*.*)|*.*");
    EXPECT_EQ(dialogs.asked[0].defaultSuffix, "dw2");
    // With nothing saved yet, the dialog starts at the name Untitled.
    EXPECT_TRUE(dialogs.asked[0].start.endsWith("/Untitled"));
}

TEST_F(Window, ConfirmDiscardAnswers) {
    edit();
    // Cancel keeps the calendar and its mark.
    sink.answers = {MsgButton::Cancel};
    // fileNew asks the discard question first; Cancel stops it before anything changes.
    window->fileNew();
    EXPECT_TRUE(window->session().modified);
    EXPECT_TRUE(caption().endsWith(" *"));
    ASSERT_EQ(sink.texts(), QStringList{kDiscardQuestion.arg("Untitled")});

    // Yes with a cancelled Save as keeps it too.
    sink.clear();
    // No path is queued in dialogs here, so the Save as that Yes opens gets no file, and the new
    // calendar does not come.
    sink.answers = {MsgButton::Yes};
    window->fileNew();
    EXPECT_TRUE(window->session().modified);
    // The Text item from edit is still in Script: the calendar was kept.
    EXPECT_EQ(FindSection(window->session().document, kScriptSection)->childCount(), 1);

    // Yes with a file saves, then the new calendar comes.
    sink.clear();
    // Yes answers the discard question and No answers the thumbnail question that the save then
    // asks.
    sink.answers = {MsgButton::Yes, MsgButton::No};
    dialogs.files.push_back(file("kept.dw2"));
    window->fileNew();
    EXPECT_TRUE(QFile::exists(file("kept.dw2")));
    EXPECT_FALSE(window->session().modified);
    // The new calendar replaces the saved one, so the caption goes back to Untitled.
    EXPECT_EQ(caption(), "Datewright 2.31 - Untitled");

    // No drops the changes.
    edit();
    sink.clear();
    sink.answers = {MsgButton::No};
    window->fileNew();
    EXPECT_FALSE(window->session().modified);
    EXPECT_EQ(FindSection(window->session().document, kScriptSection)->childCount(), 0);
    // A new calendar also empties the undo history, so the dropped edit cannot come back through
    // Undo.
    EXPECT_EQ(window->editor().undoStack().count(), 0);
}

TEST_F(Window, SaveAsOffersAThumbnail) {
    edit();
    dialogs.files.push_back(file("a.dw2"));
    // Yes to the thumbnail question writes a .dwtn file beside the calendar, with the same base
    // name.
    sink.answers = {MsgButton::Yes};
    ASSERT_TRUE(window->fileSaveAs());
    EXPECT_TRUE(QFile::exists(file("a.dwtn")));
    // The question, and the confirmation in the status bar, not in a box.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(sink.messages[0].text, kThumbnailQuestion);
    EXPECT_EQ(window->statusBar()->currentMessage(), "Thumbnail image saved to " + file("a.dwtn"));

    // Once a thumbnail exists, no question.
    sink.clear();
    // Saving to a.dw2 again finds a.dwtn already there, so no answer is queued and none is needed.
    dialogs.files.push_back(file("a.dw2"));
    ASSERT_TRUE(window->fileSaveAs());
    EXPECT_FALSE(sink.texts().contains(kThumbnailQuestion));

    // No makes none.
    sink.clear();
    dialogs.files.push_back(file("b.dw2"));
    sink.answers = {MsgButton::No};
    ASSERT_TRUE(window->fileSaveAs());
    EXPECT_FALSE(QFile::exists(file("b.dwtn")));

    // A failed save keeps path and mark.
    edit();
    sink.clear();
    // The folder "missing" does not exist, so the file cannot be created and the save fails.
    dialogs.files.push_back(file("missing/c.dw2"));
    EXPECT_FALSE(window->fileSaveAs());
    // The path stays b.dw2, the last successful save, not the failed target.
    EXPECT_EQ(window->calendarPath(), file("b.dw2"));
    EXPECT_TRUE(window->session().modified);
    // The box says what the program says, the reason below it.
    ASSERT_EQ(sink.messages.size(), 1u);
    // section('\r', 0, 0) keeps the text before the first carriage return, the program's own line;
    // the system's reason follows it.
    EXPECT_EQ(sink.messages[0].text.section('\r', 0, 0), "Error creating " + file("missing/c.dw2"));
}

TEST_F(Window, EveryCloseRequestWritesTheSettings) {
    edit();
    // Cancel to the discard question refuses the close.
    sink.answers = {MsgButton::Cancel};
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    // The settings are written even though the close was refused.
    EXPECT_EQ(settingsWritten, 1);
    // An unsaved calendar is remembered by its shown name, Untitled.
    EXPECT_EQ(settings.lastCalendar, "Untitled");

    // No drops the changes, the close goes ahead and the settings are written a second time.
    sink.answers = {MsgButton::No};
    EXPECT_TRUE(window->close());
    EXPECT_EQ(settingsWritten, 2);
}

TEST_F(Window, DateBarSteps) {
    DateBar* bar = window->findChild<DateBar*>();
    // Each case sets a date, clicks one spin button and expects a new date.
    const struct {
        const char* name;
        int y, m, d;
        const char* button;  // the spin button's accessible name
        int ey, em, ed;
    } cases[] = {
        {"year end", 2005, 12, 31, "Next day", 2006, 1, 1},
        {"leap day back", 2004, 3, 1, "Previous day", 2004, 2, 29},
        {"month back into the old year", 2004, 1, 15, "Previous month", 2003, 12, 15},
        {"month on keeps the day in range", 2023, 1, 31, "Next month", 2023, 2, 28},
        {"last date", 3999, 12, 31, "Next day", 3999, 12, 31},
        {"last year", 3999, 6, 1, "Next year", 3999, 6, 1},
        {"first date", 1600, 1, 1, "Previous day", 1600, 1, 1},
        {"first month", 1600, 1, 20, "Previous month", 1600, 1, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->dateControls().setDate(c.y, c.m, c.d);
        // findChild matches on objectName, so the button's object name must equal the case's text.
        auto* button = bar->findChild<QToolButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        button->click();
        const CurrentDate& now = window->dateControls().current();
        EXPECT_EQ(now.year, c.ey);
        EXPECT_EQ(now.month, c.em);
        EXPECT_EQ(now.day, c.ed);
        // The lists show the date.
        EXPECT_EQ(bar->yearBox()->currentText(), QString::number(c.ey));
        // The month list starts at index 0 for January, hence month minus one.
        EXPECT_EQ(bar->monthBox()->currentIndex(), c.em - 1);
        EXPECT_EQ(bar->dayBox()->currentText(), QString::number(c.ed));
        // The day list holds exactly the days of the shown month, for example 29 entries for
        // February 2004.
        EXPECT_EQ(bar->dayBox()->count(), DaysInMonth(c.em, c.ey));
    }
}

TEST_F(Window, ChoosingFebruaryWith31Selected) {
    DateBar* bar = window->findChild<DateBar*>();
    for (const int year : {2023, 2024}) {
        SCOPED_TRACE(year);
        window->dateControls().setDate(year, 1, 31);
        // Emitting activated(1) acts as a user's pick of February; setCurrentIndex alone would not
        // emit activated.
        Q_EMIT bar->monthBox()->activated(1);
        // From 31 January the day clamps to the end of February: 28 in 2023, 29 in the leap year
        // 2024.
        EXPECT_EQ(window->dateControls().current().day, year == 2024 ? 29 : 28);
        EXPECT_EQ(bar->dayBox()->count(), year == 2024 ? 29 : 28);
        // The clamped day is the last entry in the day list.
        EXPECT_EQ(bar->dayBox()->currentIndex(), bar->dayBox()->count() - 1);
    }
    // The year list starts at 1600, the first date in DateBarSteps, so index 400 is the year 2000.
    Q_EMIT bar->yearBox()->activated(2000 - 1600);
    EXPECT_EQ(window->dateControls().current().year, 2000);
}

TEST_F(Window, DateChangeRedrawsThePage) {
    // renderCount counts pages the preview has drawn, so each step is measured against the count
    // before it.
    const int before = window->preview()->renderCount();
    window->dateControls().nextDay();
    Settle();
    EXPECT_EQ(window->preview()->renderCount(), before + 1);
    // Nothing changed: nothing drawn.
    window->preview()->update();
    Settle();
    EXPECT_EQ(window->preview()->renderCount(), before + 1);
}

// A date step draws the page again without decoding its unchanged picture;
// a picture another program replaced between two steps is read and drawn
// anew.
TEST_F(Window, DateStepsDecodeOnlyChangedPictures) {
    // A small solid red picture; its colour lets the test tell the two versions apart at the
    // page's middle.
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(qRgb(200, 0, 0));
    const QString photo = file("photo.jpg");
    ASSERT_TRUE(picture.save(photo, "JPEG", 95));
    // One enabled Image item at the top left, 100 by 100 and stretched; %1 receives the picture's
    // path.
    const QString calendar = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<Datewright><Version>2.00</Version><Defaults></Defaults>"
        "<Variables></Variables><Script><Image><File>%1</File><Fade>0</Fade><Gray>No</Gray>"
        "<Left>0</Left><Top>0</Top><Origin>Top Left</Origin><Width>100</Width>"
        "<Height>100</Height><Stretch>Yes</Stretch><FrameWidth>0</FrameWidth><FrameColor>"
        "</FrameColor><ShadowColor></ShadowColor><Enabled>Yes</Enabled><Label></Label>"
        "<Remark></Remark></Image></Script></Datewright>\n");
    ASSERT_TRUE(test::writeBytes(file("photo.dw2"), calendar.arg(photo).toUtf8()));
    ASSERT_TRUE(window->loadCalendar(file("photo.dw2")));
    Settle();
    ASSERT_TRUE(sink.messages.empty()) << sink.texts().join("\n").toStdString();
    const QImage& page = window->preview()->pageImage();
    ASSERT_FALSE(page.isNull());
    const QPoint middle(page.width() / 2, page.height() / 2);
    // The stretched picture covers the middle of the page, so red there shows the picture was
    // drawn.
    EXPECT_GT(qRed(page.pixel(middle)), 150);
    EXPECT_EQ(window->previewDrawer()->pictures().decodeCount(), 1);

    const int drawn = window->preview()->renderCount();
    window->dateControls().nextDay();
    Settle();
    EXPECT_EQ(window->preview()->renderCount(), drawn + 1);
    // The second page is drawn, but the unchanged file is not decoded again: the count stays at 1.
    EXPECT_EQ(window->previewDrawer()->pictures().decodeCount(), 1);

    // The blue version is encoded in memory first, so the file is swapped in one step by
    // replaceFile.
    picture.fill(qRgb(0, 0, 200));
    QByteArray blue;
    {
        QBuffer buffer(&blue);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "JPEG", 95));
    }
    ASSERT_TRUE(test::replaceFile(photo, blue));
    window->dateControls().nextDay();
    Settle();
    EXPECT_EQ(window->preview()->renderCount(), drawn + 2);
    // The changed file is read again, giving a second decode, and the new page shows blue rather
    // than red.
    EXPECT_EQ(window->previewDrawer()->pictures().decodeCount(), 2);
    const QImage& again = window->preview()->pageImage();
    EXPECT_GT(qBlue(again.pixel(middle)), 150);
    EXPECT_LT(qRed(again.pixel(middle)), 60);
}

// The preview's pages are drawn on a thread of their own: the window's
// thread only asks, the newest request wins, and what drawing says is shown
// on the window's thread, once.
TEST_F(Window, PagesAreDrawnOffTheWindowsThreadNewestFirst) {
    // The calendar names a picture that does not exist, so drawing it reports one error through
    // the sink.
    const QString calendar = QStringLiteral(
        "<?xml version=\"1.0\"?>\n<Datewright><Version>2.00</Version><Defaults></Defaults>"
        "<Variables></Variables><Script><Image><File>%1</File><Fade>0</Fade><Gray>No</Gray>"
        "<Left>0</Left><Top>0</Top><Origin>Top Left</Origin><Width>50</Width>"
        "<Height>50</Height><Stretch>Yes</Stretch><FrameWidth>0</FrameWidth><FrameColor>"
        "</FrameColor><ShadowColor></ShadowColor><Enabled>Yes</Enabled><Label></Label>"
        "<Remark></Remark></Image></Script></Datewright>\n");
    ASSERT_TRUE(test::writeBytes(file("gone.dw2"), calendar.arg(file("missing.jpg")).toUtf8()));

    // Messages are shown on the window's thread.
    struct ThreadSink : RecordingMessageSink {
        void error(const QString& text) override {
            threads.push_back(QThread::currentThread());
            RecordingMessageSink::error(text);
        }
        std::vector<QThread*> threads;
    };
    ThreadSink threadSink;
    // A drawer of its own, outside the window, reporting to threadSink rather than to the
    // fixture's sink.
    PreviewDrawer drawer(threadSink);
    std::vector<DrawnPreview> pages;
    QObject::connect(&drawer, &PreviewDrawer::drawn,
                     [&](const DrawnPreview& page) { pages.push_back(page); });
    // The page loads with the fixture's sink, so load messages do not enter threadSink's count.
    PageContext page(sink);
    ASSERT_TRUE(page.load(file("gone.dw2")));
    PreviewBox box;
    box.width = box.height = 200;
    // Three requests in a row: the first is drawn and thrown away, the
    // second never drawn, the third shown.
    for (int day = 1; day <= 3; ++day)
        drawer.request(TakePreviewSnapshot(page, CurrentDate::fromSerial(EncodeDate(2026, 1, day)),
                                           box, RGBColor(255, 255, 255), false));
    // Drawing has started on the drawer's thread by the time request returns.
    EXPECT_TRUE(drawer.busy());
    EXPECT_TRUE(pages.empty());  // nothing shown before the window's thread runs again
    // QTRY_VERIFY_WITH_TIMEOUT processes events while it polls, for up to 30 seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!drawer.busy() && !pages.empty(), 30000);
    Settle();
    ASSERT_EQ(pages.size(), 1u);
    // The page shown carries generation 3, the third request's, and is 200 by 200 as the box
    // asked.
    EXPECT_EQ(pages[0].generation, 3u);
    EXPECT_EQ(pages[0].image.size(), QSize(200, 200));
    // One page was drawn and then thrown away because newer requests had come; the other skipped
    // request was never drawn.
    EXPECT_EQ(drawer.discarded(), 1);
    // The missing picture was said once, for the page shown, on this thread.
    ASSERT_EQ(threadSink.texts().size(), 1);
    EXPECT_TRUE(threadSink.texts()[0].contains("missing.jpg"))
        << threadSink.texts()[0].toStdString();
    // The vector holds exactly one entry, and that entry is the test's own thread.
    EXPECT_EQ(threadSink.threads, std::vector<QThread*>{QThread::currentThread()});

    // In the window: a date step asks for the page and returns at once; the
    // page shown so far stays until the new one comes.
    ASSERT_TRUE(window->loadCalendar(test::examplePath("Welcome.dw2")));
    Settle();
    const int drawn = window->preview()->renderCount();
    window->dateControls().nextDay();
    // renderNow asks for the page and returns before it is drawn.
    window->preview()->renderNow();
    EXPECT_TRUE(window->preview()->awaitingPage());
    EXPECT_EQ(window->preview()->renderCount(), drawn);
    // While the new page is awaited, the old image stays on screen rather than going blank.
    EXPECT_FALSE(window->preview()->pageImage().isNull());
    // Settle lets the drawn page arrive, which ends the wait and adds one to the count.
    Settle();
    EXPECT_FALSE(window->preview()->awaitingPage());
    EXPECT_EQ(window->preview()->renderCount(), drawn + 1);
}

TEST_F(Window, PreviewModesSwitchTheirCommands) {
    QAction* portrait = window->action(MainAction::Portrait);
    QAction* margins = window->action(MainAction::Margins);
    ASSERT_NE(portrait, nullptr);
    ASSERT_NE(margins, nullptr);

    // In export mode, orientation belongs to the printer, so Portrait is disabled, while margins
    // still apply to the image.
    window->setPreviewMode(PreviewMode::ExportFile);
    EXPECT_TRUE(window->action(MainAction::PreviewExport)->isChecked());
    EXPECT_FALSE(portrait->isEnabled());
    EXPECT_TRUE(margins->isEnabled());
    Settle();
    // With no export item in the calendar, the export image has its default size of 640 by 480.
    EXPECT_EQ(window->findChild<QLabel*>("GeometryStatus")->text(), "Image file (640 x 480)");

    // With the preview off, neither page command applies.
    window->setPreviewMode(PreviewMode::Off);
    EXPECT_FALSE(portrait->isEnabled());
    EXPECT_FALSE(margins->isEnabled());

    window->setPreviewMode(PreviewMode::Printer);
    EXPECT_TRUE(portrait->isEnabled());
    EXPECT_TRUE(margins->isEnabled());
    Settle();
    EXPECT_EQ(window->findChild<QLabel*>("GeometryStatus")->text(), "PDF - A4 - Portrait");

    // Landscape turns the printer page.
    const PageGeometry upright = window->printerGeometry().page;
    window->action(MainAction::Landscape)->trigger();
    EXPECT_EQ(window->printerGeometry().page.width, upright.height);
    EXPECT_EQ(window->printer().orientation(), PageOrientation::Landscape);
}

TEST_F(Window, ZoomBarAndLabel) {
    // The slider value is the zoom in percent, so 50 draws the page at half its width,
    // qRound(page.width * 0.5).
    window->findChild<QSlider*>("ZoomBar")->setValue(50);
    EXPECT_EQ(window->findChild<QLabel*>("ZoomLabel")->text(), "50%");
    EXPECT_EQ(window->preview()->zoom(), 50);
    const PageGeometry page = window->printerGeometry().page;
    EXPECT_EQ(window->preview()->box().width, qRound(page.width * 0.5));
    // A slider value of 0 stands for Fit, shown as "Fit" in the label.
    window->findChild<QSlider*>("ZoomBar")->setValue(0);
    EXPECT_EQ(window->findChild<QLabel*>("ZoomLabel")->text(), "Fit");
    // Fit puts the whole page into the preview.
    EXPECT_LE(window->preview()->box().width, window->preview()->width());
    EXPECT_LE(window->preview()->box().height, window->preview()->height());
}

TEST_F(Window, EditAndAddFollowTheTab) {
    QAction* undo = window->action(MainAction::Undo);
    ASSERT_NE(undo, nullptr);
    edit();
    // The undo action's text is "U&ndo " followed by the command's text; the & marks the n as the
    // mnemonic key.
    EXPECT_EQ(undo->text(), "U&ndo Add Text");
    EXPECT_TRUE(undo->isEnabled());
    undo->trigger();
    // Undoing the only edit brings the session back to unmodified, and Redo takes over the
    // command's text.
    EXPECT_FALSE(window->session().modified);
    EXPECT_EQ(window->action(MainAction::Redo)->text(), "&Redo Add Text");
    // The Options tab comes first and is current; the Editor tab comes second.
    EXPECT_EQ(window->findChild<QTabWidget*>("PageControl1")->currentIndex(), 0);
    EXPECT_EQ(window->findChild<QTabWidget*>("PageControl1")->tabText(0), "Options");
    EXPECT_EQ(window->findChild<QTabWidget*>("PageControl1")->tabText(1), "Editor");
}

TEST_F(Window, OpenRecentOffersTheLastCalendars) {
    QMenu* recent = window->actions().menu("RecentMenu");
    ASSERT_NE(recent, nullptr);
    // The recent menu starts disabled because the list is empty.
    EXPECT_FALSE(recent->isEnabled());
    // Collects the menu's texts, skipping separators, in the order shown.
    const auto shown = [&] {
        QStringList texts;
        for (QAction* a : recent->actions())
            if (!a->isSeparator()) texts << a->text();
        return texts;
    };
    QStringList copies;
    for (const char* name : {"Welcome.dw2", "picture-page.dw2", "monthly-wall.dw2"}) {
        // Names such as "Welcome & co.dw2" check that an & in a file name is shown literally in
        // the menu.
        copies << file(QString::fromLatin1(name).replace(".dw2", " & co.dw2"));
        ASSERT_TRUE(QFile::copy(test::examplePath(name), copies.last()));
        ASSERT_TRUE(window->loadCalendar(copies.last()));
    }
    // Opened again, a calendar moves to the top, not in twice.
    ASSERT_TRUE(window->loadCalendar(copies[0]));
    EXPECT_EQ(window->recentCalendars(), QStringList({copies[0], copies[2], copies[1]}));
    // The menu doubles each & so it shows as itself, and prefixes &1, &2, &3 as mnemonics, then
    // adds Clear list.
    EXPECT_EQ(shown(), QStringList({"&1 Welcome && co.dw2", "&2 monthly-wall && co.dw2",
                                    "&3 picture-page && co.dw2", "&Clear list"}));
    EXPECT_TRUE(recent->isEnabled());

    // A saved calendar joins; eight at most.
    edit();
    // Assigning replaces any queued paths, so saved.dw2 is the only answer.
    dialogs.files = {file("saved.dw2")};
    sink.answers = {MsgButton::No};  // no thumbnail
    ASSERT_TRUE(window->fileSaveAs());
    EXPECT_EQ(window->recentCalendars().value(0), file("saved.dw2"));
    // Nine more loads push the list past its limit; only the eight newest stay, more8 down to
    // more1.
    for (int i = 0; i < 9; ++i) {
        const QString more = file(QStringLiteral("more%1.dw2").arg(i));
        ASSERT_TRUE(QFile::copy(test::examplePath("Welcome.dw2"), more));
        ASSERT_TRUE(window->loadCalendar(more));
    }
    EXPECT_EQ(window->recentCalendars().size(), 8);
    EXPECT_EQ(window->recentCalendars().value(0), file("more8.dw2"));

    // The list lives in the settings file, in its own group.
    store->sync();
    QSettings written(dir.filePath("store.conf"), QSettings::IniFormat);
    // The group is RecentCalendars and File1 holds the newest entry.
    EXPECT_EQ(written.value("RecentCalendars/File1").toString(), file("more8.dw2"));

    // A calendar gone from the disk: its message, then it leaves the list.
    ASSERT_TRUE(QFile::remove(file("more7.dw2")));
    sink.clear();
    // actions()[1] is the second entry, &2 more7.dw2, whose file was just removed.
    recent->actions()[1]->trigger();
    EXPECT_EQ(sink.texts().value(0).section('\r', 0, 0), "Error opening " + file("more7.dw2"));
    EXPECT_FALSE(window->recentCalendars().contains(file("more7.dw2")));
    // An entry opens its calendar.
    recent->actions()[1]->trigger();
    EXPECT_EQ(window->calendarPath(), file("more6.dw2"));

    // Clearing leaves only the Clear list command, and the menu is disabled again.
    window->action(MainAction::ClearRecent)->trigger();
    EXPECT_TRUE(window->recentCalendars().isEmpty());
    EXPECT_EQ(shown(), QStringList{"&Clear list"});
    EXPECT_FALSE(recent->isEnabled());
}

TEST_F(Window, ToolBarIconsAreOneSetAndEachCommandHasItsOwn) {
    QToolBar* bar = window->findChild<QToolBar*>("ToolBar1");
    ASSERT_NE(bar, nullptr);
    QSet<qint64> pictures;
    int buttons = 0;
    for (QToolButton* b : bar->findChildren<QToolButton*>()) {
        // Buttons without an icon, and Qt's own buttons such as the extension arrow, are not
        // counted.
        if (b->icon().isNull() || b->objectName().startsWith("qt_")) continue;  // Qt's own
        ++buttons;
        // Every picture fills the bar's size; no two commands share one.
        EXPECT_EQ(b->icon().actualSize(QSize(32, 32)), QSize(32, 32))
            << b->objectName().toStdString();
        const QImage image = b->icon().pixmap(32, 32).toImage();
        // A hash of each icon's pixel bytes; the set is only as large as the button count when no
        // two icons have the same pixels.
        pictures.insert(qHashBits(image.constBits(), image.sizeInBytes()));
    }
    EXPECT_GE(buttons, 10);
    EXPECT_EQ(pictures.size(), buttons);
    // The events editor's Edit is not the main window's Print.
    auto* print = bar->findChild<QToolButton*>("PrintBtn");
    auto* editEvent = window->eventsEditor()->findChild<QToolButton*>("EditBtn");
    ASSERT_NE(print, nullptr);
    ASSERT_NE(editEvent, nullptr);
    // The two icons are compared pixel by pixel, which rules out sharing one picture.
    EXPECT_NE(print->icon().pixmap(32, 32).toImage(), editEvent->icon().pixmap(32, 32).toImage());
}

// Keyboard users start on the Options list and Tab only ever lands on
// something they can see.
TEST_F(Window, TabGoesOnlyToVisibleControls) {
    ASSERT_TRUE(window->loadCalendar(test::examplePath("Welcome.dw2")));
    window->activateWindow();
    // Key presses reach the focus widget only once the window is active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->optionsPage()->tree()->setFocus();
    QApplication::processEvents();
    QStringList visited;
    // Twenty-five Tab presses, checking the focus widget before each press.
    for (int i = 0; i < 25; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << i;
        visited << focus->objectName() + "/" + focus->metaObject()->className();
        EXPECT_TRUE(focus->isVisible()) << visited.join(" ").toStdString();
        // The focus widget's rectangle in window coordinates; it must not be empty and its centre
        // must lie inside the window.
        const QRect inWindow(focus->mapTo(window.get(), QPoint()), focus->size());
        EXPECT_TRUE(!inWindow.isEmpty() && window->rect().contains(inWindow.center()))
            << visited.join(" ").toStdString();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
}

TEST_F(Window, ResetDefaultOptions) {
    // Without options: the error, nothing else.
    window->resetDefaultOptions();
    EXPECT_EQ(sink.texts(), QStringList{"No options are available for the current calendar"});

    ASSERT_TRUE(window->loadCalendar(test::examplePath("Welcome.dw2")));
    // The first item of the Variables section is the option whose Current value is changed below.
    DocNode* title = FindSection(window->session().document, kVariablesSection)->child(0);
    // The session's users entry mirrors the parameter, so varcurrent reads back "Mine".
    window->editor().setParameterValue(*title, u"Current", "Mine", "Option");
    ASSERT_EQ(window->session().users[0].varcurrent, "Mine");
    sink.clear();
    // Cancel to the reset question leaves the value as it was.
    sink.answers = {MsgButton::Cancel};
    window->resetDefaultOptions();
    EXPECT_EQ(window->session().users[0].varcurrent, "Mine");
    EXPECT_EQ(sink.texts(),
              QStringList{"Reset options for the current calendar to their default values?"});
    // Ok puts back Welcome's default value and marks the calendar changed.
    sink.answers = {MsgButton::Ok};
    window->resetDefaultOptions();
    EXPECT_EQ(window->session().users[0].varcurrent, "Welcome to Datewright");
    EXPECT_TRUE(window->session().modified);
}

TEST_F(Window, ATypedOptionLeftForThePreviewIsSaved) {
    ASSERT_TRUE(window->loadCalendar(test::examplePath("Welcome.dw2")));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTreeView* options = window->optionsPage()->tree();
    // Row 0, column 1 is the value cell of the first option.
    const QModelIndex value = window->optionsPage()->model()->index(0, 1);
    options->setCurrentIndex(value);
    options->edit(value);
    // The open editor is a widget on that cell, holding a combo box named OptCombo.
    auto* combo = options->indexWidget(value)->findChild<QComboBox*>("OptCombo");
    combo->setFocus();
    combo->setEditText("Our family calendar");
    // Moving focus to the preview commits the typed text, as a click on the page would.
    window->preview()->setFocus();  // a click on the page
    QApplication::processEvents();
    EXPECT_TRUE(window->session().modified);
    EXPECT_EQ(caption(), "Datewright 2.31 - Welcome.dw2 *");

    // Typed again and saved straight away with Ctrl+S: the value is saved too.
    options->setCurrentIndex(value);
    options->edit(value);
    combo = options->indexWidget(value)->findChild<QComboBox*>("OptCombo");
    combo->setEditText("Our family calendar 2027");
    dialogs.files.push_back(file("family.dw2"));
    // Saving while the editor is still open must commit the typed value first, so the file holds
    // the new text.
    window->action(MainAction::SaveAs)->trigger();
    EXPECT_TRUE(test::readBytes(file("family.dw2"))
                    .contains("<Current>Our family calendar 2027</Current>"));
    EXPECT_FALSE(window->session().modified);
}

TEST_F(Window, ExitSavingAnUntitledCalendarRemembersItForNextTime) {
    edit();
    dialogs.files.push_back(file("kept.dw2"));
    // Yes to the discard question on close saves through Save as, to kept.dw2.
    sink.answers = {MsgButton::Yes};
    const int written = settingsWritten;
    EXPECT_TRUE(window->close());
    // The saved path, not Untitled, is remembered as the last calendar.
    EXPECT_EQ(settings.lastCalendar, file("kept.dw2"));
    EXPECT_EQ(settingsWritten, written + 2);  // before the question and after the save
}

TEST_F(Window, DesktopKeysZoomQuitAndSaveAs) {
    EXPECT_EQ(window->action(MainAction::Exit)->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(window->action(MainAction::SaveAs)->shortcut(), QKeySequence("Ctrl+Shift+S"));
    // The Options tree holds the focus when the window starts.
    EXPECT_EQ(QApplication::focusWidget(), window->optionsPage()->tree());

    auto* zoom = window->findChild<QSlider*>("ZoomBar");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Each Ctrl+= is one zoom step of 10, so two presses from Fit (0) reach 20.
    QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
    QTest::keyClick(window.get(), Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(zoom->value(), 20);
    EXPECT_EQ(window->findChild<QLabel*>("ZoomLabel")->text(), "20%");
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(zoom->value(), 10);
    // Ctrl+0 goes back to Fit, value 0.
    QTest::keyClick(window.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(zoom->value(), 0);

    // Ctrl and the wheel: a notch is a step, half notches add up.
    QWidget* page = window->preview()->viewport();
    const QPointF at(page->width() / 2.0, page->height() / 2.0);
    // A wheel event with Ctrl held over the page; delta is the angle in eighths of a degree, so
    // 120 is one usual notch.
    auto wheel = [&](int delta) {
        QWheelEvent e(at, page->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(page, &e);
    };
    wheel(120);
    EXPECT_EQ(zoom->value(), 10);
    // Half a notch (60) does not step yet; the second 60 completes the notch and moves from 10 to
    // 20.
    wheel(60);
    EXPECT_EQ(zoom->value(), 10);
    wheel(60);
    EXPECT_EQ(zoom->value(), 20);
    // Two notches down, -240, go from 20 back to 0.
    wheel(-240);
    EXPECT_EQ(zoom->value(), 0);
}

TEST_F(Window, ThePreviewKeepsItsCentreWhenTheExportImageChanges) {
    window->setPreviewMode(PreviewMode::ExportFile);
    // A 2000 by 2000 export image with margins of 10.
    window->exportSettings().geometry = {2000, 2000, 10, 10, 10, 10};
    // The signal tells the window the export image changed, so the preview takes the new geometry.
    Q_EMIT window->output().exportImageChanged();
    // At 100% the box is as large as the image, so the view scrolls.
    window->setZoom(100);
    Settle();
    QScrollBar* across = window->preview()->horizontalScrollBar();
    QScrollBar* down = window->preview()->verticalScrollBar();
    ASSERT_GT(across->maximum(), 0);
    across->setValue(across->maximum() / 4);
    down->setValue(down->maximum() / 4);
    window->preview()->viewport()->repaint();  // the view's centre is taken when it is painted
    // The view's centre as a fraction of the box width: the scroll value plus half the viewport
    // width, divided by the box width.
    const double centre = (across->value() + window->preview()->viewport()->width() / 2.0) /
                          window->preview()->box().width;

    // Twice as wide: the same part of the page stays in the middle.
    window->exportSettings().geometry = {4000, 2000, 10, 10, 10, 10};
    Q_EMIT window->output().exportImageChanged();
    Settle();
    const double after = (across->value() + window->preview()->viewport()->width() / 2.0) /
                         window->preview()->box().width;
    EXPECT_NEAR(after, centre, 0.01);
}

TEST_F(Window, DoubleClickOnTheTreeModifiesWithoutFolding) {
    // The Editor tab must be shown, so that its tree is visible and takes the double click.
    window->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(window->editorPage());
    QTreeView* tree = window->editorPage()->tree();
    // Row 0 of the editor tree, which starts collapsed.
    const QModelIndex defaults = window->editorPage()->model()->index(0, 0);
    ASSERT_FALSE(tree->isExpanded(defaults));
    const QPoint at = tree->visualRect(defaults).center();
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    // The double click opens the item for change instead of unfolding it.
    EXPECT_FALSE(tree->isExpanded(defaults));
}

TEST_F(Window, LoadingAppliesTheDefaultsAndDrawsThePage) {
    // The examples name their pictures and event files from their own folder,
    // found from any working folder.
    const test::WorkingFolder repository(test::examplePath(".."));
    // In export mode the box follows the calendar's ExportImage item, 1000 wide.
    window->setPreviewMode(PreviewMode::ExportFile);
    ASSERT_TRUE(window->loadCalendar(test::examplePath("Welcome.dw2")));
    EXPECT_EQ(caption(), "Datewright 2.31 - Welcome.dw2");
    // The calendar's ExportImage item.
    EXPECT_EQ(window->exportSettings().geometry.width, 1000);
    Settle();
    const QImage& page = window->preview()->pageImage();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(page.size(), QSize(window->preview()->box().width, window->preview()->box().height));
    // Something was drawn: not all of the page is white.
    bool drawn = false;
    // Sampling every third pixel is enough to find one that is not white.
    for (int y = 0; y < page.height() && !drawn; y += 3)
        for (int x = 0; x < page.width() && !drawn; x += 3)
            drawn = page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join("\n").toStdString();

    // A file that cannot be read keeps the open calendar.
    EXPECT_FALSE(window->loadCalendar(file("none.dw2")));
    EXPECT_EQ(caption(), "Datewright 2.31 - Welcome.dw2");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.section('\r', 0, 0), "Error opening " + file("none.dw2"));
}

TEST_F(Window, EventsEditorChangesShowOnThePage) {
    // A calendar and its event file where the calendar names them.
    QDir().mkpath(file("examples/events"));
    ASSERT_TRUE(QFile::copy(test::examplePath("appointment-book.dw2"),
                            file("examples/appointment-book.dw2")));
    ASSERT_TRUE(QFile::copy(test::examplePath("events/appointments.ev2"),
                            file("examples/events/appointments.ev2")));
    // QFile::copy keeps the source's permissions; the editor must be able to write the copied
    // file.
    QFile::setPermissions(file("examples/events/appointments.ev2"),
                          QFile::ReadOwner | QFile::WriteOwner);
    // The working folder is the temporary folder, so the calendar's relative event path resolves
    // to the copy.
    const test::WorkingFolder working(dir.path());
    ASSERT_TRUE(window->loadCalendar(file("examples/appointment-book.dw2")));
    window->dateControls().setDate(2024, 5, 8);  // a Wednesday: the book shows weekdays
    Settle();
    const QImage before = window->preview()->pageImage();
    const int drawn = window->preview()->renderCount();

    // The editor adds an event on the page's date and saves the file.
    EventsEditor* editor = window->eventsEditor();
    ASSERT_NE(editor, nullptr);
    const QString day = StoredDateText(window->dateControls().current().date);
    // Stands in for the event dialog: it fills one timed event on the page's date and accepts it.
    editor->editDialog = [day](EventDialogMode, TEventRec& event, int) {
        event.Event = QStringLiteral("Launch of the new line of boats");
        event.StartDate = day;
        event.StopDate = day;
        event.Timed = QStringLiteral("Yes");
        event.StartTime = QStringLiteral("10:00am");
        event.StopTime = QStringLiteral("11:30am");
        return true;
    };
    // Registered before the Events command runs; it drives the open editor, adds the event, saves
    // and closes it.
    test::WhenModalOpen<EventsEditor>([&](EventsEditor& form) {
        EXPECT_EQ(&form, editor);
        ASSERT_TRUE(form.openFile(file("examples/events/appointments.ev2")));
        form.addEvent();
        EXPECT_TRUE(form.fileSave());
        form.close();
    });
    window->action(MainAction::Events)->trigger();
    Settle();
    EXPECT_FALSE(editor->isVisible());
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join("\n").toStdString();
    // Saving the event file made the page draw again, and the new event changed its pixels.
    EXPECT_GT(window->preview()->renderCount(), drawn);
    EXPECT_NE(window->preview()->pageImage(), before);
}

TEST_F(Window, PreferencesTakeEffectOnOk) {
    const int drawn = window->preview()->renderCount();
    bool shown = false;
    // The dialog is modal: answer it once it is up.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Preferences");
        // Index 1 of the week start list becomes prefs.weekstart 1 once Ok is clicked.
        dialog->findChild<QComboBox*>("WeekStartCombo")->setCurrentIndex(1);
        dialog->findChild<QPushButton*>("OkBtn")->click();
    });
    window->action(MainAction::Preferences)->trigger();
    // shown stays false if no modal dialog came up, which makes the test fail here.
    EXPECT_TRUE(shown);
    EXPECT_EQ(prefs.weekstart, 1);
    Settle();
    // The changed week start draws the page once more.
    EXPECT_EQ(window->preview()->renderCount(), drawn + 1);
}

TEST_F(Window, PrinterAndExportDefaultsOpenTheirDialogs) {
    window->findChild<QTabWidget*>("PageControl1")->setCurrentWidget(window->editorPage());
    // Queues one reply for the next modal dialog: fill its fields, then accept it.
    const auto answer = [](const std::function<void(QDialog*)>& fill) {
        QTimer::singleShot(0, [fill] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            fill(dialog);
            dialog->accept();
        });
    };
    answer([](QDialog* d) {
        const char* fields[] = {"WidthEdit",       "HeightEdit",    "LeftMarginEdit",
                                "RightMarginEdit", "TopMarginEdit", "BottomMarginEdit"};
        // Width 800, height 600 and margins of 5 on each side.
        const char* values[] = {"800", "600", "5", "5", "5", "5"};
        for (int i = 0; i < 6; ++i) {
            auto* edit = d->findChild<QLineEdit*>(fields[i]);
            ASSERT_NE(edit, nullptr) << fields[i];
            edit->setText(values[i]);
        }
        d->findChild<QLineEdit*>("RemarkEdit")->setText("big");
    });
    QAction* addExport = window->action(MainAction::AddExportImage);
    ASSERT_TRUE(addExport->isEnabled());
    addExport->trigger();
    DocNode* defaults = FindSection(window->session().document, kDefaultsSection);
    // The Defaults section had no items before, so the new ExportImage is its only child.
    ASSERT_EQ(defaults->childCount(), 1);
    EXPECT_EQ(defaults->child(0)->data.item, "ExportImage");
    EXPECT_EQ(defaults->child(0)->data.remark, "big");
    EXPECT_EQ(ItemParameterValue(*defaults->child(0), u"ImageWidth"), "800");

    answer([](QDialog* d) { d->findChild<QLineEdit*>("RemarkEdit")->setText("paper"); });
    window->action(MainAction::AddPrinter)->trigger();
    // The Printer item is added after the ExportImage item, at index 1.
    ASSERT_EQ(defaults->childCount(), 2);
    EXPECT_EQ(defaults->child(1)->data.item, "Printer");
    EXPECT_EQ(defaults->child(1)->data.remark, "paper");
    // A single undo removes the Printer item, so each add is one command.
    window->editor().undoStack().undo();
    EXPECT_EQ(defaults->childCount(), 1);
}

// Every control a screen reader reaches has a name: its own text, a label
// that names it, or an accessible name.
TEST_F(Window, ControlsCarryNames) {
    int checked = 0;
    // checked receives how many controls were examined, so an empty unnamed list cannot pass by
    // checking nothing.
    const QStringList unnamed = test::UnnamedControls(window.get(), checked);
    EXPECT_GT(checked, 12);  // the date bar, the tool bar, the options, the zoom bar...
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
}

// The preview box on its own: layout numbers, holding the view, read-out.
TEST(Preview, LayoutZoomAndReadOut) {
    // A fixed page of 2480 by 3508 with margins of 100 that counts its draws; readOutActive
    // follows editorTab.
    struct Source : PreviewSource {
        PageGeometry previewGeometry() const override {
            return PageGeometry{2480, 3508, 100, 100, 100, 100};
        }
        QImage renderPreview(const PreviewBox& box) override {
            ++drawn;
            return QImage(box.width, box.height, QImage::Format_RGB32);
        }
        bool readOutActive() const override { return editorTab; }
        int drawn = 0;
        bool editorTab = true;
    } source;
    int& drawn = source.drawn;
    bool& editorTab = source.editorTab;
    PreviewArea area;
    area.setSource(&source);
    area.resize(500, 500);
    area.show();
    Settle();
    // Fit in 500 by 500: the scale is 500 / 3508, so the width is about 353.5, kept as 353, and
    // the left offset is (500 - 353) / 2 = 73. Each 100 margin becomes about 14.
    EXPECT_EQ(area.box(), (PreviewBox{73, 0, 353, 500, 14, 14, 14, 14}));
    EXPECT_EQ(drawn, 1);

    // At 100 % the page scrolls; the view centre stays in the middle.
    area.setZoom(100);
    Settle();
    // At 100% one page pixel is one screen pixel, so the box is 2480 wide, and the view opens at
    // the page's centre.
    EXPECT_EQ(area.box().width, 2480);
    EXPECT_EQ(drawn, 2);
    EXPECT_NEAR(area.viewCentreX(), 0.5, 0.01);
    EXPECT_NEAR(area.viewCentreY(), 0.5, 0.01);

    // The read-out on the Editor tab, "[margin]" outside the drawing area.
    area.setZoom(kZoomFit);
    Settle();
    // Catches each text the read-out emits as the mouse moves.
    QSignalSpy spy(&area, &PreviewArea::positionText);
    const PreviewBox box = area.box();
    // Sends a mouse move at an offset from the box's corner and returns the last text emitted, or
    // an empty string when none came.
    const auto moveTo = [&](int x, int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(box.left + x, box.top + y),
                         QPointF(box.left + x, box.top + y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(area.viewport(), &move);
        return spy.isEmpty() ? QString() : spy.takeLast().at(0).toString();
    };
    // The corner of the drawing area, inside the margins, reads as 0.00, 0.00.
    EXPECT_EQ(moveTo(box.marginLeft, box.marginTop), "x: 0.00  y: 0.00");
    // One pixel left of the drawing area is in the margin.
    EXPECT_EQ(moveTo(box.marginLeft - 1, box.marginTop), "[margin]");
    editorTab = false;
    // Off the Editor tab, readOutActive is false and no text is emitted.
    EXPECT_EQ(moveTo(box.marginLeft + 5, box.marginTop + 5), QString());

    // Off shows no page and draws none.
    area.setMode(PreviewMode::Off);
    Settle();
    // Three draws: the first showing, 100% and Fit; Off adds none.
    EXPECT_EQ(drawn, 3);
}

// The program from start: first start, command line, a second copy.
class Program : public ::testing::Test {
  protected:
    DesktopProgram::Options options(const QString& settingsText = {}) {
        // Every program in a test uses the same temporary folder, sink and dialogs; settingsText,
        // when given, is the settings file's text.
        return test::ProgramOptions(dir, sink, dialogs, settingsText);
    }
    QString calendars() const {
        // The folder where the first start puts its example calendars.
        return dir.path() + QStringLiteral("/Documents/Datewright/Calendars/");
    }

    QTemporaryDir dir;
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
};

TEST_F(Program, FirstStartOpensTheWelcomeCalendar) {
    {
        // This inner scope destroys the first program before the second one starts.
        DesktopProgram program(options());
        ASSERT_TRUE(program.start({"datewright"}));
        Settle();
        EXPECT_EQ(program.window()->calendarPath(), calendars() + "Welcome.dw2");
        EXPECT_TRUE(sink.messages.empty()) << sink.texts().join("\n").toStdString();
        // The example designs, events and pictures came along, their example
        // paths made plain names.
        EXPECT_TRUE(QFile::exists(calendars() + "monthly-wall.dw2"));
        EXPECT_TRUE(QFile::exists(dir.path() + "/Documents/Datewright/Events/seasons.ev2"));
        EXPECT_TRUE(QFile::exists(dir.path() + "/Documents/Datewright/Images/landscape.jpg"));
        const QByteArray welcome = test::readBytes(calendars() + "Welcome.dw2");
        // The copied calendars name their pictures by plain file name, not by the examples'
        // relative paths.
        EXPECT_FALSE(welcome.contains("examples/"));
        EXPECT_TRUE(welcome.contains("<Current>landscape.jpg</Current>"));
        EXPECT_EQ(program.prefs().cfolder, dir.path() + "/Documents/Datewright/Calendars/");
        program.window()->close();
    }
    // Existing folders and files are never touched.
    test::writeBytes(calendars() + "Welcome.dw2", "mine");
    QFile::remove(calendars() + "monthly-wall.dw2");
    DesktopProgram again(options());
    ASSERT_TRUE(again.start({"datewright", "/nowhere/none.dw2"}));
    EXPECT_EQ(test::readBytes(calendars() + "Welcome.dw2"), "mine");
    EXPECT_FALSE(QFile::exists(calendars() + "monthly-wall.dw2"));
    // A command-line file that does not exist is ignored silently.
    EXPECT_EQ(again.window()->calendarPath(), "Untitled");
    EXPECT_TRUE(sink.messages.empty());
}

TEST_F(Program, CommandLineWinsAndAMissingLastCalendarSaysSo) {
    const QString example = test::examplePath("picture-page.dw2");
    {
        DesktopProgram program(options());
        ASSERT_TRUE(program.start({"datewright", example}));
        // A command-line calendar opens under its absolute path.
        EXPECT_EQ(program.window()->calendarPath(), QFileInfo(example).absoluteFilePath());
    }
    sink.clear();
    // The remembered last calendar no longer exists: one error is shown, and the window stays
    // Untitled.
    DesktopProgram program(options("[General]\nLastCalendar=/nowhere/gone.dw2\n"));
    ASSERT_TRUE(program.start({"datewright"}));
    EXPECT_EQ(program.window()->calendarPath(), "Untitled");
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages[0].text.section('\r', 0, 0), "Error opening /nowhere/gone.dw2");
}

TEST_F(Program, GarbageSettingsGiveDefaultsAndSurviveARestart) {
    {
        // Unreadable numbers fall back to defaults: maxjumps 1000, weekstart 0, export width 640;
        // AutoLoadCal=0 reads as false.
        DesktopProgram program(
            options("[General]\nMaxJumps=lots\nWeekStart=x\nImageWidth=12abc\nLanguage="
                    "7\nAutoLoadCal=0\n"));
        ASSERT_TRUE(program.start({"datewright"}));
        EXPECT_EQ(program.prefs().maxjumps, 1000);
        EXPECT_EQ(program.prefs().weekstart, 0);
        EXPECT_FALSE(program.prefs().autoloadcal);
        EXPECT_EQ(program.window()->exportSettings().geometry.width, 640);
        // Changed before the close, so the close writes it to the settings file that the next
        // start reads.
        program.prefs().weekstart = 1;
        program.window()->close();
    }
    DesktopProgram program(options());
    ASSERT_TRUE(program.start({"datewright"}));
    EXPECT_EQ(program.prefs().weekstart, 1);
    EXPECT_EQ(program.store().value("WeekStart").toString(), "1");
}

TEST_F(Program, ASecondCopyQuits) {
    DesktopProgram first(options());
    ASSERT_TRUE(first.start({"datewright"}));
    sink.clear();

    RecordingMessageSink secondSink;
    DesktopProgram::Options o = options();
    // The second copy gets its own sink and settings file, so its messages and writes can be
    // checked apart from the first copy's.
    o.sink = &secondSink;
    const QString conf = dir.filePath("second.conf");
    o.settings = std::make_unique<QSettings>(conf, QSettings::IniFormat);
    DesktopProgram second(std::move(o));
    // start returns false, shows one message and makes no window.
    EXPECT_FALSE(second.start({"datewright"}));
    EXPECT_EQ(secondSink.texts(), QStringList{"Datewright already running"});
    EXPECT_EQ(second.window(), nullptr);
    EXPECT_FALSE(QFile::exists(conf));  // it wrote no settings
}

TEST_F(Program, AKilledProgramsChangesAreOfferedAtTheNextStart) {
    const QString calendar = dir.filePath("mine.dw2");
    ASSERT_TRUE(QFile::copy(test::examplePath("Welcome.dw2"), calendar));
    const QByteArray original = test::readBytes(calendar);
    // The first item of Variables, the calendar's title option.
    const auto titleOf = [](MainWindow& window) {
        return FindSection(window.session().document, kVariablesSection)->child(0);
    };
    {
        DesktopProgram program(options());
        ASSERT_TRUE(program.start({"datewright", calendar}));
        // Twenty edits write the copy at once (the timer would after 30 s).
        for (int i = 1; i <= 20; ++i)
            program.window()->editor().setParameterValue(*titleOf(*program.window()), u"Current",
                                                         QStringLiteral("Ours %1").arg(i),
                                                         "Option");
        // Killed: the window goes without a close.
    }
    // The killed program left the calendar file itself unchanged.
    EXPECT_EQ(test::readBytes(calendar), original);

    // The next start asks; No drops the copy for good.
    sink.answers = {MsgButton::No};
    {
        DesktopProgram program(options());
        // With no command line, the next start finds the copy and asks about it.
        ASSERT_TRUE(program.start({"datewright"}));
        ASSERT_EQ(sink.messages.size(), 1u);
        EXPECT_TRUE(sink.messages[0].text.startsWith("Recover unsaved changes to mine.dw2 from "))
            << sink.messages[0].text.toStdString();
    }
    sink.clear();
    {
        DesktopProgram program(options());
        // After No there is no copy left, so no question is asked.
        ASSERT_TRUE(program.start({"datewright", calendar}));
        EXPECT_TRUE(sink.messages.empty());
        for (int i = 1; i <= 20; ++i)
            program.window()->editor().setParameterValue(*titleOf(*program.window()), u"Current",
                                                         QStringLiteral("Again %1").arg(i),
                                                         "Option");
    }

    // Yes: the calendar comes back as the original with unsaved changes,
    // before the last calendar or the command line's.
    sink.answers = {MsgButton::Yes};
    {
        DesktopProgram program(options());
        ASSERT_TRUE(program.start({"datewright", test::examplePath("picture-page.dw2")}));
        MainWindow& window = *program.window();
        EXPECT_EQ(window.calendarPath(), calendar);
        EXPECT_TRUE(window.session().modified);
        EXPECT_TRUE(window.windowTitle().endsWith("mine.dw2 *"))
            << window.windowTitle().toStdString();
        EXPECT_EQ(window.session().users[0].varcurrent, "Again 20");
        // Recovery restores the changes into the session only; the file keeps its original bytes
        // until it is saved.
        EXPECT_EQ(test::readBytes(calendar), original);
        // Saved, the copy goes: a clean exit leaves nothing to offer.
        ASSERT_TRUE(window.fileSave());
        EXPECT_TRUE(test::readBytes(calendar).contains("Again 20"));
        window.close();
    }
    sink.clear();
    DesktopProgram program(options());
    ASSERT_TRUE(program.start({"datewright"}));
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join("\n").toStdString();
    EXPECT_TRUE(QDir(dir.path() + "/state").isEmpty());
}

TEST_F(Program, AStaleLockDoesNotBlock) {
    // The lock of a copy that was killed: a process number no process has.
    test::writeBytes(dir.filePath("Quillmoor - Datewright.lock"),
                     "2147483000\ndatewright\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    DesktopProgram program(options());
    EXPECT_TRUE(program.start({"datewright"}));
    EXPECT_TRUE(sink.messages.empty());
}

}  // namespace
}  // namespace dw
