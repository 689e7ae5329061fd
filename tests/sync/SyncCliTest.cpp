/*
 * Runs the command-line program as a separate process against a Radicale server and checks its
 * exit status, its output and the event file it leaves. Each run gets its own config folder
 * through XDG_CONFIG_HOME, and DATEWRIGHT_PASSWORD is removed from the inherited environment, so
 * only what a test passes reaches the program. The fixture stores one monthly event on the server
 * and writes the password to a file. The tests cover a single sync, failures, and syncing every
 * stored subscription with --all.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

#include "SyncServers.h"
#include "TestSupport.h"
#include "core/FileAccess.h"
#include "events/EventFile.h"
#include "sync/Subscription.h"

namespace dw {
namespace {

// Runs datewright-cli with the settings folder `config` and extra
// environment variables.
test::ProgramRun Cli(const QStringList& args, const QString& config, const QStringList& env = {}) {
    // Starts from the caller's environment but points XDG_CONFIG_HOME at config, so the program
    // reads and writes its settings only there.
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    // Removed so that a password set outside the test cannot make a case pass; tests that need it
    // add it back through env.
    e.remove(QStringLiteral("DATEWRIGHT_PASSWORD"));
    // LeakSanitizer is given a suppressions file from the test folder; the option matters only in
    // sanitizer builds.
    e.insert(QStringLiteral("LSAN_OPTIONS"),
             QStringLiteral("suppressions=" DW_SYNC_TEST_DIR "/lsan.supp"));
    // Each entry is split at its first '=': the name comes before it and the value after it, so
    // "A=b=c" sets A to "b=c".
    for (const QString& kv : env)
        e.insert(kv.section(QLatin1Char('='), 0, 0), kv.section(QLatin1Char('='), 1));
    return test::RunProgram(QStringLiteral(DW_CLI_PATH), args, {}, e);
}

// One all-day event on the second Monday of each month; the first test expects its Day field as
// "2nd Monday".
const QByteArray kMeeting =
    "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Datewright tests//EN\r\nBEGIN:VEVENT\r\n"
    "UID:meeting\r\nDTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:20250310\r\n"
    "SUMMARY:Parents' evening\r\nRRULE:FREQ=MONTHLY;BYDAY=2MO\r\nEND:VEVENT\r\n"
    "END:VCALENDAR\r\n";

class SyncCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        server_ = std::make_unique<test::RadicaleServer>();
        if (!server_->running()) DW_SKIP_OR_FAIL_IN_CI(server_->problem().toStdString());
        ASSERT_TRUE(server_->makeCalendar(QStringLiteral("school")));
        ASSERT_TRUE(server_->putEvent(QStringLiteral("school"), QStringLiteral("m.ics"), kMeeting));
        passwordFile_ = dir_.filePath(QStringLiteral("password"));
        // The password file ends with a newline. The first test's success against the server's
        // plain password shows the newline is not taken as part of it.
        ASSERT_TRUE(test::writeBytes(passwordFile_, "secret\n"));
    }
    QString url() const { return server_->url(QStringLiteral("anna/school/")); }
    QString out() const { return dir_.filePath(QStringLiteral("School.ev2")); }
    QString config() const { return dir_.filePath(QStringLiteral("config")); }

    QTemporaryDir dir_;
    std::unique_ptr<test::RadicaleServer> server_;
    QString passwordFile_;
};

TEST_F(SyncCommand, SyncsWithAPasswordFileOrTheEnvironmentAndWritesOnlyChanges) {
    const test::ProgramRun first =
        Cli({QStringLiteral("sync"), url(), out(), QStringLiteral("--user"), QStringLiteral("anna"),
             QStringLiteral("--password-file"), passwordFile_, QStringLiteral("--ca"),
             server_->certificateFile()},
            config());
    ASSERT_EQ(first.status, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(QStringLiteral("1 events written"))) << first.out.toStdString();
    std::vector<TEventRec> events;
    ASSERT_EQ(ReadEventFile(out(), events), EventFileStatus::Ok);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Event, QStringLiteral("Parents' evening"));
    EXPECT_EQ(events[0].Day, QStringLiteral("2nd Monday"));

    // The file version taken before the second run, compared with the one after it, shows whether
    // the unchanged calendar was rewritten.
    FileVersion before, after;
    ASSERT_TRUE(CurrentFileVersion(out(), before));
    // The second run takes the password from the environment instead of the password file.
    const test::ProgramRun again =
        Cli({QStringLiteral("sync"), url(), out(), QStringLiteral("--user"), QStringLiteral("anna"),
             QStringLiteral("--ca"), server_->certificateFile()},
            config(), {QStringLiteral("DATEWRIGHT_PASSWORD=secret")});
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("unchanged")));
    ASSERT_TRUE(CurrentFileVersion(out(), after));
    EXPECT_EQ(before, after);
}

TEST_F(SyncCommand, FailuresExitWithOneAndLeaveTheFile) {
    // The file starts with known bytes, so each case can check that it was left untouched.
    ASSERT_TRUE(test::writeBytes(out(), "kept"));
    const QStringList base{QStringLiteral("sync"), url(), out(), QStringLiteral("--user"),
                           QStringLiteral("anna")};
    // Each case adds arguments and environment to the same base command, and says is text that
    // stderr must contain.
    struct Case {
        const char* name;
        QStringList extra;
        QStringList env;
        QString says;
    } cases[] = {
        {"wrong password",
         {QStringLiteral("--ca"), server_->certificateFile()},
         {QStringLiteral("DATEWRIGHT_PASSWORD=not-it")},
         QStringLiteral("HTTP 401")},
        {"certificate not trusted without --ca",
         {},
         {QStringLiteral("DATEWRIGHT_PASSWORD=secret")},
         QStringLiteral("certificate is not trusted")},
        {"password on the command line",
         {QStringLiteral("--password"), QStringLiteral("secret")},
         {},
         QStringLiteral("never taken from the command line")},
    };
    // Every case exits with 1, names its reason on stderr, never repeats the wrong password and
    // leaves the file's bytes as they were. The third case is refused even though its password is
    // correct.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const test::ProgramRun r = Cli(base + c.extra, config(), c.env);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("not-it")));
        EXPECT_EQ(test::readBytes(out()), QByteArray("kept"));
    }
}

TEST_F(SyncCommand, AllSyncsTheStoredSubscriptionsAndKeepsTheirTags) {
    // The settings file the program reads under XDG_CONFIG_HOME; the test writes a subscription
    // there before the run.
    const QString settingsFile = config() + QStringLiteral("/Quillmoor/Datewright 2.conf");
    Subscription s;
    s.url = url();
    s.user = QStringLiteral("anna");
    s.eventFile = out();
    s.caFile = server_->certificateFile();
    {
        // The folder must exist before QSettings can write the file. The inner scope closes the
        // QSettings, so the file is on disk before the program starts.
        QDir().mkpath(config() + QStringLiteral("/Quillmoor"));
        QSettings store(settingsFile, QSettings::IniFormat);
        WriteSubscriptions(store, {s});
    }
    // --all takes the URL, user, file and certificate from the stored subscription, so only the
    // password file is passed.
    const test::ProgramRun r = Cli({QStringLiteral("sync"), QStringLiteral("--all"),
                                    QStringLiteral("--password-file"), passwordFile_},
                                   config());
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(out()));
    QSettings store(settingsFile, QSettings::IniFormat);
    const std::vector<Subscription> after = ReadSubscriptions(store);
    ASSERT_EQ(after.size(), 1u);
    // The program writes a CTag and a last-sync time back into the stored subscription, and still
    // no password.
    EXPECT_FALSE(after[0].ctag.isEmpty());
    EXPECT_TRUE(after[0].lastSync.isValid());
    EXPECT_FALSE(test::readBytes(settingsFile).contains("secret")) << "no password in the file";
}

}  // namespace
}  // namespace dw
