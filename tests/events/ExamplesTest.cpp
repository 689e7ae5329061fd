/*
 * Checks the example event files against the event code. Each named example, and each file in the
 * holidays folder, must read without error and write back to exactly the same bytes. The holidays
 * folder must hold at least thirty files, each with at least seven events and no UTF-8 byte order
 * mark. A 2024 calendar built from two of the examples must list exactly the expected bank
 * holidays and numbered birthdays.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "EventTestSupport.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "events/EventCache.h"
#include "events/EventDisplay.h"
#include "events/EventFile.h"

namespace dw {
namespace {

using test::D;

const char* const kExamples[] = {"uk-bank-holidays.ev2", "seasons.ev2", "moon-phases.ev2",
                                 "birthdays.ev2"};

// Resolves a bare file name to its path in the test examples' events folder through
// test::examplePath.
QString example(const char* name) {
    return test::examplePath(QStringLiteral("events/") + QLatin1String(name));
}

TEST(EventExamples, ReadAndWriteBackByteForByte) {
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        std::vector<TEventRec> events;
        ASSERT_EQ(ReadEventFile(example(name), events), EventFileStatus::Ok);
        EXPECT_FALSE(events.empty());
        // The written bytes are compared with the raw file, so any change made by reading and then
        // writing fails here.
        EXPECT_EQ(EventFileBytes(events), test::readBytes(example(name)));
    }
}

// The national holiday files are written by a script outside the program;
// the program must read each one and write it back unchanged.
TEST(EventExamples, HolidayFilesReadAndWriteBackByteForByte) {
    const QDir folder(example("holidays"));
    const QStringList names = folder.entryList({QStringLiteral("*.ev2")}, QDir::Files);
    EXPECT_GE(names.size(), 30);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        std::vector<TEventRec> events;
        ASSERT_EQ(ReadEventFile(folder.filePath(name), events), EventFileStatus::Ok);
        EXPECT_GE(events.size(), 7u);
        const QByteArray bytes = test::readBytes(folder.filePath(name));
        // These three bytes are the UTF-8 byte order mark; the files are expected to be
        // Windows-1252 text, as the message says.
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << "not Windows-1252 text";
        EXPECT_EQ(EventFileBytes(events), bytes);
    }
}

// What a calendar of 2024 shows from the examples: the bank holidays of
// England and Wales, and birthdays numbered by age.
TEST(EventExamples, A2024Calendar) {
    AppSettings settings;
    settings.timezone = 0;
    RecordingMessageSink sink;
    EventCache cache(settings, sink);
    // Both files are selected at once by joining their paths with '|'.
    ASSERT_TRUE(cache.SelectEventFiles(example("uk-bank-holidays.ev2") + QLatin1Char('|') +
                                       example("birthdays.ev2")));
    QStringList shown;
    // Walks every day of 2024 and keeps events coloured 192.0.0 or whose text holds '$', which the
    // caption shows as an age. mid(5) drops the year and its dash, so 2024-03-29 becomes 03-29.
    for (DaySerial day = D("2024-01-01"); day <= D("2024-12-31"); ++day)
        for (const TEventRec* e : cache.EventsOn(day))
            if (e->Color == QLatin1String("192.0.0") || e->Event.contains(QLatin1Char('$')))
                shown << StoredDateText(day).mid(5) + QLatin1Char(' ') +
                             EventDisplayTexts(*e, day).caption;
    // The day loop runs forward, so the list comes out in date order.
    EXPECT_EQ(
        shown,
        (QStringList{"01-01 New Year's Day", "03-29 Good Friday",
                     "03-31 Johann Sebastian Bach's 339th birthday", "04-01 Easter Monday",
                     "04-30 Carl Friedrich Gauss's 247th birthday", "05-06 Early May bank holiday",
                     "05-27 Spring bank holiday", "06-23 Alan Turing's 112th birthday",
                     "08-26 Summer bank holiday", "11-07 Marie Curie's 157th birthday",
                     "12-09 Grace Hopper's 118th birthday", "12-10 Ada Lovelace's 209th birthday",
                     "12-25 Christmas Day", "12-26 Boxing Day"}));
}

}  // namespace
}  // namespace dw
