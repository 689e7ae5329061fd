/*
 * Tests iCalendar import and export, using libical's own recurrence expansion as the reference.
 * LibicalDays expands .ics bytes into sorted "date tab caption" lines. EngineDays writes events to
 * a temporary .ev2 file, loads it through EventCache and lists it with ListEvents into the same
 * shape, so the two lists compare line by line. Parameterised suites cover each rule kind on
 * import and three time zones on export. Further tests cover limits, the program's years, hostile
 * rules, line endings, messages and round trips, and the datewright-cli import-ics and export-ics
 * commands, whose bad inputs must leave an existing output file as it was.
 */
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "EventTestSupport.h"
#include "core/AppSettings.h"
#include "core/MessageSink.h"
#include "events/AstronomyCache.h"
#include "events/EventCache.h"
#include "events/EventFile.h"
#include "events/EventListing.h"
#include "events/ICalendar.h"

namespace dw {
namespace {

using test::D;

const QTimeZone kUtc = QTimeZone::utc();

// "yyyy-mm-dd <tab> caption" for every day libical's own expansion of `ics`
// covers from `from` to `to`: RRULE, RDATE, EXDATE and DTSTART as libical
// reads them, each instance on every day from its start to its end.
QStringList LibicalDays(const QByteArray& ics, DaySerial from, DaySerial to) {
    QStringList days;
    // The parsed tree is freed by icalcomponent_free when root leaves scope, including on the
    // early return when parsing fails.
    std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> root(
        icalparser_parse_string(ics.constData()), icalcomponent_free);
    EXPECT_TRUE(root);
    if (!root) return days;
    icaltimetype start = icaltime_null_time(), end = icaltime_null_time();
    // The window ends at the start of the day after `to`, so instances on `to` itself still lie
    // inside what libical expands.
    const YMD a = DecodeDate(from), b = DecodeDate(to + 1);
    start.year = a.year, start.month = a.month, start.day = a.day;
    end.year = b.year, end.month = b.month, end.day = b.day;
    // Both bounds are in UTC, matching the UTC day arithmetic on span->start in the callback.
    start.zone = end.zone = icaltimezone_get_utc_timezone();
    struct Context {
        QStringList* days;
        QString caption;
        qint64 seconds;  // how long each instance lasts
        DaySerial from, to;
    };
    for (icalcomponent* e = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        // libical's spans of all-day instances end a day late: take the
        // length from the VEVENT itself.
        const icaltimetype dtstart = icalcomponent_get_dtstart(e);
        const icaltimetype dtend = icalcomponent_get_dtend(e);
        // Without DTEND, an all-day event lasts one day and a timed one covers only its start day.
        // With DTEND, the length is the difference of the two times, each taken in its own zone:
        // DTSTART 2025-05-03 and DTEND 2025-05-06 as dates give 3 × 86400 seconds, covering the
        // 3rd to the 5th.
        qint64 seconds = dtstart.is_date ? 86400 : 0;
        if (!icaltime_is_null_time(dtend))
            seconds = icaltime_as_timet_with_zone(dtend, dtend.zone) -
                      icaltime_as_timet_with_zone(dtstart, dtstart.zone);
        // Each VEVENT gets its own Context holding its caption and instance length, which the
        // capture-less callback reads back through the void pointer.
        Context context{&days, QString::fromUtf8(icalcomponent_get_summary(e)), seconds, from, to};
        icalcomponent_foreach_recurrence(
            e, start, end,
            [](icalcomponent*, struct icaltime_span* span, void* data) {
                auto* c = static_cast<Context*>(data);
                const qint64 unixDay = 25569;  // 1970-01-01 as a day serial
                const qint64 begins = span->start;
                // span->start is in seconds since 1970; whole days added to 25569 give the day
                // serial, so 172800 seconds gives 25571, two days later.
                const DaySerial first = static_cast<DaySerial>(begins / 86400 + unixDay);
                DaySerial last = first;
                // The minus one keeps an instance that ends exactly at midnight off the next day:
                // an all-day instance of 86400 seconds starting at midnight gives last equal to
                // first.
                if (c->seconds > 0)
                    last = static_cast<DaySerial>((begins + c->seconds - 1) / 86400 + unixDay);
                // Only days inside from..to are recorded, so a span that starts before the range
                // still adds its later days.
                for (DaySerial d = std::max(first, c->from); d <= std::min(last, c->to); ++d)
                    c->days->append(StoredDateText(d) + QLatin1Char('\t') + c->caption);
            },
            &context);
    }
    // Sorting makes the result independent of VEVENT and instance order, so it can be compared
    // with EngineDays, which also sorts.
    days.sort();
    return days;
}

// The same for events, as `datewright-cli events` lists them.
QStringList EngineDays(const std::vector<TEventRec>& events, DaySerial from, DaySerial to,
                       int timezone = 0) {
    // Works through a real file: the events are written as .ev2 to a temporary folder, selected
    // into an EventCache with the given timezone, and listed by ListEvents. Fields 0 and 3 of each
    // tab-separated line give the same "date tab caption" shape as LibicalDays.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("events.ev2"));
    RecordingMessageSink sink;
    // Failures to write or load show up as failed expectations; the sink only collects messages.
    EXPECT_TRUE(WriteEventFile(path, events, sink));
    AppSettings settings;
    settings.timezone = timezone;
    EventCache cache(settings, sink);
    EXPECT_TRUE(cache.SelectEventFiles(path));
    QStringList days;
    ListEvents(cache, from, to, [&](const QString& line) {
        const QStringList f = line.split(QLatin1Char('\t'));
        days << f[0] + QLatin1Char('\t') + f[3];
    });
    days.sort();
    return days;
}

// Wraps VEVENT text in a minimal VCALENDAR with CRLF line ends.
QByteArray Calendar(const QByteArray& vevents) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n" + vevents +
           "END:VCALENDAR\r\n";
}

QByteArray VEvent(const QByteArray& lines, const QByteArray& caption = "Case") {
    // The counter lasts for the whole test run, so every VEVENT built here gets a UID of its own;
    // DTSTAMP is fixed.
    static int uid = 0;
    return "BEGIN:VEVENT\r\nUID:test-" + QByteArray::number(++uid) +
           "\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:" + caption + "\r\n" + lines + "END:VEVENT\r\n";
}

TEventRec Event(const char* caption, const char* interval, const char* every, const char* start,
                const char* month = "", const char* day = "", const char* offset = "0",
                const char* stop = "3999-12-31") {
    // Builds a repeating event through test::Recurring. The offset defaults to 0 and the stop date
    // to 3999-12-31. The argument order differs from Recurring's: the start comes third here.
    TEventRec e = test::Recurring(QString::fromLatin1(interval), QString::fromLatin1(every),
                                  QString::fromLatin1(start), QString::fromLatin1(month),
                                  QString::fromLatin1(day), QString::fromLatin1(offset),
                                  QString::fromLatin1(stop));
    e.Event = QString::fromUtf8(caption);
    return e;
}

TEventRec Timed(TEventRec e, const char* start, const char* stop) {
    // Times use the program's text form, such as 07:00am.
    e.Timed = QStringLiteral("Yes");
    e.StartTime = QString::fromLatin1(start);
    e.StopTime = QString::fromLatin1(stop);
    return e;
}

TEventRec Plain(const char* caption, const char* start, const char* stop) {
    // A one-off event: NewEvent's defaults, with only the caption and the two dates set.
    TEventRec e = NewEvent();
    e.Event = QString::fromUtf8(caption);
    e.StartDate = QString::fromLatin1(start);
    e.StopDate = QString::fromLatin1(stop);
    return e;
}

// ---------------------------------------------------------------------------
// Import: each kind of rule, against libical's own expansion.

struct ImportCase {
    // Also serves as the test name suffix, through the instantiation's name generator.
    const char* name;
    QByteArray lines;  // DTSTART, RRULE ... of one VEVENT
    bool exact;        // one event rule, or occurrences
    const char* rule;  // exact: "Interval|Every|Month|Day|StartDate|StopDate"
    // A DTSTART the rule does not give: RFC 5545 counts it as the first
    // occurrence, libical's expansion leaves it out.
    const char* offRuleStart = nullptr;
};

class ImportRule : public testing::TestWithParam<ImportCase> {};

TEST_P(ImportRule, GivesLibicalsOccurrences) {
    const ImportCase& c = GetParam();
    // Each case is a single VEVENT in a calendar of its own.
    const QByteArray ics = Calendar(VEvent(c.lines));
    // The same range bounds the import and both expansions that are compared below.
    const DaySerial from = D("2024-01-01"), to = D("2029-12-31");
    const ICalendarImport import =
        ImportICalendarBytes(ics, QStringLiteral("x.ics"), from, to, kUtc);
    ASSERT_TRUE(import.ok) << import.detail.toStdString();
    ASSERT_FALSE(import.rows.empty());
    for (const TEventRec& row : import.rows) EXPECT_TRUE(row.modified);
    if (c.exact) {
        ASSERT_EQ(import.rows.size(), 1u);
        EXPECT_EQ(import.exact, 1);
        const TEventRec& r = import.rows[0];
        // An exact import is one row whose fields, joined by '|', equal the case's rule; weekly
        // days keep their trailing space, as in "Mon Wed Fri ".
        EXPECT_EQ(QStringList({r.Interval, r.Every, r.Month, r.Day, r.StartDate, r.StopDate})
                      .join(QLatin1Char('|')),
                  QString::fromLatin1(c.rule));
    } else {
        // Otherwise nothing counts as exact, every row is counted as expanded, and no row repeats.
        EXPECT_EQ(import.exact, 0);
        EXPECT_EQ(import.expanded, static_cast<qsizetype>(import.rows.size()));
        for (const TEventRec& row : import.rows) EXPECT_EQ(row.Recur, QStringLiteral("No"));
    }
    QStringList expected = LibicalDays(ics, from, to);
    if (c.offRuleStart) {
        // The added day carries "Case", VEvent's default caption, and the list is sorted again so
        // it lines up with EngineDays.
        expected << QString::fromLatin1(c.offRuleStart) + QStringLiteral("\tCase");
        expected.sort();
    }
    // Guards against two empty lists comparing equal.
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(EngineDays(import.rows, from, to), expected);
}

// COUNT becomes the stop date of the last occurrence: ten last Fridays from 2024-01-26 end on
// 2024-10-25, and twenty days three apart from 2024-03-01 end 57 days later, on 2024-04-27. A date
// DTEND is exclusive, so 2025-05-06 gives a stop of 2025-05-05. An UNTIL of 09:00, before a 10:00
// start, ends the rule the day before. With WKST=SU, a fortnightly rule from Tuesday 2024-01-02
// starts on Sunday 2023-12-31. Cases marked false are expanded into single dates.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ImportRule,
    testing::Values(
        ImportCase{"YearlyOnADate", "DTSTART;VALUE=DATE:20200704\r\nRRULE:FREQ=YEARLY\r\n", true,
                   "Year|1|July|4|2020-07-04|3999-12-31"},
        ImportCase{"YearlyNthWeekday",
                   "DTSTART;VALUE=DATE:20201126\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=4TH\r\n",
                   true, "Year|1|November|4th Thursday|2020-11-26|3999-12-31"},
        ImportCase{"YearlyLastWeekdayUntil",
                   "DTSTART;VALUE=DATE:20200525\r\nRRULE:FREQ=YEARLY;BYMONTH=5;BYDAY=-1MO;"
                   "UNTIL=20270101\r\n",
                   true, "Year|1|May|Last Monday|2020-05-25|2027-01-01"},
        ImportCase{"YearlyLeapDayEveryTwo",
                   "DTSTART;VALUE=DATE:20040229\r\nRRULE:FREQ=YEARLY;INTERVAL=2;BYMONTH=2;"
                   "BYMONTHDAY=29\r\n",
                   true, "Year|2|February|29|2004-02-29|3999-12-31"},
        ImportCase{"MonthlyOnThe31st",
                   "DTSTART;VALUE=DATE:20240131\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=31\r\n", true,
                   "Month|1||31|2024-01-31|3999-12-31"},
        ImportCase{"MonthlyLastDay",
                   "DTSTART;VALUE=DATE:20240229\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-1\r\n", true,
                   "Month|1||Last Day|2024-02-29|3999-12-31"},
        ImportCase{"MonthlySecondTuesdayEveryThree",
                   "DTSTART;VALUE=DATE:20240109\r\nRRULE:FREQ=MONTHLY;INTERVAL=3;BYDAY=2TU\r\n",
                   true, "Month|3||2nd Tuesday|2024-01-09|3999-12-31"},
        ImportCase{"MonthlyLastFridayCount",
                   "DTSTART;VALUE=DATE:20240126\r\nRRULE:FREQ=MONTHLY;BYDAY=-1FR;COUNT=10\r\n",
                   true, "Month|1||Last Friday|2024-01-26|2024-10-25"},
        ImportCase{"WeeklySeveralDaysUntil",
                   "DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE,FR;"
                   "UNTIL=20260101\r\n",
                   true, "Week|1||Mon Wed Fri |2024-01-01|2026-01-01"},
        ImportCase{"WeeklyEveryTwoFromWeekStart",
                   "DTSTART;VALUE=DATE:20240102\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH,SA;"
                   "WKST=SU\r\n",
                   true, "Week|2||Tue Thu Sat |2023-12-31|3999-12-31"},
        ImportCase{"DailyEveryThreeCount",
                   "DTSTART;VALUE=DATE:20240301\r\nRRULE:FREQ=DAILY;INTERVAL=3;COUNT=20\r\n", true,
                   "Day|3|||2024-03-01|2024-04-27"},
        ImportCase{"DailyTimedUntilBeforeItsTime",
                   "DTSTART:20240301T100000\r\nDTEND:20240301T113000\r\nRRULE:FREQ=DAILY;"
                   "UNTIL=20240310T090000\r\n",
                   true, "Day|1|||2024-03-01|2024-03-09"},
        ImportCase{"OneOffSpanningDays",
                   "DTSTART;VALUE=DATE:20250503\r\nDTEND;VALUE=DATE:20250506\r\n", true,
                   "||||2025-05-03|2025-05-05"},
        ImportCase{"WeeklyEveryTwoDaysBeforeStartInItsWeek",
                   "DTSTART;VALUE=DATE:20240104\r\nRRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,TH;"
                   "WKST=MO\r\n",
                   false, ""},
        ImportCase{"WeeklyWithExdate",
                   "DTSTART;VALUE=DATE:20240105\r\nRRULE:FREQ=WEEKLY;COUNT=20\r\n"
                   "EXDATE;VALUE=DATE:20240112,20240126\r\n",
                   false, ""},
        ImportCase{"Rdates",
                   "DTSTART;VALUE=DATE:20240105\r\nRDATE;VALUE=DATE:20240307,20251224\r\n", false,
                   ""},
        ImportCase{"MonthlyBySetPos",
                   "DTSTART;VALUE=DATE:20240131\r\nRRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;"
                   "BYSETPOS=-1\r\n",
                   false, ""},
        ImportCase{"MonthlyFifthFriday",
                   "DTSTART;VALUE=DATE:20240329\r\nRRULE:FREQ=MONTHLY;BYDAY=5FR\r\n", false, ""},
        ImportCase{"YearlyInTwoMonths",
                   "DTSTART;VALUE=DATE:20240115\r\nRRULE:FREQ=YEARLY;BYMONTH=1,7;"
                   "BYMONTHDAY=15\r\n",
                   false, ""},
        ImportCase{"Hourly", "DTSTART:20240301T080000\r\nRRULE:FREQ=HOURLY;INTERVAL=7;COUNT=30\r\n",
                   false, ""},
        ImportCase{"ZoneThatMovesTheDate",
                   "DTSTART;TZID=America/New_York:20240105T213000\r\nDURATION:PT1H\r\n"
                   "RRULE:FREQ=WEEKLY;COUNT=60\r\n",
                   false, ""},
        ImportCase{"DtstartOffTheRule",
                   "DTSTART;VALUE=DATE:20240103\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=10\r\n", false, "",
                   "2024-01-03"}),
    [](const testing::TestParamInfo<ImportCase>& info) { return std::string(info.param.name); });

