/*
 * Checks which days a stored event falls on, and what count each of those days gets. Each event
 * record is read into an EventRule, and TestOccurrence is asked about one day at a time. Most
 * tests are tables of Case rows handed to run, which compares the "date#count" list built by
 * occurrences with the expected text. A few tests loop over days directly to check moon phases,
 * reported moments and extreme dates. Events are built with plain or test::Recurring, and with
 * copies them with one text field replaced.
 */
#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "events/Astronomy.h"
#include "events/AstronomyCache.h"
#include "events/Occurrences.h"

namespace dw {
namespace {

using test::D;
using test::Recurring;

// "date#count" for every day from `from` to `to` on which the event occurs.
QString occurrences(const TEventRec& event, const char* from, const char* to, int timezone = 0) {
    // A fresh cache per call, so no astronomy result carries over from one row to the next.
    AstronomyCache astronomy;
    const EventRule rule = EventRule::Read(event);
    QStringList found;
    // Both ends of the window are included; a day without an occurrence leaves no entry, so no
    // occurrence at all gives an empty string.
    for (DaySerial day = D(from); day <= D(to); ++day) {
        const Occurrence o = TestOccurrence(rule, day, timezone, astronomy);
        // Example: a rule every 2 days from 2024-05-03, asked about 05-03 to 05-06, gives
        // "2024-05-03#1 2024-05-05#2", the count numbering each occurrence from the rule's start.
        if (o.occurs) found << StoredDateText(day) + QLatin1Char('#') + QString::number(o.count);
    }
    return found.join(QLatin1Char(' '));
}

// One table row: a trace name, the event, the inclusive day window, the expected occurrences text
// and the time zone, which a row may leave out to get 0.
struct Case {
    const char* name;
    TEventRec event;
    const char* from;
    const char* to;
    const char* expected;
    int timezone = 0;
};

// SCOPED_TRACE adds the row name to any failure, and EXPECT_EQ lets the later rows still run after
// one fails.
void run(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(occurrences(c.event, c.from, c.to, c.timezone), QString::fromLatin1(c.expected));
    }
}

// A non-recurring event from start to stop; NewEvent supplies every other field.
TEventRec plain(const char* start, const char* stop) {
    TEventRec e = NewEvent();
    e.StartDate = QString::fromLatin1(start);
    e.StopDate = QString::fromLatin1(stop);
    return e;
}

// The event is taken by value, so the record passed in is not changed; field is a pointer to any
// QString member, e.g. &TEventRec::Every.
TEventRec with(TEventRec e, QString TEventRec::*field, const char* value) {
    e.*field = QString::fromLatin1(value);
    return e;
}

// Interval names given as the first argument of test::Recurring; the further arguments, in the
// order the rows use them, are every, start date, month, day, offset and stop date.
const QString Y = QStringLiteral("Year"), M = QStringLiteral("Month"), W = QStringLiteral("Week"),
              Dy = QStringLiteral("Day"), E = QStringLiteral("Easter");

TEST(Occurrences, PlainEventsAndDateRange) {
    run({
        {"every day of a plain event, Count 1", plain("2024-05-03", "2024-05-05"), "2024-05-01",
         "2024-05-08", "2024-05-03#1 2024-05-04#1 2024-05-05#1"},
        {"Recur other than No and Yes recurs",
         with(Recurring(Dy, "2", "2024-05-03"), &TEventRec::Recur, "yes"), "2024-05-03",
         "2024-05-06", "2024-05-03#1 2024-05-05#2"},
        {"stop date ends a rule", Recurring(Dy, "1", "2024-05-03", {}, {}, {}, "2024-05-04"),
         "2024-05-01", "2024-05-08", "2024-05-03#1 2024-05-04#2"},
        {"start after stop never occurs", plain("2024-05-05", "2024-05-03"), "2024-05-01",
         "2024-05-08", ""},
    });
}

// Counts number the rule's years since the anchor, not only the years that occur: 29 February from
// 2000 gives 2004 count 5, because 2001 to 2003 each used up a number.
TEST(Occurrences, Yearly) {
    run({
        {"29 February in leap years only, years counted",
         Recurring(Y, "1", "2000-02-29", "February", "29"), "2000-01-01", "2008-12-31",
         "2000-02-29#1 2004-02-29#5 2008-02-29#9"},
        {"anchor before the rule day counts from its own year",
         Recurring(Y, "1", "1980-01-15", "March", "10"), "1980-01-01", "1981-12-31",
         "1980-03-10#1 1981-03-10#2"},
        {"every 2 years", Recurring(Y, "2", "1980-01-15", "March", "10"), "1980-01-01",
         "1983-12-31", "1980-03-10#1 1982-03-10#2"},
        {"anchor after the rule day starts the next year",
         Recurring(Y, "1", "1980-03-11", "March", "10"), "1980-01-01", "1981-12-31",
         "1981-03-10#1"},
        {"4th Thursday of November", Recurring(Y, "1", "2023-01-01", "November", "4th Thursday"),
         "2024-11-01", "2024-12-31", "2024-11-28#2"},
        {"offset 1: the Friday after",
         Recurring(Y, "1", "2023-01-01", "November", "4th Thursday", "1"), "2024-11-01",
         "2024-12-31", "2024-11-29#2"},
        {"offset 7 into December", Recurring(Y, "1", "2023-01-01", "November", "4th Thursday", "7"),
         "2024-11-01", "2024-12-31", "2024-12-05#2"},
        {"negative offset", Recurring(Y, "1", "2024-01-01", "January", "1", "-1"), "2024-12-01",
         "2025-01-31", "2024-12-31#1"},
        {"last Monday of May", Recurring(Y, "1", "2024-01-01", "May", "Last Monday"), "2024-05-01",
         "2025-05-31", "2024-05-27#1 2025-05-26#2"},
        {"last day of February", Recurring(Y, "1", "2023-01-01", "February", "Last Day"),
         "2023-01-01", "2024-12-31", "2023-02-28#1 2024-02-29#2"},
        {"month name must match exactly", Recurring(Y, "1", "2024-01-01", "march", "10"),
         "2024-01-01", "2024-12-31", ""},
        {"day that the month lacks", Recurring(Y, "1", "2024-01-01", "April", "31"), "2024-01-01",
         "2025-12-31", ""},
    });
}

// Counts are months from the anchor month: day 31 from January gives 2024-03-31#3, because
// February still takes number 2 though it has no 31st.
TEST(Occurrences, Monthly) {
    run({
        {"day 31 skips short months", Recurring(M, "1", "2024-01-01", {}, "31"), "2024-01-01",
         "2024-04-30", "2024-01-31#1 2024-03-31#3"},
        {"last Friday is the fifth when there are five",
         Recurring(M, "1", "2024-01-01", {}, "Last Friday"), "2024-02-01", "2024-04-30",
         "2024-02-23#2 2024-03-29#3 2024-04-26#4"},
        {"4th Thursday, never the fifth", Recurring(M, "1", "2024-01-01", {}, "4th Thursday"),
         "2024-02-01", "2024-03-31", "2024-02-22#2 2024-03-28#3"},
        {"1st Monday every 2 from the 15th", Recurring(M, "2", "2020-01-15", {}, "1st Monday"),
         "2020-01-01", "2020-05-31", "2020-02-03#1 2020-04-06#2"},
        {"last day of each month", Recurring(M, "1", "2024-01-31", {}, "Last Day"), "2024-01-01",
         "2024-03-31", "2024-01-31#1 2024-02-29#2 2024-03-31#3"},
        {"2nd Sunday with offset -1", Recurring(M, "1", "2024-01-01", {}, "2nd Sunday", "-1"),
         "2024-01-01", "2024-02-29", "2024-01-13#1 2024-02-10#2"},
        {"a day text naming no weekday never passes",
         Recurring(M, "1", "2024-01-01", {}, "Someday"), "2024-01-01", "2024-03-31", ""},
        {"ordinal weekday counts the day's own week of the month",
         Recurring(M, "1", "2024-01-01", {}, "3rd Saturday"), "2024-06-01", "2024-06-30",
         "2024-06-15#6"},
    });
}

// In the first row Thursday's first date is 05-02 and Monday's is 05-06, so each is #1 there and
// #2 two weeks later, and the week between is skipped.
TEST(Occurrences, WeeklyAndDaily) {
    run({
        // 2024-05-01 is a Wednesday; each weekday counts from its own first date.
        {"Monday and Thursday every 2 weeks", Recurring(W, "2", "2024-05-01", {}, "Mon Thu "),
         "2024-05-01", "2024-05-20", "2024-05-02#1 2024-05-06#1 2024-05-16#2 2024-05-20#2"},
        {"offset is not used by weeks", Recurring(W, "1", "2024-05-01", {}, "Wed ", "3"),
         "2024-05-01", "2024-05-08", "2024-05-01#1 2024-05-08#2"},
        {"daily every 3", Recurring(Dy, "3", "2024-05-01"), "2024-05-01", "2024-05-08",
         "2024-05-01#1 2024-05-04#2 2024-05-07#3"},
        {"offset is not used by days", Recurring(Dy, "2", "2024-05-01", {}, {}, "1"), "2024-05-01",
         "2024-05-04", "2024-05-01#1 2024-05-03#2"},
        {"an empty day list never occurs", Recurring(W, "1", "2024-05-01", {}, ""), "2024-05-01",
         "2024-05-14", ""},
    });
}

// Offsets count days from Easter Sunday: -2 gives 2024-03-29 and 49 gives 2024-05-19; a start
// after that year's Easter makes the next year's Easter count 1.
TEST(Occurrences, Easter) {
    run({
        {"Good Friday", Recurring(E, "1", "2024-01-01", {}, {}, "-2"), "2024-01-01", "2025-12-31",
         "2024-03-29#1 2025-04-18#2"},
        {"Whit Sunday", Recurring(E, "1", "2024-01-01", {}, {}, "49"), "2024-01-01", "2024-12-31",
         "2024-05-19#1"},
        {"start after Easter: first one next year", Recurring(E, "1", "2024-04-15"), "2024-01-01",
         "2026-12-31", "2025-04-20#1 2026-04-05#2"},
        {"every 2 years", Recurring(E, "2", "2024-01-01"), "2024-01-01", "2027-12-31",
         "2024-03-31#1 2026-04-05#2"},
    });
}

// Seasons count years from the anchor, so an equinox anchored in 2020 is #5 in 2024; moon phases
// count lunations. The time zone, in hours, can move the day, as the -5 row shows.
TEST(Occurrences, SeasonsAndMoonPhases) {
    run({
        {"March equinox", Recurring(QStringLiteral("Mar Equinox"), "1", "2020-01-01"), "2024-01-01",
         "2024-12-31", "2024-03-20#5"},
        {"March equinox at -5 moves to the 19th",
         Recurring(QStringLiteral("Mar Equinox"), "1", "2020-01-01"), "2024-01-01", "2024-12-31",
         "2024-03-19#5", -5},
        {"season before the anchor: first one next year",
         Recurring(QStringLiteral("Mar Equinox"), "1", "2024-06-01"), "2024-01-01", "2025-12-31",
         "2025-03-20#1"},
        {"all four seasons", Recurring(QStringLiteral("Jun Solstice"), "1", "2024-01-01"),
         "2024-01-01", "2024-12-31", "2024-06-20#1"},
        {"September equinox", Recurring(QStringLiteral("Sep Equinox"), "1", "2024-01-01"),
         "2024-01-01", "2024-12-31", "2024-09-22#1"},
        {"December solstice", Recurring(QStringLiteral("Dec Solstice"), "1", "2024-01-01"),
         "2024-01-01", "2024-12-31", "2024-12-21#1"},
        {"season with offset",
         Recurring(QStringLiteral("Dec Solstice"), "1", "2024-01-01", {}, {}, "1"), "2024-01-01",
         "2024-12-31", "2024-12-22#1"},
        {"full moons counted by lunations",
         Recurring(QStringLiteral("Full Moon"), "1", "2024-01-01"), "2024-01-01", "2024-03-31",
         "2024-01-25#1 2024-02-24#2 2024-03-25#3"},
        {"every second full moon", Recurring(QStringLiteral("Full Moon"), "2", "2024-01-01"),
         "2024-01-01", "2024-05-31", "2024-01-25#1 2024-03-25#2 2024-05-23#3"},
        {"new moon", Recurring(QStringLiteral("New Moon"), "1", "2024-01-01"), "2024-01-01",
         "2024-02-29", "2024-01-11#1 2024-02-09#2"},
        {"first quarter", Recurring(QStringLiteral("First Qtr Moon"), "1", "2024-01-01"),
         "2024-01-01", "2024-01-31", "2024-01-18#1"},
        {"last quarter, anchor after the first phase",
         Recurring(QStringLiteral("Last Qtr Moon"), "1", "2024-01-05"), "2024-01-01", "2024-02-29",
         "2024-02-02#1"},
        {"moon phase with offset",
         Recurring(QStringLiteral("New Moon"), "1", "2024-01-01", {}, {}, "-1"), "2024-01-01",
         "2024-01-31", "2024-01-10#1"},
        // The lunation selected from these dates holds the phase of a
        // neighbouring day; the neighbouring lunation gives this day's phase.
        {"first quarter 19 December 1920 at +10",
         Recurring(QStringLiteral("First Qtr Moon"), "1", "1920-01-01"), "1920-12-01", "1920-12-31",
         "1920-12-19#12", 10},
        {"first quarter 11 June 1924 at +11",
         Recurring(QStringLiteral("First Qtr Moon"), "1", "1924-01-01"), "1924-06-01", "1924-06-30",
         "1924-06-11#6", 11},
    });
}

// Each phase appears on exactly one day per lunation, counted one by one,
// in every time zone; seen at the dates where the selected lunation is off
// by one.
TEST(Occurrences, EveryMoonPhaseShowsOnceInEveryTimeZone) {
    // One cache is shared by every phase and zone in this test, unlike occurrences, which makes a
    // new one per call.
    AstronomyCache astronomy;
    for (int phase = 0; phase < 4; ++phase) {
        for (int timezone : {-12, -5, 0, 10, 11, 14}) {
            SCOPED_TRACE(
                QStringLiteral("phase %1, zone %2").arg(phase).arg(timezone).toStdString());
            // The interval name at index 9 + phase, one for each value of phase, every 1 from
            // 1915-01-01.
            const EventRule rule =
                EventRule::Read(Recurring(EventIntervalNames()[9 + phase], QStringLiteral("1"),
                                          QStringLiteral("1915-01-01")));
            // last and lastCount hold the previous occurrence; lastCount 0 means none has been
            // seen yet.
            DaySerial last = 0;
            int lastCount = 0;
            for (DaySerial day = D("1915-01-01"); day <= D("1930-12-31"); ++day) {
                const Occurrence o = TestOccurrence(rule, day, timezone, astronomy);
                if (!o.occurs) continue;
                if (lastCount > 0) {
                    // A lunation averages about 29.5 days, so two occurrences of one phase must
                    // lie 29 or 30 days apart and count up by exactly one; a skipped or doubled
                    // phase breaks one of these.
                    ASSERT_TRUE(day - last == 29 || day - last == 30)
                        << StoredDateText(day).toStdString();
                    ASSERT_EQ(o.count, lastCount + 1) << StoredDateText(day).toStdString();
                } else {
                    // The first occurrence must fall within 30 days of the anchor and be numbered
                    // 1.
                    ASSERT_LT(day - D("1915-01-01"), 30);
                    ASSERT_EQ(o.count, 1);
                }
                last = day;
                lastCount = o.count;
            }
            // Together these checks need the last occurrence on or before the range end and less
            // than 30 days before it, so the series does not stop early.
            EXPECT_GT(D("1930-12-31") - last, -1);
            EXPECT_LT(D("1930-12-31") - last, 30);
        }
    }
}

// With Every 2 from 2024-01-01, the full moon of 2024-01-25 is #1 and the one of 2024-02-24 is
// skipped. That day still reports its phase moment, and a day with no full moon, such as 02-23,
// reports none.
TEST(Occurrences, MomentReportedForSeasonsAndPhasesEvenWhenEveryRejects) {
    AstronomyCache astronomy;
    const EventRule rule = EventRule::Read(
        Recurring(QStringLiteral("Full Moon"), QStringLiteral("2"), QStringLiteral("2024-01-01")));
    const Occurrence rejected = TestOccurrence(rule, D("2024-02-24"), 0, astronomy);
    EXPECT_FALSE(rejected.occurs);
    ASSERT_TRUE(rejected.hasMoment);
    EXPECT_EQ(MomentTimeText(rejected.moment),
              MomentTimeText(MoonPhaseMoment(FullMoon, D("2024-02-24"), 0)));
    EXPECT_FALSE(TestOccurrence(rule, D("2024-02-23"), 0, astronomy).hasMoment);
}

// Events the event dialog never writes are passed over without failing.
TEST(Occurrences, EventsOutsideTheModelNeverOccur) {
    // Two valid base events; each row spoils one field with with and expects no occurrence, except
    // the offset that is not a number, which is read as 0.
    const TEventRec daily = Recurring(Dy, "1", "2024-05-01");
    const TEventRec monthly = Recurring(M, "1", "2024-01-01", {}, "5");
    run({
        {"Every 0", with(daily, &TEventRec::Every, "0"), "2024-05-01", "2024-05-03", ""},
        {"Every negative", with(daily, &TEventRec::Every, "-2"), "2024-05-01", "2024-05-03", ""},
        {"Every empty", with(daily, &TEventRec::Every, ""), "2024-05-01", "2024-05-03", ""},
        {"Every not whole", with(daily, &TEventRec::Every, "1.5"), "2024-05-01", "2024-05-03", ""},
        {"Every huge", with(daily, &TEventRec::Every, "99999999999"), "2024-05-01", "2024-05-03",
         ""},
        {"start date not valid", with(daily, &TEventRec::StartDate, "2023-02-30"), "2024-05-01",
         "2024-05-03", ""},
        {"stop date junk", with(daily, &TEventRec::StopDate, "junk"), "2024-05-01", "2024-05-03",
         ""},
        {"plain event with an empty date", plain("", "2024-05-05"), "2024-05-01", "2024-05-03", ""},
        {"monthly day empty", with(monthly, &TEventRec::Day, ""), "2024-01-01", "2024-02-29", ""},
        {"monthly day not a number", with(monthly, &TEventRec::Day, "x"), "2024-01-01",
         "2024-02-29", ""},
        {"empty interval", with(daily, &TEventRec::Interval, ""), "2024-05-01", "2024-05-03", ""},
        {"unknown interval", with(daily, &TEventRec::Interval, "Fortnight"), "2024-05-01",
         "2024-05-03", ""},
        {"interval names are exact", with(daily, &TEventRec::Interval, "day"), "2024-05-01",
         "2024-05-03", ""},
        {"offset that is no number counts 0", with(monthly, &TEventRec::Offset, "soon"),
         "2024-01-01", "2024-02-29", "2024-01-05#1 2024-02-05#2"},
        {"a huge offset leaves the rule's years", with(monthly, &TEventRec::Offset, "2147483647"),
         "2024-01-01", "2024-02-29", ""},
        {"the most negative offset",
         with(Recurring(E, "1", "2024-01-01"), &TEventRec::Offset, "-2147483648"), "2024-01-01",
         "2024-12-31", ""},
        {"far offsets of seasons and moons",
         with(Recurring(QStringLiteral("New Moon"), "1", "2024-01-01"), &TEventRec::Offset,
              "30000000"),
         "2024-01-01", "2024-02-29", ""},
    });
}

// Every interval, anchored at year 1 with a stop at 9999-12-31, offset 999999 and time zone 14, is
// asked about days near both ends of the stored date range. Results are ignored; the test passes
// if each call returns.
TEST(Occurrences, DatesFarFromTheCalendarYearsStayDefined) {
    AstronomyCache astronomy;
    for (const QString& interval : EventIntervalNames()) {
        SCOPED_TRACE(interval.toStdString());
        TEventRec e = Recurring(interval, QStringLiteral("1"), QStringLiteral("0001-01-01"),
                                QStringLiteral("March"), QStringLiteral("Last Day"),
                                QStringLiteral("999999"), QStringLiteral("9999-12-31"));
        // Weeks take a weekday list in Day, so the "Last Day" used by the other intervals is
        // replaced by all seven days.
        if (interval == W) e.Day = QStringLiteral("Sun Mon Tue Wed Thu Fri Sat ");
        const EventRule rule = EventRule::Read(e);
        for (DaySerial day : {D("0001-01-01"), D("1600-03-20"), D("3999-12-31"), D("9999-12-31")})
            TestOccurrence(rule, day, 14, astronomy);  // must not crash or overflow
    }
}

// ReadStoredDate returns whether the text is a valid date and writes its day serial to d;
// StoredDateText writes the same form back.
TEST(StoredDate, ReadAndWrite) {
    DaySerial d = 0;
    EXPECT_TRUE(ReadStoredDate(QStringLiteral("2024-02-29"), d));
    EXPECT_EQ(StoredDateText(d), QStringLiteral("2024-02-29"));
    EXPECT_EQ(StoredDateText(D("1600-01-01")), QStringLiteral("1600-01-01"));
    // Rejected here: a day the month lacks, months 13 and 00, missing zero padding, empty text and
    // letters.
    for (const char* bad :
         {"2023-02-29", "2024-13-01", "2024-1-1", "", "abcd-ef-gh", "2024-00-10"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReadStoredDate(QString::fromLatin1(bad), d));
    }
}

}  // namespace
}  // namespace dw
