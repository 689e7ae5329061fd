/*
 * Drives the events editor's subscribe command, the Subscriptions window and the desktop program's
 * start-up sync against local test servers, and checks the files, settings and messages that
 * result. The fixture starts a Radicale server holding one weekly event. It gives an EventsEditor
 * and a SubscriptionManager one temporary folder and one QSettings file, and replaces the password
 * prompt with a counter that returns promptAnswer. Dialogs are filled in by lambdas assigned to
 * editor->subscriptionDialog. untilIdle waits on the manager's idle signal because syncs run in
 * the background. The last test builds a whole DesktopProgram over a plain .ics server instead.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "ScriptedDialogs.h"
#include "SyncServers.h"
#include "TestSupport.h"
#include "WidgetTesting.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "core/SettingsStore.h"
#include "events/EventFile.h"
#include "print/QtPrinter.h"
#include "ui/app/DesktopProgram.h"
#include "ui/events/EventsEditor.h"
#include "ui/events/SubscriptionDialog.h"
#include "ui/events/SubscriptionListModel.h"
#include "ui/events/SubscriptionManager.h"
#include "ui/events/SubscriptionsWindow.h"
#include "ui/mainwindow/MainWindow.h"

namespace dw {
namespace {

// Builds a one-event calendar in which only the summary varies, so a test can change the caption
// on the server and watch the new one arrive. The UID and the resource name stay the same across
// calls, so a second PUT replaces the event instead of adding one.
QByteArray Calendar(const QByteArray& summary) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Datewright tests//EN\r\nBEGIN:VEVENT\r\n"
           "UID:choir\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:20250107T193000\r\n"
           "SUMMARY:" +
           summary + "\r\nRRULE:FREQ=WEEKLY;BYDAY=TU\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Returns each event's caption in file order. The status of ReadEventFile is not checked here, so
// the comparison with an exact list does the checking.
QStringList Captions(const QString& path) {
    std::vector<TEventRec> events;
    ReadEventFile(path, events);
    QStringList captions;
    for (const TEventRec& e : events) captions << e.Event;
    return captions;
}

// Looks one level deep in each top-level menu for an action whose text matches after '&' mnemonic
// markers are removed. It returns null when nothing matches, and the caller's ASSERT_NE turns that
// into a failure.
QAction* MenuAction(QMenuBar* bar, const QString& text) {
    for (QAction* menu : bar->actions())
        if (menu->menu())
            for (QAction* a : menu->menu()->actions())
                if (QString(a->text()).remove(QLatin1Char('&')) == text) return a;
    return nullptr;
}

// The events editor's subscription commands and the Subscriptions window
// against Radicale: subscribe, see the events, change one on the server,
// sync, see it change; remove, keeping the file.
class SubscriptionWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        server = std::make_unique<test::RadicaleServer>();
        // Without a running Radicale the test is skipped, or failed in CI, and the server's own
        // reason is the message.
        if (!server->running()) DW_SKIP_OR_FAIL_IN_CI(server->problem().toStdString());
        ASSERT_TRUE(server->makeCalendar(QStringLiteral("choir")));
        ASSERT_TRUE(server->putEvent(QStringLiteral("choir"), QStringLiteral("c.ics"),
                                     Calendar("Choir rehearsal")));
        // The folder path ends in '/', so file names are appended directly, as in folder +
        // "Choir.ev2".
        folder = dir.path() + QStringLiteral("/");
        store = std::make_unique<QSettings>(folder + QStringLiteral("settings.conf"),
                                            QSettings::IniFormat);
        // Both the program defaults and the window settings point at the temporary folder, so
        // event files are proposed and written only there.
        prefs = AppSettings::defaults();
        prefs.efolder = folder;
        settings.lastEventDir = folder;
        manager = std::make_unique<SubscriptionManager>(*store, sink);
        // With the keyring off, no system keyring is consulted, and a password the manager lacks
        // goes to the prompt below.
        manager->setKeyringEnabled(false);
        // Each prompt is counted, and each is answered with promptAnswer. An empty optional acts
        // as a cancelled prompt, which the second test relies on.
        manager->setPasswordPrompt([this](const Subscription&) -> std::optional<QString> {
            ++prompts;
            return promptAnswer;
        });
        // The editor starts without a manager; setSubscriptions in the first test supplies one,
        // and that is what enables the Subscribe command.
        editor = std::make_unique<EventsEditor>(
            EventsEditorContext{prefs, settings, *store, sink, dialogs, {}});
    }

    // The subscription dialog filled in as a user would, then Ok.
    void answerDialog(const QString& password) {
        // Fills in the URL of the calendar on the test server, the test user, the given password
        // and the file name Choir, which ends up as folder + "Choir.ev2". The lambda's result
        // reports whether the dialog ended accepted.
        editor->subscriptionDialog = [this, password](SubscriptionDialog& d) {
            d.urlEdit()->setText(server->url(QStringLiteral("anna/choir/")));
            d.userEdit()->setText(QStringLiteral("anna"));
            d.passwordEdit()->setText(password);
            d.fileEdit()->setText(QStringLiteral("Choir"));
            d.accept();
            return d.result() == QDialog::Accepted;
        };
    }
    // Returns a copy that trusts the server's self-signed certificate through caFile. Without it
    // the https connection is refused as untrusted.
    Subscription trusted(Subscription s) const {
        s.caFile = server->certificateFile();
        return s;
    }
    // Runs `action` and waits until the queue of syncs runs empty.
    bool untilIdle(const std::function<void()>& action) {
        // The spy exists before action runs, so an idle signal emitted during action is counted
        // and not missed.
        QSignalSpy idle(manager.get(), &SubscriptionManager::idle);
        action();
        // If idle already fired during action, no wait is needed; otherwise this waits up to 30
        // seconds for one emission. False means the queue never went idle in time.
        return idle.size() > 0 || idle.wait(30000);
    }

    std::unique_ptr<test::RadicaleServer> server;
    // Every file a test makes, the event files and the settings file, lives in this directory and
    // is removed with it.
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<QSettings> store;
    AppSettings prefs;
    MainWindowSettings settings;
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    std::unique_ptr<SubscriptionManager> manager;
    std::unique_ptr<EventsEditor> editor;
    // The number of times the password prompt ran. Tests use it to tell whether a typed or
    // remembered password was reused.
    int prompts = 0;
    // Starts empty, so the prompt cancels until a test sets an answer.
    std::optional<QString> promptAnswer;
};

TEST_F(SubscriptionWindows, SubscribeSyncChangeAndRemove) {
    QAction* subscribe =
        MenuAction(editor->menus(), QStringLiteral("Subscribe to online calendar..."));
    ASSERT_NE(subscribe, nullptr);
    EXPECT_FALSE(subscribe->isEnabled()) << "nothing to subscribe with yet";
    editor->setSubscriptions(manager.get());
    EXPECT_TRUE(subscribe->isEnabled());

    // The dialog refuses what cannot be used, with a message.
    editor->subscriptionDialog = [this](SubscriptionDialog& d) {
        d.urlEdit()->setText(QStringLiteral("ftp://example.org/a.ics"));
        d.fileEdit()->setText(QStringLiteral("Choir"));
        d.accept();
        return d.result() == QDialog::Accepted;
    };
    // The scripted dialog runs synchronously inside trigger(). An ftp URL is refused with exactly
    // one message, and no subscription is added.
    subscribe->trigger();
    EXPECT_TRUE(manager->subscriptions().empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith(QStringLiteral("The URL cannot be used")));
    // Messages are cleared after each step, so every later size check counts only that step's
    // messages.
    sink.clear();

    // The self-signed server is trusted only with its certificate: the
    // first sync fails and says so, the file is not made.
    answerDialog(QStringLiteral("secret"));
    // Inside the action the sync has only been queued, so there is no message yet; the certificate
    // error arrives before idle.
    ASSERT_TRUE(untilIdle([&] {
        subscribe->trigger();
        ASSERT_EQ(manager->subscriptions().size(), 1u);
        EXPECT_TRUE(manager->busy()) << "the sync runs in the background";
        EXPECT_TRUE(sink.messages.empty());
    }));
    // The file name typed in the dialog becomes a full path in the settings folder, with the .ev2
    // extension added.
    const QString file = folder + QStringLiteral("Choir.ev2");
    EXPECT_EQ(manager->subscriptions()[0].eventFile, file);
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("certificate is not trusted")));
    // A failed first sync creates no file at all, not even an empty one.
    EXPECT_FALSE(QFile::exists(file));
    sink.clear();

    // The window shares the manager and so lists the subscription added above. Selecting row 0
    // gives syncNow and removeSelected a target.
    SubscriptionsWindow window(*manager, sink, folder);
    window.view()->setCurrentIndex(window.model().index(0, 0));
    // Every control a screen reader reaches has a name, here and in the
    // subscription dialog.
    window.show();
    // checked receives the number of controls UnnamedControls inspected, so the EXPECT_GE checks
    // make sure the accessibility check actually saw the controls.
    int checked = 0;
    QStringList unnamed = test::UnnamedControls(&window, checked);
    EXPECT_GE(checked, 5);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
    SubscriptionDialog dialog(sink, folder);
    dialog.show();
    unnamed = test::UnnamedControls(&dialog, checked);
    EXPECT_GE(checked, 6);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(", ").toStdString();
    // Edit keeps what it is not told (user, password) and takes the rest.
    manager->replace(0, trusted(manager->subscriptions()[0]), {});
    ASSERT_TRUE(untilIdle([&] { window.syncNow(); }));
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(Captions(file), QStringList{QStringLiteral("Choir rehearsal")});
    EXPECT_EQ(prompts, 0) << "the password typed in the dialog is used";
    // The Status column reports the event count after a sync: one event here.
    EXPECT_EQ(window.model().data(window.model().index(0, SubscriptionListModel::Status)),
              QStringLiteral("1 events"));
    EXPECT_FALSE(window.statusLabel()->text().isEmpty());

    // Changed on the server: Sync now rewrites the file and says so.
    ASSERT_TRUE(server->putEvent(QStringLiteral("choir"), QStringLiteral("c.ics"),
                                 Calendar("Choir rehearsal (hall B)")));
    // eventFileChanged carries the path of the rewritten file. One emission is expected for the
    // one subscription whose file changed.
    QSignalSpy changedFiles(manager.get(), &SubscriptionManager::eventFileChanged);
    ASSERT_TRUE(untilIdle([&] { window.syncNow(); }));
    ASSERT_EQ(changedFiles.size(), 1);
    EXPECT_EQ(changedFiles[0][0].toString(), file);
    EXPECT_EQ(Captions(file), QStringList{QStringLiteral("Choir rehearsal (hall B)")});

    // The settings file keeps the subscription, never the password.
    store->sync();
    EXPECT_FALSE(test::readBytes(store->fileName()).contains("secret"));
    EXPECT_EQ(ReadSubscriptions(*store).size(), 1u);

    // Remove asks, then keeps the file.
    EXPECT_TRUE(window.view()->currentIndex().isValid()) << "the selection stays through syncs";
    // sink.answers scripts the reply to the confirmation question; Yes lets removeSelected go
    // ahead.
    sink.answers = {MsgButton::Yes};
    window.removeSelected();
    // Removing drops the subscription from memory and from the settings file, but the event file
    // stays on disk.
    EXPECT_TRUE(manager->subscriptions().empty());
    EXPECT_TRUE(ReadSubscriptions(*store).empty());
    EXPECT_TRUE(QFile::exists(file));
}

// The subscription is added directly, without the dialog, and with a wrong password. The server
// answers 401, and the message names the URL and the status but never the password.
TEST_F(SubscriptionWindows, ARefusedPasswordIsAskedForAgain) {
    Subscription s;
    s.url = server->url(QStringLiteral("anna/choir/"));
    s.user = QStringLiteral("anna");
    s.eventFile = folder + QStringLiteral("Choir.ev2");
    ASSERT_TRUE(untilIdle([&] { manager->add(trusted(s), QStringLiteral("wrong")); }));
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(
        sink.messages[0].text.startsWith(QStringLiteral("Error synchronising https://127.0.0.1:")));
    EXPECT_TRUE(sink.messages[0].text.contains(QStringLiteral("HTTP 401")));
    EXPECT_FALSE(sink.messages[0].text.contains(QStringLiteral("wrong")));
    // A password given to add is used without prompting, even when the server refuses it.
    EXPECT_EQ(prompts, 0);

    // Cancelled: nothing synced, nothing said but the status.
    sink.clear();
    // After the refusal the next syncAll prompts once. A cancelled prompt skips the sync and shows
    // only a status, with no message.
    ASSERT_TRUE(untilIdle([&] { manager->syncAll(); }));
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(manager->status(0), QStringLiteral("Not synchronised: no password"));

    // The prompt now answers the right password. This second prompt is counted, and the file gets
    // its one event.
    promptAnswer = QStringLiteral("secret");
    ASSERT_TRUE(untilIdle([&] { manager->syncAll(); }));
    EXPECT_EQ(prompts, 2);
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join(u'\n').toStdString();
    EXPECT_EQ(Captions(s.eventFile), QStringList{QStringLiteral("Choir rehearsal")});
    // Kept in memory for the session: not asked again.
    ASSERT_TRUE(untilIdle([&] { manager->syncAll(); }));
    EXPECT_EQ(prompts, 2);
}

// The program syncs its stored subscriptions at start, in the background,
// and draws the page again when one of them changed its event file.
TEST(ProgramSubscriptions, SyncAtStartAndRedrawWhenAFileChanges) {
    // A plain http .ics server needs no certificate or password, so the program can sync at start
    // with nothing but the stored subscription.
    test::IcsServer server;
    if (!server.running()) DW_SKIP_OR_FAIL_IN_CI(server.problem().toStdString());
    ASSERT_TRUE(server.put(QStringLiteral("club.ics"), Calendar("Club evening")));
    QTemporaryDir dir;
    const QString conf = dir.filePath(QStringLiteral("settings.conf"));
    const QString eventFile = dir.filePath(QStringLiteral("Club.ev2"));
    {
        QSettings store(conf, QSettings::IniFormat);
        Subscription s;
        s.url = server.url(QStringLiteral("club.ics"));
        s.eventFile = eventFile;
        WriteSubscriptions(store, {s});
    }
    RecordingMessageSink sink;
    ScriptedDialogs dialogs;
    DesktopProgram::Options o;
    // The documents, lock and recovery folders all point into the temporary directory.
    o.documentsFolder = dir.path() + QStringLiteral("/Documents/");
    o.examplesFolder = test::examplePath(QString());
    o.lockFolder = dir.path();
    o.recoveryFolder = dir.path() + QStringLiteral("/state");
    o.settings = std::make_unique<QSettings>(conf, QSettings::IniFormat);
    o.sink = &sink;
    o.dialogs = &dialogs;
    // The printer factory makes a PDF printer, so no system printer is involved.
    o.makePrinter = [] { return QtPrinter::pdfFile(QString()); };
    o.uiLanguages = {QStringLiteral("en")};
    DesktopProgram program(std::move(o));
    ASSERT_TRUE(program.start({"datewright"}));
    SubscriptionManager* subscriptions = program.subscriptions();
    ASSERT_NE(subscriptions, nullptr);
    EXPECT_FALSE(QFile::exists(eventFile)) << "start does not wait for the network";
    // The spy is made after start and catches only idle signals emitted from then on. The check
    // above shows the first sync had not yet written the file.
    QSignalSpy idle(subscriptions, &SubscriptionManager::idle);
    ASSERT_TRUE(idle.wait(30000));
    EXPECT_EQ(Captions(eventFile), QStringList{QStringLiteral("Club evening")});
    EXPECT_EQ(program.window()->statusBar()->currentMessage(),
              QStringLiteral("Online calendars synchronised"));
    EXPECT_TRUE(sink.messages.empty()) << sink.texts().join(u'\n').toStdString();
    // Lets pending preview drawing finish, so the previewDrawn spy made below counts only redraws
    // caused by the following syncs.
    test::SettlePreviews();

    // Nothing changed: no new page. Changed: the page is drawn again.
    QSignalSpy drawn(program.window(), &MainWindow::previewDrawn);
    subscriptions->syncAll();
    ASSERT_TRUE(idle.wait(30000));
    test::SettlePreviews();
    // A sync that fetches identical content must not lead to a redraw.
    EXPECT_EQ(drawn.size(), 0);
    ASSERT_TRUE(server.put(QStringLiteral("club.ics"), Calendar("Club evening (AGM)")));
    subscriptions->syncAll();
    ASSERT_TRUE(idle.wait(30000));
    test::SettlePreviews();
    // After the caption changed on the server, at least one redraw must follow the sync.
    EXPECT_GE(drawn.size(), 1);
    EXPECT_EQ(Captions(eventFile), QStringList{QStringLiteral("Club evening (AGM)")});
    program.window()->close();
}

}  // namespace
}  // namespace dw