TEST(ICalendarImport, TimedEventsKeepTheirLocalTimesAndCaptionsTheirSigns) {
    // A weekly timed event with a priority, a colour property and a caption holding '#' and '$'.
    const QByteArray ics =
        Calendar(VEvent("DTSTART:20240301T141500\r\nDTEND:20240301T163000\r\nRRULE:FREQ=WEEKLY\r\n"
                        "PRIORITY:3\r\nX-DATEWRIGHT-COLOR:255.0.0\r\n",
                        "Issue #5 costs $3"));
    const ICalendarImport import =
        ImportICalendarBytes(ics, QStringLiteral("x.ics"), D("2024-01-01"), D("2024-12-31"), kUtc);
    ASSERT_TRUE(import.ok);
    ASSERT_EQ(import.rows.size(), 1u);
    const TEventRec& r = import.rows[0];
    EXPECT_EQ(r.Timed, QStringLiteral("Yes"));
    // 14:15 and 16:30 come back in the 12-hour text form.
    EXPECT_EQ(r.StartTime, QStringLiteral("02:15pm"));
    EXPECT_EQ(r.StopTime, QStringLiteral("04:30pm"));
    EXPECT_EQ(r.Priority, QStringLiteral("3"));
    EXPECT_EQ(r.Color, QStringLiteral("255.0.0"));
    // 2024-03-08 is one week after DTSTART, and the caption lists with '#' and '$' exactly as
    // written.
    EXPECT_EQ(EngineDays(import.rows, D("2024-03-08"), D("2024-03-08")),
              QStringList{QStringLiteral("2024-03-08\tIssue #5 costs $3")});
}

