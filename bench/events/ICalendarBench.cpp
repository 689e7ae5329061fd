// iCalendar import: a file of 10,000 VEVENTs of the kinds calendar programs
// write, most of them exact rules, some expanded over ten years.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTimeZone>

#include "core/Dates.h"
#include "events/ICalendar.h"

namespace {

using namespace dw;

// The VEVENTs of a calendar program's export: mostly single appointments,
// a quarter of them rules an event says exactly, one in ten a rule that is
// expanded over ten years.
const char* const kOneOffs[] = {
    "DTSTART:20240515T140000\r\nDTEND:20240515T153000\r\n",
    "DTSTART;VALUE=DATE:20250503\r\nDTEND;VALUE=DATE:20250506\r\n",
    "DTSTART:20241103T090000Z\r\nDURATION:PT45M\r\n",
};
const char* const kExact[] = {
    "DTSTART;VALUE=DATE:20200704\r\nRRULE:FREQ=YEARLY\r\n",
    "DTSTART;VALUE=DATE:20201126\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH\r\n",
    "DTSTART;VALUE=DATE:20240126\r\nRRULE:FREQ=MONTHLY;BYDAY=-1FR;COUNT=24\r\n",
    "DTSTART:20240102T090000\r\nDTEND:20240102T100000\r\nRRULE:FREQ=WEEKLY;BYDAY=TU,TH\r\n",
    "DTSTART;VALUE=DATE:20240301\r\nRRULE:FREQ=DAILY;INTERVAL=3;UNTIL=20250301\r\n",
};
const char* const kExpanded[] = {
    "DTSTART;VALUE=DATE:20240105\r\nRRULE:FREQ=MONTHLY;COUNT=12\r\n"
    "EXDATE;VALUE=DATE:20240405\r\n",
    "DTSTART;VALUE=DATE:20240131\r\nRRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1;"
    "COUNT=12\r\n",
    "DTSTART;VALUE=DATE:20240110\r\nRRULE:FREQ=YEARLY;BYMONTH=1,7;BYMONTHDAY=10\r\n",
};

QByteArray TenThousandVEvents(bool onlyExpanded) {
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\n";
    for (int i = 0; i < 10'000; ++i) {
        const int kind = i % 20;
        const char* rule = onlyExpanded ? kExpanded[i % 3]
                           : kind < 13  ? kOneOffs[i % 3]
                           : kind < 18  ? kExact[i % 5]
                                        : kExpanded[i % 3];
        ics += "BEGIN:VEVENT\r\nUID:bench-" + QByteArray::number(i) +
               "\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:Event " + QByteArray::number(i) + "\r\n" +
               rule + "END:VEVENT\r\n";
    }
    return ics + "END:VCALENDAR\r\n";
}

// Arg 0: the export's mix; arg 1: every VEVENT a rule that is expanded.
void BM_ImportTenThousandVEvents(benchmark::State& state) {
    const QByteArray ics = TenThousandVEvents(state.range(0) == 1);
    const DateRange range = DefaultICalendarRange(EncodeDate(2024, 6, 1));
    qsizetype rows = 0, expanded = 0;
    for (auto _ : state) {
        const ICalendarImport import = ImportICalendarBytes(ics, QStringLiteral("bench.ics"),
                                                            range.from, range.to, QTimeZone::utc());
        if (!import.ok) state.SkipWithError("import failed");
        rows = static_cast<qsizetype>(import.rows.size());
        expanded = import.expanded;
    }
    state.counters["events"] = static_cast<double>(rows);
    state.counters["expanded"] = static_cast<double>(expanded);
    state.counters["bytes"] = static_cast<double>(ics.size());
}
BENCHMARK(BM_ImportTenThousandVEvents)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The rules that cost the expander most per occurrence: a yearly rule with
// every BY part, a rule of every second limited to one second a day, a rule
// of every minute that never matches, and a counted rule that walks two
// years of weekdays from its start to reach the range.
const char* const kHardRules[] = {
    "DTSTART:20240101T080000\r\nRRULE:FREQ=YEARLY;BYMONTH=1,3,6,9,12;BYWEEKNO=1,2,10,-1,-2,23,"
    "24,25,26,53;BYDAY=MO,TU,FR,SA;BYHOUR=8,12,17;BYMINUTE=0,15,30,45;BYSECOND=0,30;"
    "BYSETPOS=1,2,-1,-2,50,-50\r\n",
    "DTSTART:20240101T090000\r\nRRULE:FREQ=SECONDLY;BYDAY=MO,TU,WE,TH,FR;BYHOUR=9;BYMINUTE=0;"
    "BYSECOND=0\r\n",
    "DTSTART:20240101T000000\r\nRRULE:FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30\r\n",
    "DTSTART;VALUE=DATE:20220103\r\nRRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR;COUNT=3000\r\n",
};

// One VEVENT of a hard rule imported over ten years.
void BM_ExpandHardestRuleTenYears(benchmark::State& state) {
    const QByteArray ics =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\nBEGIN:VEVENT\r\n"
        "UID:hard\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:Hard\r\n" +
        QByteArray(kHardRules[state.range(0)]) + "END:VEVENT\r\nEND:VCALENDAR\r\n";
    const DateRange range = DefaultICalendarRange(EncodeDate(2024, 6, 1));
    qsizetype rows = 0;
    for (auto _ : state) {
        const ICalendarImport import = ImportICalendarBytes(ics, QStringLiteral("hard.ics"),
                                                            range.from, range.to, QTimeZone::utc());
        if (!import.ok || !import.notes.isEmpty()) state.SkipWithError("import failed");
        rows = static_cast<qsizetype>(import.rows.size());
    }
    state.counters["events"] = static_cast<double>(rows);
}
BENCHMARK(BM_ExpandHardestRuleTenYears)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// One VEVENT whose caption is a single line of `state.range(0)` MB: the time
// follows the line's length.
void BM_ImportOneLongLine(benchmark::State& state) {
    const QByteArray ics =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\nBEGIN:VEVENT\r\n"
        "UID:long\r\nDTSTAMP:20240101T000000Z\r\nDTSTART;VALUE=DATE:20240105\r\nSUMMARY:" +
        QByteArray(state.range(0) * 1024 * 1024, 'x') + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    const DateRange range = DefaultICalendarRange(EncodeDate(2024, 6, 1));
    for (auto _ : state) {
        const ICalendarImport import = ImportICalendarBytes(ics, QStringLiteral("long.ics"),
                                                            range.from, range.to, QTimeZone::utc());
        if (!import.ok || import.rows.size() != 1) state.SkipWithError("import failed");
    }
    state.counters["bytes"] = static_cast<double>(ics.size());
}
BENCHMARK(BM_ImportOneLongLine)->Arg(2)->Arg(8)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
