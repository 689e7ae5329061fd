/*
 * Tests the sync code directly, without UI or child processes: SyncSubscriptionNow against
 * Radicale over CalDAV and against the small .ics server, plus URL checks and storing
 * subscriptions in settings. Every sync uses the fixed day kToday and the same timeout, and writes
 * into synced.ev2 in a temporary folder. The CalDAV tests compare the occurrences in the written
 * file with those of the server's own export imported by hand. The check therefore rests on the
 * days events fall on, not on how they are translated.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QTemporaryDir>
#include <set>

#include "SyncServers.h"
#include "TestSupport.h"
#include "core/FileAccess.h"
#include "events/AstronomyCache.h"
#include "events/EventFile.h"
#include "events/ICalendar.h"
#include "events/Occurrences.h"
#include "sync/CalendarFetch.h"
#include "sync/Subscription.h"
#include "sync/SubscriptionSync.h"

namespace dw {
namespace {

using test::IcsServer;
using test::RadicaleServer;
using Result = SyncOutcome::Result;

// A fixed day for every sync, so the date range derived from it, and the range expected below, do
// not depend on when the tests run.
const DaySerial kToday = EncodeDate(2025, 3, 1);

// Wraps any number of VEVENT blocks, built by Event, in one VCALENDAR.
QByteArray Calendar(const QByteArray& events) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Datewright tests//EN\r\n" + events +
           "END:VCALENDAR\r\n";
}

// Each event gets the given UID and a fixed DTSTAMP; lines supplies the rest, each line ending in
// CRLF.
QByteArray Event(const QByteArray& uid, const QByteArray& lines) {
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20240101T000000Z\r\n" + lines +
           "END:VEVENT\r\n";
}

// A calendar as people keep one: a yearly birthday, a weekly training with
// one evening moved (RECURRENCE-ID), six counted lessons and an all-day
// holiday over several days.
const QByteArray kBirthday = Event(
    "birthday", "DTSTART;VALUE=DATE:19800714\r\nSUMMARY:Birthday Ada\r\nRRULE:FREQ=YEARLY\r\n");
// Two components with the same UID: the weekly rule, and a RECURRENCE-ID override that moves one
// Monday evening to the Tuesday after it under a new summary.
const QByteArray kTraining =
    Event("training",
          "DTSTART:20250106T183000\r\nDTEND:20250106T200000\r\nSUMMARY:Training\r\n"
          "RRULE:FREQ=WEEKLY;BYDAY=MO,TH\r\n") +
    Event("training",
          "RECURRENCE-ID:20250113T183000\r\nDTSTART:20250114T190000\r\n"
          "DTEND:20250114T203000\r\nSUMMARY:Training (moved)\r\n");
// COUNT=6 weekly from the first lesson, so the sixth lesson falls five weeks later and the week
// after has none, which the test checks.
const QByteArray kLessons =
    Event("lessons",
          "DTSTART:20250204T170000\r\nDTEND:20250204T180000\r\nSUMMARY:Piano lesson\r\n"
          "RRULE:FREQ=WEEKLY;COUNT=6\r\n");
// The all-day DTEND is exclusive, so the holiday covers the 4th to the 15th but not the 16th.
const QByteArray kHoliday = Event(
    "holiday", "DTSTART;VALUE=DATE:20250804\r\nDTEND;VALUE=DATE:20250816\r\nSUMMARY:Holiday\r\n");

// Every (date, caption) the events give from `from` to `to`.
std::set<std::pair<DaySerial, QString>> OccurrencesOf(const std::vector<TEventRec>& events,
                                                      DaySerial from, DaySerial to) {
    // Tests every day of the range against every event's rule. The set merges two events with the
    // same caption on the same day into one pair.
    AstronomyCache astronomy;
    std::set<std::pair<DaySerial, QString>> days;
    for (const TEventRec& e : events) {
        const EventRule rule = EventRule::Read(e);
        for (DaySerial d = from; d <= to; ++d)
            if (TestOccurrence(rule, d, 0, astronomy).occurs) days.insert({d, e.Event});
    }
    return days;
}

std::vector<TEventRec> ReadEvents(const QString& path) {
    std::vector<TEventRec> events;
    // A read failure is recorded as a test failure, but the function still returns whatever was
    // read, so the caller goes on.
    EXPECT_EQ(ReadEventFile(path, events), EventFileStatus::Ok) << path.toStdString();
    return events;
}

class SyncTest : public ::testing::Test {
  protected:
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Every subscription made here writes into the fixture's synced.ev2; user stays empty unless
    // given.
    Subscription subscription(const QString& url, const QString& user = {}) const {
        Subscription s;
        s.url = url;
        s.user = user;
        s.eventFile = file(QStringLiteral("synced.ev2"));
        return s;
    }
    // Every sync uses kToday and the same timeout; no test here lowers maxBytes below the default.
    SyncOutcome sync(const Subscription& s, const QString& password = {},
                     qint64 maxBytes = kMaxCalendarAnswer) {
        return SyncSubscriptionNow(s, password, kToday, 20000, maxBytes);
    }

    QTemporaryDir dir_;
};

// CalDAV against Radicale over https.
class CalDavSync : public SyncTest {
  protected:
    void SetUp() override {
        server_ = std::make_unique<RadicaleServer>();
        if (!server_->running()) DW_SKIP_OR_FAIL_IN_CI(server_->problem().toStdString());
        // One calendar holding four resources, one for each kind of recurrence defined above.
        ASSERT_TRUE(server_->makeCalendar(QStringLiteral("family")));
        ASSERT_TRUE(server_->putEvent(QStringLiteral("family"), QStringLiteral("birthday.ics"),
                                      Calendar(kBirthday)));
        ASSERT_TRUE(server_->putEvent(QStringLiteral("family"), QStringLiteral("training.ics"),
                                      Calendar(kTraining)));
        ASSERT_TRUE(server_->putEvent(QStringLiteral("family"), QStringLiteral("lessons.ics"),
                                      Calendar(kLessons)));
        ASSERT_TRUE(server_->putEvent(QStringLiteral("family"), QStringLiteral("holiday.ics"),
                                      Calendar(kHoliday)));
    }
    // The family calendar as the test user, trusting the server's certificate. The failure test
    // clears caFile to get the untrusted case.
    Subscription family() const {
        Subscription s =
            subscription(server_->url(QStringLiteral("anna/family/")), QStringLiteral("anna"));
        s.caFile = server_->certificateFile();
        return s;
    }

    std::unique_ptr<RadicaleServer> server_;
};

TEST_F(CalDavSync, GivesTheOccurrencesOfTheServersOwnExport) {
    const SyncOutcome first = sync(family(), QStringLiteral("secret"));
    ASSERT_EQ(first.result, Result::Written) << first.detail.toStdString();
    EXPECT_FALSE(first.subscription.ctag.isEmpty());
    EXPECT_TRUE(first.subscription.lastSync.isValid());

    // For kToday the range is expected to run from the start of the year before to the end of the
    // ninth year after. The hand import uses the same range, so both sides expand the same span.
    const DateRange range = SubscriptionRange(family(), kToday);
    EXPECT_EQ(range.from, EncodeDate(2024, 1, 1));
    EXPECT_EQ(range.to, EncodeDate(2034, 12, 31));
    const ICalendarImport byHand =
        ImportICalendarBytes(server_->collectionIcs(QStringLiteral("family")),
                             QStringLiteral("export"), range.from, range.to);
    ASSERT_TRUE(byHand.ok) << byHand.detail.toStdString();
    // Two calendar years well inside the range are compared day by day.
    const DaySerial from = EncodeDate(2025, 1, 1), to = EncodeDate(2026, 12, 31);
    const auto synced = OccurrencesOf(ReadEvents(first.subscription.eventFile), from, to);
    EXPECT_EQ(synced, OccurrencesOf(byHand.rows, from, to));
    // The cases themselves came through: the moved evening, the sixth and
    // last lesson, each holiday day, the birthday every year.
    const QString training = QStringLiteral("Training");
    // The override replaces that Monday's occurrence with the Tuesday one, while the rule's
    // Thursday that week stays.
    EXPECT_TRUE(synced.count({EncodeDate(2025, 1, 14), QStringLiteral("Training (moved)")}));
    EXPECT_FALSE(synced.count({EncodeDate(2025, 1, 13), training}));
    EXPECT_TRUE(synced.count({EncodeDate(2025, 1, 16), training}));
    EXPECT_TRUE(synced.count({EncodeDate(2025, 3, 11), QStringLiteral("Piano lesson")}));
    EXPECT_FALSE(synced.count({EncodeDate(2025, 3, 18), QStringLiteral("Piano lesson")}));
    for (int day = 4; day <= 15; ++day)
        EXPECT_TRUE(synced.count({EncodeDate(2025, 8, day), QStringLiteral("Holiday")})) << day;
    EXPECT_FALSE(synced.count({EncodeDate(2025, 8, 16), QStringLiteral("Holiday")}));
    EXPECT_TRUE(synced.count({EncodeDate(2026, 7, 14), QStringLiteral("Birthday Ada")}));
}

TEST_F(CalDavSync, WritesOnlyWhenTheServerChanged) {
    const SyncOutcome first = sync(family(), QStringLiteral("secret"));
    ASSERT_EQ(first.result, Result::Written) << first.detail.toStdString();
    FileVersion before;
    ASSERT_TRUE(CurrentFileVersion(first.subscription.eventFile, before));

    // Syncing with the subscription the first sync returned sends its CTag. An unchanged CTag
    // gives Unchanged and leaves the file version alone.
    const SyncOutcome again = sync(first.subscription, QStringLiteral("secret"));
    EXPECT_EQ(again.result, Result::Unchanged) << again.detail.toStdString();
    FileVersion after;
    ASSERT_TRUE(CurrentFileVersion(first.subscription.eventFile, after));
    EXPECT_EQ(before, after) << "an unchanged calendar writes nothing";
    // Without the CTag the events are fetched, but the same bytes are not
    // written either.
    Subscription noTag = again.subscription;
    noTag.ctag.clear();
    EXPECT_EQ(sync(noTag, QStringLiteral("secret")).result, Result::Unchanged);
    ASSERT_TRUE(CurrentFileVersion(first.subscription.eventFile, after));
    EXPECT_EQ(before, after);

    // Replacing the holiday resource changes the collection, so the CTag differs and the file is
    // rewritten without the old holiday's first day.
    ASSERT_TRUE(server_->putEvent(
        QStringLiteral("family"), QStringLiteral("holiday.ics"),
        Calendar(Event("holiday",
                       "DTSTART;VALUE=DATE:20250811\r\nDTEND;VALUE=DATE:20250823\r\n"
                       "SUMMARY:Holiday by the sea\r\n"))));
    const SyncOutcome changed = sync(again.subscription, QStringLiteral("secret"));
    ASSERT_EQ(changed.result, Result::Written) << changed.detail.toStdString();
    EXPECT_NE(changed.subscription.ctag, first.subscription.ctag);
    const auto days = OccurrencesOf(ReadEvents(changed.subscription.eventFile),
                                    EncodeDate(2025, 8, 1), EncodeDate(2025, 8, 31));
    EXPECT_TRUE(days.count({EncodeDate(2025, 8, 22), QStringLiteral("Holiday by the sea")}));
    EXPECT_FALSE(days.count({EncodeDate(2025, 8, 4), QStringLiteral("Holiday")}));
}

// Each way a sync fails leaves the event file as it was and says why,
// naming the URL and never the password.
TEST_F(CalDavSync, FailuresLeaveTheFileAndNameTheReason) {
    const SyncOutcome first = sync(family(), QStringLiteral("secret"));
    ASSERT_EQ(first.result, Result::Written) << first.detail.toStdString();
    const QByteArray kept = test::readBytes(first.subscription.eventFile);
    // The CTag is cleared so that every case contacts the server instead of stopping at an
    // unchanged tag. Each case then checks that the tag stays empty.
    Subscription fresh = first.subscription;
    fresh.ctag.clear();

    Subscription down = fresh;
    // A port nobody listens on, so the connection is refused.
    down.url = QStringLiteral("https://127.0.0.1:%1/anna/family/").arg(test::UnusedPort());
    Subscription untrusted = fresh;
    untrusted.caFile.clear();
    Subscription missing = fresh;
    missing.url = server_->url(QStringLiteral("anna/nothing-here/"));
    struct Case {
        const char* name;
        Subscription subscription;
        QString password;
        QString reason;
    } cases[] = {
        {"wrong password", fresh, QStringLiteral("wrong-secret"), QStringLiteral("HTTP 401")},
        {"server down", down, QStringLiteral("secret"), QStringLiteral("refused the connection")},
        {"self-signed without --ca", untrusted, QStringLiteral("secret"),
         QStringLiteral("certificate is not trusted")},
        {"no such collection", missing, QStringLiteral("secret"), QStringLiteral("HTTP 404")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SyncOutcome outcome = sync(c.subscription, c.password);
        EXPECT_EQ(outcome.result, Result::Failed);
        // The message is exactly SyncFailureMessage for the URL and names the host, while the
        // specific reason is in detail.
        EXPECT_EQ(outcome.message, SyncFailureMessage(c.subscription.url));
        EXPECT_TRUE(outcome.message.contains(QStringLiteral("127.0.0.1")));
        EXPECT_TRUE(outcome.detail.contains(c.reason)) << outcome.detail.toStdString();
        // Neither text may contain the password used, so a wrong password is never repeated back.
        EXPECT_FALSE((outcome.message + outcome.detail).contains(c.password));
        EXPECT_EQ(test::readBytes(first.subscription.eventFile), kept);
        EXPECT_EQ(outcome.subscription.ctag, fresh.ctag) << "the tags stay as they were";
    }
}

// .ics links against the small local server.
class LinkSync : public SyncTest {
  protected:
    void SetUp() override {
        server_ = std::make_unique<IcsServer>();
        if (!server_->running()) DW_SKIP_OR_FAIL_IN_CI(server_->problem().toStdString());
        // club.ics starts with two events, the birthday and the holiday.
        ASSERT_TRUE(server_->put(QStringLiteral("club.ics"), Calendar(kBirthday + kHoliday)));
    }
    std::unique_ptr<IcsServer> server_;
};

TEST_F(LinkSync, AskWithTheETagAndWriteOnlyChanges) {
    const SyncOutcome first = sync(subscription(server_->url(QStringLiteral("club.ics"))));
    ASSERT_EQ(first.result, Result::Written) << first.detail.toStdString();
    // events counts the events written: two for this file.
    EXPECT_EQ(first.events, 2);
    EXPECT_FALSE(first.subscription.etag.isEmpty());
    FileVersion before, after;
    ASSERT_TRUE(CurrentFileVersion(first.subscription.eventFile, before));

    const SyncOutcome again = sync(first.subscription);
    EXPECT_EQ(again.result, Result::Unchanged);
    // The server writes If-None-Match last on each request line, so a last line ending in the
    // stored ETag shows it was sent.
    EXPECT_TRUE(server_->requests().last().endsWith(first.subscription.etag))
        << "If-None-Match carries the ETag";
    ASSERT_TRUE(CurrentFileVersion(first.subscription.eventFile, after));
    EXPECT_EQ(before, after);

    // With one event removed the server sends new content, so the file is rewritten with one
    // event.
    ASSERT_TRUE(server_->put(QStringLiteral("club.ics"), Calendar(kBirthday)));
    const SyncOutcome changed = sync(again.subscription);
    ASSERT_EQ(changed.result, Result::Written);
    EXPECT_EQ(ReadEvents(changed.subscription.eventFile).size(), 1u);

    // A missing event file is written again although the server says 304.
    QFile::remove(changed.subscription.eventFile);
    EXPECT_EQ(sync(changed.subscription).result, Result::Written);
    EXPECT_TRUE(QFileInfo::exists(changed.subscription.eventFile));
}

TEST_F(LinkSync, WebcalIsHttpsAndUnusableAddressesAreRefused) {
    QUrl url;
    QString user, problem;
    ASSERT_TRUE(FetchUrl(QStringLiteral("webcal://example.org/club.ics"), url, &user, problem));
    EXPECT_EQ(url.toString(), QStringLiteral("https://example.org/club.ics"));
    // A user name in the URL is moved into user and taken out of the URL, which is then recognised
    // as a CalDAV collection.
    ASSERT_TRUE(FetchUrl(QStringLiteral("https://bob@example.org/dav/"), url, &user, problem));
    EXPECT_EQ(user, QStringLiteral("bob"));
    EXPECT_EQ(url.toString(), QStringLiteral("https://example.org/dav/"));
    EXPECT_TRUE(IsCalDavCollection(url));
    // Each refused address must give a reason, and that reason must not repeat the password
    // embedded in the URL.
    for (const char* refused : {"ftp://example.org/a.ics", "https://bob:pw@example.org/a.ics",
                                "not a url", "file:///etc/passwd"}) {
        user.clear();
        problem.clear();
        EXPECT_FALSE(FetchUrl(QString::fromLatin1(refused), url, &user, problem)) << refused;
        EXPECT_FALSE(problem.isEmpty());
        EXPECT_FALSE(problem.contains(QStringLiteral("pw")));
    }
    // DisplayUrl removes the user and password from a URL before it is shown.
    EXPECT_EQ(DisplayUrl(QStringLiteral("https://bob:pw@example.org/a.ics")),
              QStringLiteral("https://example.org/a.ics"));
}

TEST_F(LinkSync, BadAnswersLeaveTheFile) {
    const SyncOutcome first = sync(subscription(server_->url(QStringLiteral("club.ics"))));
    ASSERT_EQ(first.result, Result::Written) << first.detail.toStdString();
    const QByteArray kept = test::readBytes(first.subscription.eventFile);
    // Each path gets a bad answer from the .ics server, and detail must name the matching reason.
    struct Case {
        const char* path;
        QString user;
        QString reason;
    } cases[] = {
        {"error.html", {}, QStringLiteral("not an iCalendar file (it is text/html)")},
        {"huge.ics", {}, QStringLiteral("larger than 50 MB")},
        {"huge-unsized.ics", {}, QStringLiteral("larger than 50 MB")},
        {"gone.ics", {}, QStringLiteral("HTTP 404")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Subscription s = first.subscription;
        s.url = server_->url(QString::fromLatin1(c.path));
        // Clearing the ETag sends no If-None-Match, so each bad answer is received in full.
        s.etag.clear();
        const SyncOutcome outcome = sync(s);
        EXPECT_EQ(outcome.result, Result::Failed);
        // The message ends with the URL, which tells the user which subscription failed.
        EXPECT_TRUE(outcome.message.endsWith(s.url)) << outcome.message.toStdString();
        EXPECT_TRUE(outcome.detail.contains(c.reason)) << outcome.detail.toStdString();
        EXPECT_EQ(test::readBytes(first.subscription.eventFile), kept);
    }
}

TEST_F(LinkSync, CredentialsGoOnlyWhereTheyAreSafe) {
    // Plain http to another computer: refused before anything is sent.
    const SyncOutcome remote = sync(
        subscription(QStringLiteral("http://calendar.invalid/club.ics"), QStringLiteral("anna")),
        QStringLiteral("secret"));
    EXPECT_EQ(remote.result, Result::Failed);
    EXPECT_TRUE(remote.detail.contains(QStringLiteral("only over https")));

    // To this computer they go; a redirect to another host name drops them.
    const QByteArray basic = "Basic " + QByteArray("anna:secret").toBase64();
    const SyncOutcome local = sync(
        subscription(server_->url(QStringLiteral("redirect/club.ics")), QStringLiteral("anna")),
        QStringLiteral("secret"));
    ASSERT_EQ(local.result, Result::Written) << local.detail.toStdString();
    const QStringList seen = server_->requests();
    // Two requests: the first, to the redirecting path, carries the Basic credentials; the second,
    // to the target, shows '-' where the Authorization header would be.
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(
        seen[0].startsWith(QStringLiteral("GET /redirect/club.ics ") + QString::fromLatin1(basic)));
    EXPECT_TRUE(seen[1].startsWith(QStringLiteral("GET /club.ics - "))) << seen[1].toStdString();
}

TEST(Subscriptions, KeptInTheirOwnSettingsGroupWithoutPasswords) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("settings.conf"));
    Subscription a;
    a.url = QStringLiteral("https://dav.example.org/dav/calendars/anna/family/");
    a.user = QStringLiteral("anna");
    a.eventFile = dir.filePath(QStringLiteral("Family.ev2"));
    a.from = EncodeDate(2024, 1, 1);
    a.to = EncodeDate(2030, 12, 31);
    a.lastSync = QDateTime(QDate(2025, 3, 1), QTime(12, 0), Qt::UTC);
    a.ctag = QStringLiteral("\"abc\"");
    a.syncedFrom = a.from;
    a.syncedTo = a.to;
    Subscription b;
    b.url = QStringLiteral("webcal://club.example.org/club.ics");
    b.eventFile = dir.filePath(QStringLiteral("Club.ev2"));
    b.etag = QStringLiteral("W/\"1\"");
    {
        QSettings store(path, QSettings::IniFormat);
        // An unrelated key in another group checks that writing subscriptions leaves the rest of
        // the file alone.
        store.setValue(QStringLiteral("Main/WeekStart"), QStringLiteral("1"));
        WriteSubscriptions(store, {a, b});
    }
    QSettings store(path, QSettings::IniFormat);
    const std::vector<Subscription> read = ReadSubscriptions(store);
    ASSERT_EQ(read.size(), 2u);
    // Every field written reads back equal, including the range, the tags and the UTC last-sync
    // time.
    EXPECT_EQ(read[0], a);
    EXPECT_EQ(read[1], b);
    EXPECT_EQ(store.value(QStringLiteral("Main/WeekStart")).toString(), QStringLiteral("1"));
    // The lookup matches "./Club.ev2" to the stored Club.ev2 and returns its index; an unknown
    // file gives -1.
    EXPECT_EQ(FindSubscriptionByFile(read, dir.filePath(QStringLiteral("./Club.ev2"))), 1);
    EXPECT_EQ(FindSubscriptionByFile(read, dir.filePath(QStringLiteral("Other.ev2"))), -1);

    // Entries without URL or file and out-of-range dates do not survive.
    store.setValue(QStringLiteral("Subscriptions/2/Url"), QString());
    store.setValue(QStringLiteral("Subscriptions/1/From"), QStringLiteral("99999999"));
    const std::vector<Subscription> damaged = ReadSubscriptions(store);
    ASSERT_EQ(damaged.size(), 1u);
    EXPECT_EQ(damaged[0].from, 0);
    EXPECT_EQ(damaged[0].to, 0);
}

}  // namespace
}  // namespace dw