TEST(ICalendarImport, AChangedOccurrenceReplacesItsDateInTheSeries) {
    // A series of four Thursdays from 2024-01-04 under UID "series", plus two VEVENTs sharing that
    // UID. One uses RECURRENCE-ID to move 01-11 to 01-12 with a new caption; the other cancels
    // 01-18.
    const QByteArray ics = Calendar(
        "BEGIN:VEVENT\r\nUID:series\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:Choir\r\n"
        "DTSTART;VALUE=DATE:20240104\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:series\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:Choir moved\r\n"
        "RECURRENCE-ID;VALUE=DATE:20240111\r\nDTSTART;VALUE=DATE:20240112\r\nEND:VEVENT\r\n"
        "BEGIN:VEVENT\r\nUID:series\r\nDTSTAMP:20240101T000000Z\r\nSUMMARY:Choir\r\n"
        "RECURRENCE-ID;VALUE=DATE:20240118\r\nDTSTART;VALUE=DATE:20240118\r\n"
        "STATUS:CANCELLED\r\nEND:VEVENT\r\n");
    const ICalendarImport import =
        ImportICalendarBytes(ics, QStringLiteral("x.ics"), D("2024-01-01"), D("2024-12-31"), kUtc);
    ASSERT_TRUE(import.ok) << import.detail.toStdString();
    // The listing is 01-04, the moved 01-12 and 01-25; neither 01-11 nor 01-18 appears.
    EXPECT_EQ(EngineDays(import.rows, D("2024-01-01"), D("2024-12-31")),
              QStringList({"2024-01-04\tChoir", "2024-01-12\tChoir moved", "2024-01-25\tChoir"}));
    // The message counts three rows: one kept as written and two written as single dates.
    EXPECT_EQ(ICalendarImportedMessage(import),
              QStringLiteral("Events imported: 3\n1 events kept their repeat rule or date; 2 "
                             "were written as single dates"));
}

