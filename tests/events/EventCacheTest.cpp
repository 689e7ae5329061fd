/*
 * Exercises EventCache against real event files written into a temporary folder. It covers how a
 * '|'-separated list of names is resolved, read, limited and ranked; how read files are held and
 * later dropped; and how EventsOn turns the current list into one day's events. The fixture writes
 * a.ev2 and b.ev2 before each test and builds the cache over shared AppSettings and a
 * RecordingMessageSink, so a test can change settings later and read every reported message. The
 * last test rebuilds each answer from TestOccurrence with a fresh AstronomyCache and compares the
 * two.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "EventTestSupport.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "events/Astronomy.h"
#include "events/AstronomyCache.h"
#include "events/EventCache.h"
#include "events/EventFile.h"
#include "events/Occurrences.h"

namespace dw {
namespace {

using test::D;

// Makes a one-line event whose stop time equals its start time; only a non-empty start time marks
// it timed, so named("x") stays untimed.
TEventRec named(const char* caption, const char* priority = "1", const char* startTime = "") {
    TEventRec e = NewEvent();
    e.Event = QString::fromLatin1(caption);
    e.Priority = QString::fromLatin1(priority);
    e.StartTime = QString::fromLatin1(startTime);
    e.StopTime = e.StartTime;
    if (!e.StartTime.isEmpty()) e.Timed = QStringLiteral("Yes");
    return e;
}

// Reduces a result list to its captions, so that a whole order can be compared in one expectation.
QStringList captions(const std::vector<const TEventRec*>& events) {
    QStringList out;
    for (const TEventRec* e : events) out << e->Event;
    return out;
}

class EventCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash lets bare names follow the folder directly, and the empty-piece test
        // expects this exact text back.
        settings.efolder = dir.path() + QLatin1Char('/');
        settings.timezone = 0;
        // a.ev2 holds A2 before A1, the reverse of their ranked order, so a test can tell a ranked
        // list from file order.
        write(QStringLiteral("a.ev2"), {named("A2", "2"), named("A1", "1")});
        write(QStringLiteral("b.ev2"), {named("B timed", "1", "09:00am")});
    }
    void write(const QString& name, const std::vector<TEventRec>& events) {
        RecordingMessageSink ignored;
        ASSERT_TRUE(WriteEventFile(dir.filePath(name), events, ignored));
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir;
    AppSettings settings;
    RecordingMessageSink sink;
    // The cache is declared after settings and sink so both exist when it is built. Tests that
    // later change settings.timezone or settings.efolder see the change take effect.
    EventCache cache{settings, sink, QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(EventCacheTest, BareNamesReadFromTheEventFolderAndTheListIsRanked) {
    // Ranking puts untimed events before timed ones and priority 1 before 2, whatever the order of
    // the names; fileName(0) is the first file read.
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("b.ev2|a.ev2")));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(captions(cache.currentEventList()), (QStringList{"A1", "A2", "B timed"}));
    EXPECT_EQ(cache.fileName(0), path("b.ev2"));
    // A name with a folder is used as it stands, and the cache finds it.
    ASSERT_TRUE(cache.SelectEventFiles(path("a.ev2")));
    // Both files stay held after the second selection, though the list now shows only a.ev2's
    // events.
    EXPECT_EQ(cache.fileCount(), 2);
    EXPECT_EQ(captions(cache.currentEventList()), (QStringList{"A1", "A2"}));
}

TEST_F(EventCacheTest, DefaultFolderWhenEfolderIsEmpty) {
    settings.efolder.clear();
    // With no folder set, bare names go under the Documents folder, while names with a drive or a
    // leading slash, in either separator style, come back unchanged.
    EXPECT_EQ(cache.DefaultEventFolder(), DocumentsFolder() + QStringLiteral("Datewright/Events/"));
    EXPECT_EQ(cache.ResolveEventFileName(QStringLiteral("x.ev2")),
              DocumentsFolder() + QStringLiteral("Datewright/Events/x.ev2"));
    EXPECT_EQ(cache.ResolveEventFileName(QStringLiteral("C:\\Events\\x.ev2")),
              QStringLiteral("C:\\Events\\x.ev2"));
    EXPECT_EQ(cache.ResolveEventFileName(QStringLiteral("/tmp/x.ev2")),
              QStringLiteral("/tmp/x.ev2"));
}

TEST_F(EventCacheTest, AFailingNameStopsTheSelection) {
    EXPECT_FALSE(cache.SelectEventFiles(QStringLiteral("a.ev2|missing.ev2|b.ev2")));
    // The message joins the heading and the reason with a carriage return, and the path shown is
    // the resolved one.
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Error loading event file: ") +
                                        path("missing.ev2") + "\rThe file does not exist."});
    EXPECT_EQ(sink.messages[0].kind, MsgKind::Error);
    // The events of the names before it stay, unranked; later names are not read.
    EXPECT_EQ(captions(cache.currentEventList()), (QStringList{"A2", "A1"}));
    // EventsOn still answers from the partial list, and a fileCount of 1 shows that b.ev2 was
    // never read.
    EXPECT_EQ(cache.EventsOn(D("2024-05-03")).size(), 2u);
    EXPECT_EQ(cache.fileCount(), 1);
    // A failure is not cached: the next selection reports it again.
    EXPECT_FALSE(cache.SelectEventFiles(QStringLiteral("missing.ev2")));
    EXPECT_EQ(sink.messages.size(), 2u);
}

TEST_F(EventCacheTest, PiecesAreNotTrimmed) {
    // The leading space stays part of the name, so the resolved path has a space before b.ev2.
    EXPECT_FALSE(cache.SelectEventFiles(QStringLiteral("a.ev2| b.ev2")));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Error loading event file: ") +
                                        path(" b.ev2") + "\rThe file does not exist."});
    sink.clear();
    // An empty piece names the event folder itself.
    EXPECT_FALSE(cache.SelectEventFiles(QStringLiteral("a.ev2|")));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Error loading event file: ") +
                                        settings.efolder + "\rIt is a folder, not a file."});
    sink.clear();
    // A list of only blanks fails without any message and leaves no current events.
    EXPECT_FALSE(cache.SelectEventFiles(QStringLiteral(" \t ")));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_TRUE(cache.currentEventList().empty());
}

TEST_F(EventCacheTest, WrongVersionIsReported) {
    ASSERT_TRUE(test::writeBytes(path("old.ev2"),
                                 "<Datewright_Events><Version>1.00</Version></Datewright_Events>"));
    // A file whose version is not understood is reported with its own text rather than as a load
    // error, and LoadEventFile gives -1 for it.
    EXPECT_FALSE(cache.SelectEventFiles(QStringLiteral("old.ev2")));
    EXPECT_EQ(sink.texts(), QStringList{QStringLiteral("Unknown version found in event file: ") +
                                        path("old.ev2")});
    EXPECT_EQ(cache.LoadEventFile(path("old.ev2")), -1);
}

TEST_F(EventCacheTest, AFileNamedTwiceShowsTwice) {
    // Naming a file twice reads it once but lists its events twice; the day's events are ranked,
    // so both copies of A1 come before both copies of A2.
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("a.ev2|a.ev2")));
    EXPECT_EQ(cache.fileCount(), 1);
    EXPECT_EQ(captions(cache.EventsOn(D("2024-05-03"))), (QStringList{"A1", "A1", "A2", "A2"}));
}

// One file under many names (folder detours, links) is read and held once;
// a list of more names than a list reads is cut there, and says so once.
TEST_F(EventCacheTest, OneFileUnderManyNamesIsReadOnce) {
    // The symbolic link and the paths through sub/.. and repeated /. all reach a.ev2, giving 42
    // names for one file. The list then holds its two events once per name, 84 in all.
    ASSERT_TRUE(QFile::link(path("a.ev2"), path("link.ev2")));
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    QStringList names{"a.ev2", "link.ev2"};
    for (int i = 0; i < 40; ++i)
        names << dir.path() + "/sub/.." + QString("/.").repeated(i) + "/a.ev2";
    ASSERT_TRUE(cache.SelectEventFiles(names.join('|')));
    EXPECT_TRUE(sink.messages.empty());
    EXPECT_EQ(cache.fileCount(), 1);
    EXPECT_EQ(cache.currentEventList().size(), 2u * names.size());

    QStringList many;
    // Even positions get b.ev2 and odd ones a.ev2, so the first kMaxListedFiles names are half of
    // each: 50 one-event files and 50 two-event files give 150 events. The message shows 105 named
    // and 100 read, and it appears only once across the two passes.
    for (int i = 0; i < EventCache::kMaxListedFiles + 5; ++i) many << (i % 2 ? "a.ev2" : "b.ev2");
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_TRUE(cache.SelectEventFiles(many.join('|')));
        EXPECT_EQ(cache.currentEventList().size(), 3u * EventCache::kMaxListedFiles / 2);
    }
    EXPECT_EQ(sink.texts(), QStringList{"The list of event files names 105 files; only the "
                                        "first 100 are read (the list begins b.ev2)"});
    EXPECT_EQ(cache.fileCount(), 2);
}

TEST_F(EventCacheTest, FilesAreReadOncePerCacheLifetime) {
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("a.ev2")));
    // Rewriting a.ev2 does not change what the cache holds; the second selection uses the copy
    // read first.
    write(QStringLiteral("a.ev2"), {named("New")});
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("a.ev2")));
    EXPECT_EQ(captions(cache.currentEventList()), (QStringList{"A1", "A2"}));
    // Names match without regard to letter case.
    EXPECT_EQ(cache.LoadEventFile(path("A.EV2")), 0);
    // Only ClearEventCache forgets held files, after which the next selection reads the new
    // contents.
    cache.ClearEventCache();
    EXPECT_TRUE(cache.currentEventList().empty());
    EXPECT_EQ(cache.fileCount(), 0);
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("a.ev2")));
    EXPECT_EQ(captions(cache.currentEventList()), (QStringList{"New"}));
}

// Between date steps the cache forgets only what changed on disk or what
// no list named since the last step; everything else is not read again.
TEST_F(EventCacheTest, DropChangedFilesKeepsWhatIsUnchangedAndNamed) {
    write(QStringLiteral("c.ev2"), {named("C")});
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("a.ev2|b.ev2|c.ev2")));
    // readCount counts reads from disk, so the unchanged 3 proves the second selection read
    // nothing.
    EXPECT_EQ(cache.readCount(), 3);
    EXPECT_EQ(cache.DropChangedFiles(), 0);
    EXPECT_TRUE(cache.currentEventList().empty());  // made again by the next selection
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("a.ev2|b.ev2|c.ev2")));
    EXPECT_EQ(cache.readCount(), 3);
    EXPECT_EQ(cache.DropChangedFiles(), 0);

    // Another program saves a.ev2; c.ev2 is no longer named.
    std::vector<TEventRec> renamed = {named("New")};
    {
        RecordingMessageSink ignored;
        // The replacement is written under another name and renamed over a.ev2, so a.ev2 is
        // replaced by a newly written file rather than edited in place.
        ASSERT_TRUE(WriteEventFile(path("a.new"), renamed, ignored));
    }
    ASSERT_TRUE(QFile::remove(path("a.ev2")));
    ASSERT_TRUE(QFile::rename(path("a.new"), path("a.ev2")));
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("b.ev2")));
    // Two files go: a.ev2 because it changed on disk, and c.ev2 because the last selection did not
    // name it; b.ev2 is kept.
    EXPECT_EQ(cache.DropChangedFiles(), 2);
    EXPECT_EQ(cache.fileCount(), 1);
    EXPECT_EQ(cache.fileName(0), path("b.ev2"));

    // Two steps without a page in between know nothing of what is named:
    // only changes on disk count.
    EXPECT_EQ(cache.DropChangedFiles(), 0);
    EXPECT_EQ(cache.fileCount(), 1);
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("a.ev2|b.ev2")));
    EXPECT_EQ(captions(cache.currentEventList()), (QStringList{"New", "B timed"}));
    EXPECT_EQ(cache.readCount(), 4);  // only the new a.ev2

    ASSERT_TRUE(QFile::remove(path("b.ev2")));
    // Removing b.ev2 counts as a change, and afterwards it can no longer be selected.
    EXPECT_EQ(cache.DropChangedFiles(), 1);
    EXPECT_FALSE(cache.SelectEventFiles(QStringLiteral("b.ev2")));
}

TEST_F(EventCacheTest, TimedMoonPhaseTakesItsMomentAndTheResultIsReranked) {
    // The Full Moon interval makes the event fall on full moons from 2024-01-01; marked timed, it
    // takes its time from the computed moment.
    TEventRec moon = test::Recurring(QStringLiteral("Full Moon"), QStringLiteral("2"),
                                     QStringLiteral("2024-01-01"));
    moon.Event = QStringLiteral("Full moon");
    moon.Timed = QStringLiteral("Yes");
    TEventRec morning = named("Morning", "1", "09:00am");
    TEventRec allDay = named("All day", "5");
    write(QStringLiteral("moon.ev2"), {moon, morning, allDay});
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("moon.ev2")));
    // Untimed first: the moon event has no time yet.
    EXPECT_EQ(captions(cache.currentEventList()), (QStringList{"Full moon", "All day", "Morning"}));

    // After EventsOn the moon event has a time, so it moves behind the untimed All day and, with
    // its later time, behind Morning at 09:00am.
    const auto events = cache.EventsOn(D("2024-01-25"));
    EXPECT_EQ(captions(events), (QStringList{"All day", "Morning", "Full moon"}));
    const QString expected = MomentTimeText(MoonPhaseMoment(FullMoon, D("2024-01-25"), 0));
    EXPECT_EQ(events[2]->StartTime, expected);
    EXPECT_EQ(events[2]->StopTime, expected);
    // Count 1 marks the first full moon on or after the start date.
    EXPECT_EQ(events[2]->Count, 1);

    // The next full moon is rejected by Every 2, but its time is written all the same.
    const auto rejected = cache.EventsOn(D("2024-02-24"));
    EXPECT_EQ(captions(rejected), (QStringList{"All day", "Morning"}));
    // The list entry itself holds the rewritten times: EventsOn writes the moment into the stored
    // record even for a day it then rejects.
    const TEventRec* stored = cache.currentEventList()[0];
    EXPECT_EQ(stored->Event, QStringLiteral("Full moon"));
    EXPECT_EQ(stored->StartTime, MomentTimeText(MoonPhaseMoment(FullMoon, D("2024-02-24"), 0)));
    EXPECT_NE(stored->StartTime, expected);
}

TEST_F(EventCacheTest, TimeZoneIsReadAtEveryQuery) {
    TEventRec equinox = test::Recurring(QStringLiteral("Mar Equinox"), QStringLiteral("1"),
                                        QStringLiteral("2020-01-01"));
    equinox.Timed = QStringLiteral("Yes");
    write(QStringLiteral("seasons.ev2"), {equinox});
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("seasons.ev2")));
    ASSERT_EQ(cache.EventsOn(D("2024-03-20")).size(), 1u);
    // At zone 0 the 2024 equinox is 03:05am and is the fifth since 2020, hence Count 5.
    EXPECT_EQ(cache.currentEventList()[0]->StartTime, QStringLiteral("03:05am"));
    EXPECT_EQ(cache.currentEventList()[0]->Count, 5);
    // Changing the settings after the selection is enough: at zone -5 the same equinox moves to
    // 10:05pm on the 19th.
    settings.timezone = -5;
    EXPECT_TRUE(cache.EventsOn(D("2024-03-20")).empty());
    ASSERT_EQ(cache.EventsOn(D("2024-03-19")).size(), 1u);
    EXPECT_EQ(cache.currentEventList()[0]->StartTime, QStringLiteral("10:05pm"));
}

TEST_F(EventCacheTest, EmptyListGivesNothing) {
    EXPECT_TRUE(cache.EventsOn(D("2024-01-01")).empty());
}

// Events read once at load and astronomy remembered give the same answers
// as reading every field and computing every moment afresh.
TEST_F(EventCacheTest, QueriesEqualFreshCalculation) {
    std::vector<TEventRec> events;
    int n = 0;
    // Builds one event per interval name, with Every, day and offset varied by n so the intervals
    // meet different settings. Weekly events get Tue and Sat, and every other event is timed.
    for (const QString& interval : EventIntervalNames()) {
        TEventRec e = test::Recurring(interval, QString::number(1 + n % 3),
                                      QStringLiteral("2023-11-15"), QStringLiteral("March"),
                                      n % 2 ? QStringLiteral("Last Friday") : QStringLiteral("15"),
                                      QString::number(n % 5 - 2));
        if (interval == QLatin1String("Week")) e.Day = QStringLiteral("Tue Sat ");
        e.Timed = n % 2 ? QStringLiteral("Yes") : QStringLiteral("No");
        e.Event = QStringLiteral("E%1").arg(n++);
        events.push_back(e);
    }
    write(QStringLiteral("mixed.ev2"), events);
    settings.timezone = 9;
    ASSERT_TRUE(cache.SelectEventFiles(QStringLiteral("mixed.ev2")));
    // Every day of two years is compared. Fresh answers use a new AstronomyCache per event and day
    // so nothing is remembered between them, and both lists are sorted because EventsOn returns
    // ranked order.
    for (DaySerial day = D("2024-01-01"); day <= D("2025-12-31"); ++day) {
        QStringList fresh;
        for (const TEventRec& e : events) {
            AstronomyCache astronomy;
            const Occurrence o = TestOccurrence(EventRule::Read(e), day, 9, astronomy);
            if (o.occurs) fresh << e.Event + QLatin1Char('#') + QString::number(o.count);
        }
        QStringList cached;
        for (const TEventRec* e : cache.EventsOn(day))
            cached << e->Event + QLatin1Char('#') + QString::number(e->Count);
        fresh.sort();
        cached.sort();
        // Caption and count are compared together, so a wrong count fails as surely as a missing
        // event.
        ASSERT_EQ(cached, fresh) << StoredDateText(day).toStdString();
    }
}

}  // namespace
}  // namespace dw
