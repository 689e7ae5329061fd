// Occurrence queries as calendars make them: every day cell asks for the
// events of its date over the whole current event list.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "events/EventCache.h"
#include "events/EventFile.h"
#include "events/EventListing.h"

namespace {

using namespace dw;

// Fields not set here keep the values NewEvent gives them; an Offset of 0 is set so each caller
// starts from a plain offset.
TEventRec recurring(const QString& interval, int every, const QString& start) {
    TEventRec e = NewEvent();
    e.Recur = QStringLiteral("Yes");
    e.Interval = interval;
    e.Every = QString::number(every);
    e.StartDate = start;
    e.Offset = QStringLiteral("0");
    return e;
}

// 1,000 events of every kind; one in twenty is a season or moon phase.
std::vector<TEventRec> mixedEvents() {
    const QStringList& months = NameTables::englishMonths();
    const QStringList& days = MonthDayValues();
    // Indices 5 to 12 of this table are the eight astronomical intervals, the same range
    // BM_AstronomicalIntervals1600To3999 loops over.
    const QStringList& intervals = EventIntervalNames();
    std::vector<TEventRec> events;
    // Each block of twenty has 1 astronomical, 6 plain date ranges, 5 yearly, 3 monthly, 2 weekly,
    // 1 daily and 2 Easter-relative events.
    for (int i = 0; i < 1000; ++i) {
        TEventRec e;
        const int kind = i % 20;
        const QString start =
            QStringLiteral("%1-%2-15").arg(1990 + i % 30).arg(1 + i % 12, 2, 10, QLatin1Char('0'));
        if (kind == 0) {
            e = recurring(intervals[5 + (i / 20) % 8], 1, start);  // seasons and moon phases
        } else if (kind <= 6) {
            e = NewEvent();
            e.StartDate = QStringLiteral("2024-%1-%2")
                              .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                              .arg(1 + i % 28, 2, 10, QLatin1Char('0'));
            // The range runs from day 1 + i % 28 to the 28th of the same month, so its start is
            // never after its stop.
            e.StopDate = QStringLiteral("2024-%1-28").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
        } else if (kind <= 11) {
            e = recurring(QStringLiteral("Year"), 1 + i % 3, start);
            e.Month = months[i % 12];
            e.Day = days[i % days.size()];
        } else if (kind <= 14) {
            e = recurring(QStringLiteral("Month"), 1 + i % 2, start);
            e.Day = days[i % days.size()];
        } else if (kind <= 16) {
            e = recurring(QStringLiteral("Week"), 1 + i % 2, start);
            e.Day = QStringLiteral("Mon Thu ");
            e.Offset.clear();
        } else if (kind == 17) {
            // Every runs from 2 to 11 days.
            e = recurring(QStringLiteral("Day"), 2 + i % 10, start);
            e.Offset.clear();
        } else {
            e = recurring(QStringLiteral("Easter"), 1, start);
            // The offset runs from -10 to 49 days; for example, i = 18 gives 8.
            e.Offset = QString::number(i % 60 - 10);
        }
        e.Event = QStringLiteral("Event %1 #").arg(i);
        e.Priority = QString::number(1 + i % 5);
        if (i % 3 == 0) {
            e.Timed = QStringLiteral("Yes");
            e.StartTime = e.StopTime =
                QStringLiteral("%1:30pm").arg(1 + i % 12, 2, 10, QLatin1Char('0'));
        }
        events.push_back(e);
    }
    return events;
}

struct Fixture {
    // dir, settings and sink are declared before cache, so they are already built when cache is
    // constructed from them.
    explicit Fixture(const std::vector<TEventRec>& events) : cache(settings, sink) {
        settings.timezone = 1;
        settings.efolder = dir.path() + QLatin1Char('/');
        WriteEventFile(dir.filePath(QStringLiteral("bench.ev2")), events, sink);
        // The file is selected by its bare name, after efolder has been pointed at the temporary
        // folder.
        cache.SelectEventFiles(QStringLiteral("bench.ev2"));
    }
    QTemporaryDir dir;
    AppSettings settings;
    RecordingMessageSink sink;
    EventCache cache;
};

// A year of daily queries over 1,000 mixed events (target: under 20 ms).
void BM_YearOfDailyQueries(benchmark::State& state) {
    Fixture f(mixedEvents());
    // 2024 is a leap year, so the 366 days from this serial cover all of it.
    const DaySerial first = EncodeDate(2024, 1, 1);
    size_t listed = 0;
    for (auto _ : state) {
        listed = 0;
        for (DaySerial day = first; day < first + 366; ++day)
            listed += f.cache.EventsOn(day).size();
        benchmark::DoNotOptimize(listed);
    }
    state.counters["listed"] = double(listed);
    // Fewer than one listed event per day on average, or any message, means the queries did not
    // work as expected.
    if (listed < 366 || !f.sink.messages.empty()) state.SkipWithError("too few events listed");
}
BENCHMARK(BM_YearOfDailyQueries)->Unit(benchmark::kMillisecond);

// The listing of the command line over the years 1600 to 3999 for the eight
// astronomical intervals (target: under 3 s).
void BM_AstronomicalIntervals1600To3999(benchmark::State& state) {
    std::vector<TEventRec> events;
    for (int i = 5; i < 13; ++i) {
        // Every occurrence from 1600 on is due, so the listing covers all 2400 years of the range.
        TEventRec e = recurring(EventIntervalNames()[i], 1, QStringLiteral("1600-01-01"));
        e.Event = EventIntervalNames()[i];
        e.Timed = QStringLiteral("Yes");
        events.push_back(e);
    }
    Fixture f(events);
    qsizetype lines = 0;
    for (auto _ : state) {
        qsizetype characters = 0;
        lines = 0;
        ListEvents(f.cache, EncodeDate(1600, 1, 1), EncodeDate(3999, 12, 31),
                   [&](const QString& line) {
                       // The line plus its newline is counted, so the listing's output is used and
                       // cannot be optimised away.
                       characters += line.size() + 1;
                       ++lines;
                   });
        benchmark::DoNotOptimize(characters);
    }
    state.counters["lines"] = double(lines);
    // Four seasons and twelve or thirteen new and full moons a year.
    if (lines < 2400 * 4 + 2400 * 24) state.SkipWithError("too few occurrences listed");
}
// One iteration is enough, since a single listing is expected to take seconds.
BENCHMARK(BM_AstronomicalIntervals1600To3999)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