TEST(ICalendarImport, LimitsAreReportedNotRunInto) {
    // Every minute of a year: more events than an import makes.
    const QByteArray ics = Calendar(VEvent("DTSTART:20240101T000000\r\nRRULE:FREQ=MINUTELY\r\n"));
    const ICalendarImport import =
        ImportICalendarBytes(ics, QStringLiteral("m.ics"), D("2024-01-01"), D("2024-12-31"), kUtc);
    // 2024 has 366 × 1440 = 527040 minutes. The import fails, names the row limit in its detail
    // and returns no rows.
    EXPECT_FALSE(import.ok);
    EXPECT_EQ(import.message, QStringLiteral("Error loading m.ics"));
    EXPECT_TRUE(import.detail.contains(QString::number(kMaxICalendarRows)));
    EXPECT_TRUE(import.rows.empty());

    QByteArray many;
    // The loop runs kMaxICalendarEvents + 1 times, one VEVENT past the limit, and the refusal
    // names that limit.
    for (qsizetype i = 0; i <= kMaxICalendarEvents; ++i) many += "BEGIN:VEVENT\r\nEND:VEVENT\r\n";
    const ICalendarImport tooMany = ImportICalendarBytes(Calendar(many), QStringLiteral("n.ics"),
                                                         D("2024-01-01"), D("2024-12-31"), kUtc);
    EXPECT_FALSE(tooMany.ok);
    EXPECT_TRUE(tooMany.detail.contains(QString::number(kMaxICalendarEvents)));
}

// The rules an event rule cannot say, as the expander gives them: each
// event's days from the table of rules, through the whole import.
TEST(ICalendarImport, ExpandedRulesImportToTheRightDays) {
    const QByteArray ics = Calendar(
        VEvent("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;"
               "BYSETPOS=1,3;UNTIL=20240114\r\n",
               "Setpos") +
        VEvent("DTSTART;VALUE=DATE:20151228\r\nRRULE:FREQ=YEARLY;BYWEEKNO=53;BYDAY=MO\r\n",
               "Week 53") +
        VEvent("DTSTART;VALUE=DATE:20240130\r\nRRULE:FREQ=DAILY;BYMONTHDAY=-1,-2;"
               "UNTIL=20240301\r\n",
               "Month end") +
        VEvent("DTSTART;VALUE=DATE:20240103\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=10;COUNT=3\r\n",
               "Counted") +
        VEvent("DTSTART;VALUE=DATE:20240101\r\nRRULE:FREQ=DAILY;BYHOUR=10;BYMINUTE=30;"
               "COUNT=2\r\n",
               "Date only"));
    // The weekday set with BYSETPOS=1,3 gives the Monday and Wednesday of each week until 01-14:
    // 01-01, 01-03, 01-08 and 01-10. BYWEEKNO=53 meets only years with a week 53, here 2015, 2020
    // and 2026. Month end gives the last two days of January and of leap-year February 2024.
    // COUNT=3 from an off-rule DTSTART counts 01-03 first, then 01-10 and 02-10. BYHOUR on a date
    // start still gives two dates.
    const ICalendarImport import =
        ImportICalendarBytes(ics, QStringLiteral("x.ics"), D("2015-01-01"), D("2027-12-31"), kUtc);
    ASSERT_TRUE(import.ok) << import.detail.toStdString();
    // No notes: every rule here is expanded without anything to report.
    EXPECT_TRUE(import.notes.isEmpty()) << import.notes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(EngineDays(import.rows, D("2015-01-01"), D("2027-12-31")),
              QStringList({"2015-12-28\tWeek 53", "2020-12-28\tWeek 53", "2024-01-01\tDate only",
                           "2024-01-01\tSetpos", "2024-01-02\tDate only", "2024-01-03\tCounted",
                           "2024-01-03\tSetpos", "2024-01-08\tSetpos", "2024-01-10\tCounted",
                           "2024-01-10\tSetpos", "2024-01-30\tMonth end", "2024-01-31\tMonth end",
                           "2024-02-10\tCounted", "2024-02-28\tMonth end", "2024-02-29\tMonth end",
                           "2026-12-28\tWeek 53"}));
}

TEST(ICalendarImport, ARuleThatCannotBeEvaluatedIsNamedAndItsStartKept) {
    // BYWEEKNO in a monthly rule, and an hourly rule on a date start, are both rules the import
    // cannot evaluate.
    const QByteArray ics = Calendar(
        VEvent("DTSTART;VALUE=DATE:20240105\r\nRRULE:FREQ=MONTHLY;BYWEEKNO=3\r\n", "Club") +
        VEvent("DTSTART;VALUE=DATE:20240105\r\nRRULE:FREQ=HOURLY;COUNT=3\r\n", "Hours"));
    const ICalendarImport import =
        ImportICalendarBytes(ics, QStringLiteral("x.ics"), D("2024-01-01"), D("2024-12-31"), kUtc);
    ASSERT_TRUE(import.ok) << import.detail.toStdString();
    // Each event keeps only its DTSTART day.
    EXPECT_EQ(EngineDays(import.rows, D("2024-01-01"), D("2024-12-31")),
              QStringList({"2024-01-05\tClub", "2024-01-05\tHours"}));
    // One note per event, in file order; the summary message ends with the last one.
    ASSERT_EQ(import.notes.size(), 2);
    EXPECT_TRUE(import.notes[0].startsWith(QStringLiteral("The event \"Club\": its rule ")));
    // The first note names the event and gives the reason: BYWEEKNO is only for yearly rules.
    EXPECT_TRUE(import.notes[0].contains(QStringLiteral("BYWEEKNO belongs to yearly rules")));
    EXPECT_TRUE(import.notes[1].contains(QStringLiteral("\"Hours\"")));
    EXPECT_TRUE(ICalendarImportedMessage(import).endsWith(import.notes[1]));
}

// Occurrences outside 1600-3999 are left out and counted; starts in
// 3001-3999 are taken; years outside 0001-9999 refuse the file, naming
// the event.
TEST(ICalendarImport, TheProgramsYears) {
    const QByteArray ics = Calendar(
        VEvent("DTSTART;VALUE=DATE:15990615\r\n", "Early") +
        VEvent("DTSTART;VALUE=DATE:15991230\r\nRRULE:FREQ=DAILY;COUNT=4\r\n", "Turn") +
        VEvent("DTSTART;VALUE=DATE:35000101\r\nRRULE:FREQ=YEARLY;COUNT=3\r\n", "Far") +
        VEvent("DTSTART:35000101T100000\r\nRRULE:FREQ=DAILY;BYSETPOS=1;BYHOUR=10,11;COUNT=2\r\n",
               "Far timed"));
    // The import range starts at 1599-12-01, so days before 1600 fall inside it and are counted as
    // outside the years: Early's one day and Turn's 1599-12-30 and 1599-12-31 make 3.
    const ICalendarImport import =
        ImportICalendarBytes(ics, QStringLiteral("x.ics"), D("1599-12-01"), D("1600-12-31"), kUtc);
    ASSERT_TRUE(import.ok) << import.detail.toStdString();
    // Far lists 3500 to 3502 even though the import range ends in 1600.
    EXPECT_EQ(EngineDays(import.rows, D("1600-01-01"), D("3999-12-31")),
              QStringList({"1600-01-01\tTurn", "1600-01-02\tTurn", "3500-01-01\tFar",
                           "3501-01-01\tFar", "3502-01-01\tFar"}));
    EXPECT_EQ(import.outsideYears, 3);
    // A weekly rule from the first week keeps its event rule in the years.
    const ICalendarImport weekly = ImportICalendarBytes(
        Calendar(VEvent("DTSTART;VALUE=DATE:16000101\r\nRRULE:FREQ=WEEKLY;BYDAY=SA\r\n", "Sat")),
        QStringLiteral("w.ics"), D("1600-01-01"), D("1600-12-31"), kUtc);
    ASSERT_TRUE(weekly.ok);
    ASSERT_EQ(weekly.exact, 1);
    EXPECT_EQ(weekly.rows[0].StartDate, QStringLiteral("1600-01-01"));
    EXPECT_TRUE(ICalendarImportedMessage(import).contains(
        QStringLiteral("\nLeft out 3 occurrences outside the years 1600-3999.")));

    // A year of 0000, and an hour of 25 on the last day of 9999, are both refused; the detail
    // begins by naming the event.
    for (const char* start : {"00000101", "99991231T250000"}) {
        const ICalendarImport bad = ImportICalendarBytes(
            Calendar(VEvent("DTSTART;VALUE=DATE:" + QByteArray(start) + "\r\n", "Year zero")),
            QStringLiteral("z.ics"), D("2024-01-01"), D("2024-12-31"), kUtc);
        EXPECT_FALSE(bad.ok);
        EXPECT_TRUE(bad.detail.startsWith(QStringLiteral("The event \"Year zero\" ")))
            << bad.detail.toStdString();
    }
}

// Rules that libical would follow without end, or nearly so: each is
// refused or ends, with a message naming the event or time zone.
TEST(ICalendarImport, HostileRulesEndWithAMessage) {
    // Builds a VTIMEZONE "Fast" whose STANDARD part repeats by the given rule, plus one VEVENT in
    // that zone.
    const auto zone = [](const QByteArray& rule) {
        return "BEGIN:VTIMEZONE\r\nTZID:Fast\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
               "TZOFFSETFROM:+0100\r\nTZOFFSETTO:+0000\r\nRRULE:" +
               rule + "\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n" +
               VEvent("DTSTART;TZID=Fast:20240105T100000\r\n", "Zoned");
    };
    struct Hostile {
        QByteArray vevents;
        const char* detail;  // empty: imported
    };
    // Refused, each with its detail: a zone rule every minute, a secondly one, one using BYHOUR,
    // and one with 12 × 28 = 336 changes a year from 1970, which passes 20000 before the range
    // ends in 2033; two billion seconds counted from 1600 are refused too. Imported: a
    // last-Sunday-of-March zone rule, a rule on 30 February, and one with every BY part.
    for (const Hostile& h : {
             Hostile{zone("FREQ=MINUTELY"), "\"Fast\" (VTIMEZONE) changes its offset by the rule"},
             Hostile{zone("FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30"), "rules repeat yearly"},
             Hostile{zone("FREQ=YEARLY;BYHOUR=1,2,3"), "months and days only"},
             Hostile{zone("FREQ=YEARLY;BYMONTH=1,2,3,4,5,6,7,8,9,10,11,12;BYMONTHDAY=1,2,3,4,5,6,"
                          "7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28"),
                     "more than 20000 times"},
             Hostile{zone("FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU"), ""},
             Hostile{VEvent("DTSTART:20240101T000000\r\nRRULE:FREQ=SECONDLY;BYMONTH=2;"
                            "BYMONTHDAY=30\r\n",
                            "Never"),
                     ""},
             Hostile{VEvent("DTSTART:16000101T000000\r\nRRULE:FREQ=SECONDLY;COUNT=2000000000\r\n",
                            "Counted"),
                     "The event \"Counted\": the rules of the file have more than"},
             Hostile{VEvent("DTSTART:20240101T000000\r\nRRULE:FREQ=SECONDLY;BYMONTH=1,2,3,4,5,6,7,"
                            "8,9,10,11,12;BYMONTHDAY=1,-1;BYDAY=MO,TU,WE,TH,FR,SA,SU;BYHOUR=0,12;"
                            "BYMINUTE=0,30;BYSECOND=0,30;BYYEARDAY=1,-1,100;BYSETPOS=1\r\n",
                            "Everything"),
                     ""},
         }) {
        const ICalendarImport import = ImportICalendarBytes(
            Calendar(h.vevents), QStringLiteral("h.ics"), D("2024-01-01"), D("2033-12-31"), kUtc);
        SCOPED_TRACE(h.vevents.toStdString());
        // An empty detail means the import must succeed with at least one row.
        if (*h.detail) {
            EXPECT_FALSE(import.ok);
            // A refusal must carry the expected text, which names the event or the VTIMEZONE.
            EXPECT_TRUE(import.detail.contains(QString::fromLatin1(h.detail)))
                << import.detail.toStdString();
        } else {
            EXPECT_TRUE(import.ok) << import.detail.toStdString();
            EXPECT_FALSE(import.rows.empty());
        }
    }
}

TEST(ICalendarImport, LinesEndedByACarriageReturnAlone) {
    QByteArray ics =
        Calendar(VEvent("DTSTART;VALUE=DATE:20240105\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n"));
    // Each line now ends in a lone CR; the two weekly Fridays must still import.
    ics.replace("\r\n", "\r");
    const ICalendarImport import =
        ImportICalendarBytes(ics, QStringLiteral("cr.ics"), D("2024-01-01"), D("2024-12-31"), kUtc);
    ASSERT_TRUE(import.ok) << import.detail.toStdString();
    EXPECT_EQ(EngineDays(import.rows, D("2024-01-01"), D("2024-12-31")),
              QStringList({"2024-01-05\tCase", "2024-01-12\tCase"}));
    // A damaged one: the message quotes its line without the CR.
    ics.replace("END:VEVENT\r", "END:VTODO\r");
    // END:VTODO closes no open component; the detail quotes that line with its CR removed.
    const ICalendarImport bad =
        ImportICalendarBytes(ics, QStringLiteral("cr.ics"), D("2024-01-01"), D("2024-12-31"), kUtc);
    EXPECT_FALSE(bad.ok);
    EXPECT_TRUE(bad.detail.contains(QStringLiteral("closes no open component")));
    EXPECT_FALSE(bad.detail.contains(QLatin1Char('\r')));
}

TEST(ICalendarImport, DefaultRangeIsThisYearAndTheNextNine) {
    // For 2024-06-15 the range is 2024-01-01 to 2033-12-31: ten whole years.
    const DateRange r = DefaultICalendarRange(D("2024-06-15"));
    EXPECT_EQ(r.from, D("2024-01-01"));
    EXPECT_EQ(r.to, D("2033-12-31"));
}

// ---------------------------------------------------------------------------
// Export: libical's expansion of the file is what the calendars list.

std::vector<TEventRec> ExportSample() {
    // Starts from the every-interval sample file and adds one event of each further kind: yearly,
    // monthly and weekly rules, an Easter offset, a full moon, one-offs, and a rule that stops
    // before its only day.
    std::vector<TEventRec> events;
    EXPECT_TRUE(ReadEventFile(test::dataPath(QStringLiteral("events/every-interval.ev2")),
                              events) == EventFileStatus::Ok);
    events.push_back(
        Event("Black Friday", "Year", "1", "1990-01-01", "November", "4th Thursday", "1"));
    events.push_back(Event("Leap day", "Year", "2", "2001-01-01", "February", "29"));
    events.push_back(Event("Rent", "Month", "1", "2023-05-10", "", "Last Day", "0", "2026-02-01"));
    events.push_back(Event("Club", "Month", "2", "2023-01-15", "", "1st Monday"));
    events.push_back(Event("Month end minus two", "Month", "1", "2023-01-01", "", "31", "-2"));
    events.push_back(
        Timed(Event("Swim", "Week", "2", "2023-03-08", "", "Mon Thu ", ""), "07:00am", "08:15am"));
    events.push_back(Event("Every fifth day", "Day", "5", "2024-02-27", "", "", "", "2026-06-30"));
    events.push_back(Event("Pentecost", "Easter", "1", "1600-01-01", "", "", "49"));
    events.push_back(Timed(Event("Full moon", "Full Moon", "1", "1600-01-01"), "", ""));
    events.push_back(Event("Anniversary $", "Year", "1", "2001-09-14", "September", "14"));
    events.push_back(Timed(Plain("Trip", "2025-08-30", "2025-09-02"), "09:00am", "06:00pm"));
    events.push_back(Plain("Holiday", "2026-12-24", "2027-01-02"));
    // It stops on 01-30, before the first 31st, so it has no day at all.
    events.push_back(Event("Never", "Month", "1", "2024-01-01", "", "31", "0", "2024-01-30"));
    return events;
}

class ExportRange : public testing::TestWithParam<int> {};

TEST_P(ExportRange, LibicalExpandsToWhatTheCalendarsList) {
    // Runs for timezones 0, -5 and 9; the same zone goes to both the export and the listing.
    const int timezone = GetParam();
    const std::vector<TEventRec> events = ExportSample();
    const DaySerial from = D("2023-01-01"), to = D("2027-12-31");
    AstronomyCache astronomy;
    const QByteArray ics = ICalendarBytes(events, from, to, timezone, astronomy);
    const QStringList listed = EngineDays(events, from, to, timezone);
    // Requiring over 500 listed days keeps the comparison from passing on a near-empty sample.
    ASSERT_GT(listed.size(), 500);
    EXPECT_EQ(LibicalDays(ics, from, to), listed);
    // Nothing libical had to complain about.
    std::unique_ptr<icalcomponent, void (*)(icalcomponent*)> root(
        icalparser_parse_string(ics.constData()), icalcomponent_free);
    ASSERT_TRUE(root);
    EXPECT_EQ(icalcomponent_count_errors(root.get()), 0);
    // icalrestriction_check adds error properties wherever the output breaks iCalendar's property
    // rules, so the second count covers those as well.
    icalrestriction_check(root.get());
    EXPECT_EQ(icalcomponent_count_errors(root.get()), 0);
}

INSTANTIATE_TEST_SUITE_P(TimeZones, ExportRange, testing::Values(0, -5, 9));

TEST(ICalendarExport, ExactRulesTravelAsOneRuleTheRestAsOccurrences) {
    const std::vector<TEventRec> events = {
        Event("Thanksgiving", "Year", "1", "1942-01-01", "November", "4th Thursday"),
        Event("Good Friday", "Easter", "1", "1600-01-01", "", "", "-2"),
        Event("Week #", "Week", "1", "2024-01-01", "", "Mon "),
    };
    AstronomyCache astronomy;
    const QByteArray ics = ICalendarBytes(events, D("2024-01-01"), D("2025-12-31"), 0, astronomy);
    // Thanksgiving is one VEVENT with an RRULE. Good Friday gets one VEVENT per year of the range,
    // and the weekly event one per Monday: 53 in 2024 and 52 in 2025.
    EXPECT_EQ(ics.count("BEGIN:VEVENT"), 1 + 2 + 105);
    // The rule's DTSTART is the first fourth Thursday of November on or after 1942-01-01, with a
    // DTEND one day later.
    EXPECT_TRUE(
        ics.contains("DTSTART;VALUE=DATE:19421126\r\nDTEND;VALUE=DATE:19421127\r\n"
                     "RRULE:FREQ=YEARLY;BYDAY=4TH;BYMONTH=11\r\n"));
    // The '#' in the caption is filled in for each occurrence, so the last Monday gives "Week
    // 105".
    EXPECT_TRUE(ics.contains("SUMMARY:Week 105\r\n"));
    // Only Thanksgiving keeps a rule; the Easter and weekly events travel as dates.
    EXPECT_EQ(ics.count("RRULE"), 1);
}

// The export says how many events and VEVENTs it wrote, and which events
// travel as single dates for the years of the range.
TEST(ICalendarExport, CountsWhatWasWrittenAndSaysWhatBecameSingleDates) {
    const std::vector<TEventRec> events = {
        Event("Thanksgiving", "Year", "1", "1942-01-01", "November", "4th Thursday"),
        Event("Good Friday", "Easter", "1", "1600-01-01", "", "", "-2"),
        Event("Week #", "Week", "1", "2024-01-01", "", "Mon "),
        Plain("Trip", "2024-03-01", "2024-03-03"),
        Plain("Long ago", "1700-01-01", "1700-01-01"),  // never in the range: still one VEVENT
    };
    QTemporaryDir dir;
    RecordingMessageSink sink;
    ICalendarExportCounts counts;
    ASSERT_TRUE(ExportICalendarFile(dir.filePath("x.ics"), events, D("2024-01-01"), D("2025-12-31"),
                                    0, sink, &counts));
    // 110 is the 1 + 2 + 105 from above, plus one each for Trip and Long ago.
    EXPECT_EQ(counts.vevents, 1 + 2 + 105 + 1 + 1);
    EXPECT_EQ(test::readBytes(dir.filePath("x.ics")).count("BEGIN:VEVENT"), counts.vevents);
    EXPECT_EQ(counts.events, 5);
    // Good Friday counts as astronomical, and the weekly event as other.
    EXPECT_EQ(counts.astronomicalAsDates, 1);
    EXPECT_EQ(counts.otherAsDates, 1);
    // Each group written as single dates gets its own sentence naming the range's years.
    EXPECT_EQ(ICalendarExportedMessage(counts, D("2024-01-01"), D("2025-12-31")),
              "Events exported: 5; VEVENTs written: 110\n"
              "Easter, season and moon events (1) were written as single dates for the years "
              "2024-2025.\n"
              "1 other repeating events were written as single dates for the years 2024-2025.");
    // Rules that travel whole say nothing more.
    EXPECT_EQ(ICalendarExportedMessage({2, 2, 0, 0}, D("2024-01-01"), D("2025-12-31")),
              "Events exported: 2; VEVENTs written: 2");
}

TEST(ICalendarExport, RoundTripKeepsEveryExactRule) {
    std::vector<TEventRec> events = {
        Event("Independence Day", "Year", "1", "1776-07-04", "July", "4"),
        Event("Thanksgiving", "Year", "1", "1942-11-26", "November", "4th Thursday"),
        Event("Memorial Day", "Year", "3", "1971-05-31", "May", "Last Monday", "0", "2030-12-31"),
        Event("Leap day", "Year", "1", "2000-02-29", "February", "29"),
        Event("Rent", "Month", "1", "2024-01-31", "", "Last Day"),
        Event("Club", "Month", "2", "2020-02-03", "", "1st Monday", "0", "2025-06-30"),
        Event("Payday", "Month", "1", "2024-01-26", "", "Last Friday"),
        Event("Odd days", "Month", "1", "2024-01-31", "", "31"),
        Timed(Event("Swim", "Week", "2", "2023-03-08", "", "Mon Thu ", ""), "07:00am", "08:15am"),
        Event("Weekend", "Week", "1", "2024-01-06", "", "Sun Sat ", ""),
        Event("Watering", "Day", "10", "2024-12-01", "", "", "", "2025-12-01"),
        Timed(Plain("Dentist", "2024-04-17", "2024-04-17"), "10:30am", "11:00am"),
        Plain("Conference", "2024-05-03", "2024-05-05"),
    };
    // The priority, colour, image and a caption with '#', '&' and '<>' must all survive the trip.
    events[1].Priority = QStringLiteral("4");
    events[2].Color = QStringLiteral("0.128.255");
    events[3].Image = QStringLiteral("/pictures/leap.png");
    events[4].Event = QStringLiteral("Rent ## & <more>");
    AstronomyCache astronomy;
    const QByteArray ics = ICalendarBytes(events, D("2024-01-01"), D("2033-12-31"), 0, astronomy);
    const ICalendarImport back =
        ImportICalendarBytes(ics, QStringLiteral("r.ics"), D("2024-01-01"), D("2033-12-31"), kUtc);
    ASSERT_TRUE(back.ok) << back.detail.toStdString();
    // All 13 come back as exact rules, none expanded, in their original order.
    EXPECT_EQ(back.exact, static_cast<qsizetype>(events.size()));
    EXPECT_EQ(back.expanded, 0);
    ASSERT_EQ(back.rows.size(), events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        TEventRec row = back.rows[i];
        EXPECT_TRUE(row.modified);
        // The import sets modified on each row, so it is cleared before comparing every field that
        // EventFields lists.
        row.modified = false;
        for (const EventField& f : EventFields())
            EXPECT_EQ(row.*f.field, events[i].*f.field)
                << events[i].Event.toStdString() << " " << f.element;
    }
}

TEST(ICalendarExport, ARuleStartingBeforeItsFirstDateStartsOnItAfterTheRoundTrip) {
    const std::vector<TEventRec> events = {
        Event("Midsummer", "Year", "1", "1600-01-01", "June", "24"),
        Event("Leap day every two", "Year", "2", "2002-01-01", "February", "29"),
        Event("Fifth", "Month", "3", "2024-01-10", "", "5"),
    };
    AstronomyCache astronomy;
    const QByteArray ics = ICalendarBytes(events, D("2024-01-01"), D("2033-12-31"), 0, astronomy);
    const ICalendarImport back =
        ImportICalendarBytes(ics, QStringLiteral("r.ics"), D("2024-01-01"), D("2033-12-31"), kUtc);
    ASSERT_TRUE(back.ok);
    ASSERT_EQ(back.exact, 3);
    // Start dates move to the first actual day: 1600-01-01 becomes 1600-06-24, and 2002-01-01
    // becomes 2004-02-29, the next leap day.
    EXPECT_EQ(back.rows[0].StartDate, QStringLiteral("1600-06-24"));
    EXPECT_EQ(back.rows[1].StartDate, QStringLiteral("2004-02-29"));
    EXPECT_EQ(back.rows[2].StartDate, QStringLiteral("2024-02-05"));
    // Moving the start does not change which days are listed between 1990 and 2040.
    EXPECT_EQ(EngineDays(back.rows, D("1990-01-01"), D("2040-12-31")),
              EngineDays(events, D("1990-01-01"), D("2040-12-31")));
}

TEST(ICalendarExport, FailureNamesTheFileAndLeavesItAsItWas) {
    QTemporaryDir dir;
    // The folder does not exist, so the file cannot be created.
    const QString path = dir.filePath(QStringLiteral("missing-folder/out.ics"));
    RecordingMessageSink sink;
    EXPECT_FALSE(
        ExportICalendarFile(path, ExportSample(), D("2024-01-01"), D("2024-12-31"), 0, sink));
    // Exactly one message, naming the path, and no partial file is left behind.
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_TRUE(sink.messages[0].text.startsWith(QStringLiteral("Error creating ") + path));
    EXPECT_FALSE(QFile::exists(path));
}

// ---------------------------------------------------------------------------
// The commands.

test::ProgramRun Cli(const QStringList& args) {
    // DW_CLI_PATH names the command-line program these tests run.
    return test::RunProgram(QStringLiteral(DW_CLI_PATH), args);
}

TEST(ICalendarCommands, ExportThenImportThroughTheCommandLine) {
    QTemporaryDir dir;
    const QString ics = dir.filePath(QStringLiteral("out.ics"));
    const QString ev2 = dir.filePath(QStringLiteral("back.ev2"));
    const QString sample = test::dataPath(QStringLiteral("events/every-interval.ev2"));
    // Exports the sample for 2024-2025 in timezone 0; the result is then imported over the same
    // years.
    const test::ProgramRun exported =
        Cli({QStringLiteral("export-ics"), sample, ics, QStringLiteral("--from"),
             QStringLiteral("2024-01-01"), QStringLiteral("--to"), QStringLiteral("2025-12-31"),
             QStringLiteral("--tz"), QStringLiteral("0")});
    ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
    const test::ProgramRun imported =
        Cli({QStringLiteral("import-ics"), ics, ev2, QStringLiteral("--from"),
             QStringLiteral("2024-01-01"), QStringLiteral("--to"), QStringLiteral("2025-12-31")});
    ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.startsWith(QStringLiteral("Events imported: ")));
    // The occurrences exported one by one come back as dates.
    EXPECT_TRUE(imported.out.endsWith(QStringLiteral("; 0 were written as single dates\n")));
    std::vector<TEventRec> original, back;
    ASSERT_EQ(ReadEventFile(sample, original), EventFileStatus::Ok);
    ASSERT_EQ(ReadEventFile(ev2, back), EventFileStatus::Ok);
    // The imported file lists the same days as the sample over those years.
    EXPECT_EQ(EngineDays(back, D("2024-01-01"), D("2025-12-31")),
              EngineDays(original, D("2024-01-01"), D("2025-12-31")));
    // Each command's --help exits with 0 and prints its usage line.
    for (const char* command : {"import-ics", "export-ics"}) {
        const test::ProgramRun help = Cli({QString::fromLatin1(command), QStringLiteral("--help")});
        EXPECT_EQ(help.status, 0);
        EXPECT_TRUE(help.out.contains(QStringLiteral("Usage: datewright-cli ") +
                                      QString::fromLatin1(command)));
    }
}

struct BadInput {
    const char* name;
    // Creates the input at the given path; returning false stops the case as a setup failure.
    std::function<bool(const QString& path)> make;
    // Text that the error output must contain.
    const char* detail;
};

class BadICalendar : public testing::TestWithParam<BadInput> {};

TEST_P(BadICalendar, FailsNamingTheFileAndLeavesTheOutput) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.ics"));
    ASSERT_TRUE(GetParam().make(in));
    // Each input runs twice: once with no output file, which must not appear, and once with an old
    // one, which must keep its bytes.
    for (const bool outputExists : {false, true}) {
        const QString out = dir.filePath(QStringLiteral("out.ev2"));
        QFile::remove(out);
        if (outputExists) {
            ASSERT_TRUE(test::writeBytes(out, "old contents"));
        }
        const test::ProgramRun r = Cli({QStringLiteral("import-ics"), in, out});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("Error loading ") + in)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromLatin1(GetParam().detail))) << r.err.toStdString();
        if (outputExists)
            EXPECT_EQ(test::readBytes(out), QByteArray("old contents"));
        else
            EXPECT_FALSE(QFile::exists(out));
    }
}

// A valid calendar of one weekly event; the truncated and huge inputs are built from it.
const QByteArray kGood = Calendar(VEvent("DTSTART;VALUE=DATE:20240105\r\nRRULE:FREQ=WEEKLY\r\n"));

// Huge keeps the first 17 bytes of kGood, the BEGIN:VCALENDAR line with its CRLF, and resizes the
// file to 100 MiB. Missing writes nothing, so the input does not exist.
INSTANTIATE_TEST_SUITE_P(
    Inputs, BadICalendar,
    testing::Values(
        BadInput{
            "NotICalendar",
            [](const QString& p) { return test::writeBytes(p, "Subject,Start Date\r\nx,y\r\n"); },
            "does not begin with BEGIN:VCALENDAR"},
        BadInput{"Truncated",
                 [](const QString& p) { return test::writeBytes(p, kGood.left(kGood.size() / 2)); },
                 "cut short"},
        BadInput{"Binary",
                 [](const QString& p) {
                     // A valid first line, then 4096 random bytes from the global generator and a
                     // NUL, so the content differs on every run.
                     QByteArray bytes = "BEGIN:VCALENDAR\r\n";
                     for (int i = 0; i < 4096; ++i)
                         bytes += char(QRandomGenerator::global()->bounded(256));
                     return test::writeBytes(p, bytes + QByteArray("\0\r\nEND:VCALENDAR\r\n", 17));
                 },
                 "binary"},
        BadInput{"Huge",
                 [](const QString& p) {
                     QFile f(p);
                     return f.open(QIODevice::WriteOnly) && f.write(kGood.left(17)) == 17 &&
                            f.resize(100LL * 1024 * 1024);
                 },
                 "large"},
        BadInput{"Empty", [](const QString& p) { return test::writeBytes(p, ""); }, "empty"},
        BadInput{"Missing", [](const QString&) { return true; }, "does not exist"},
        BadInput{"EventWithoutStart",
                 [](const QString& p) { return test::writeBytes(p, Calendar(VEvent(""))); },
                 "DTSTART"},
        BadInput{"BrokenComponent",
                 [](const QString& p) {
                     return test::writeBytes(
                         p, Calendar("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20240101\r\n"
                                     "END:VTODO\r\n"));
                 },
                 "closes no open component"}),
    [](const testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(ICalendarCommands, ExportOfAnUnreadableEventFileLeavesTheOutput) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in.ev2"));
    const QString out = dir.filePath(QStringLiteral("out.ics"));
    // The input is iCalendar text rather than an event file, so the export cannot read it.
    ASSERT_TRUE(test::writeBytes(in, kGood));
    ASSERT_TRUE(test::writeBytes(out, "old contents"));
    const test::ProgramRun r =
        Cli({QStringLiteral("export-ics"), in, out, QStringLiteral("--no-settings")});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.err.isEmpty());
    EXPECT_EQ(test::readBytes(out), QByteArray("old contents"));
}

}  // namespace
}  // namespace dw
