/*
 * Turns an event record's text fields into an EventRule once, then answers date by date whether
 * that rule occurs and with which occurrence number. TestOccurrence checks the start-stop window
 * and the rule's day test first. It then counts whole periods (years, months, weeks, days,
 * Easters, seasons or lunations) from the start date to the tested date, and counted applies
 * Every. Yearly and monthly rules use RuleDayInMonth on the anchor month to learn whether the
 * start date already passed that period's occurrence. Season and moon rules ask AstronomyCache for
 * moments and compare their local day.
 */
#include "events/Occurrences.h"

#include <cmath>

#include "core/Values.h"
#include "events/AstronomyCache.h"

namespace dw {

namespace {

// Rules are worked out only for dates within these years; far beyond them
// (offsets of millions of days) nothing occurs, and no arithmetic overflows.
const DaySerial kFirstRuleDate = EncodeDate(-100000, 1, 1);
const DaySerial kLastRuleDate = EncodeDate(100000, 12, 31);

// Takes long long so that a date minus an offset can be checked here before it is narrowed to
// DaySerial; TestOccurrence reports no occurrence outside these bounds.
bool ruleDate(long long date) {
    return date >= kFirstRuleDate && date <= kLastRuleDate;
}

// Parses through the 32-bit parser and hands the value out as int; on a failed parse `value` keeps
// what it held.
bool readInt(const QString& text, int& value) {
    std::int32_t v = 0;
    if (!TryTextToInt(text, v)) return false;
    value = v;
    return true;
}

// The weekday ordinal of a day of the month: 1 for days 1-7 ... 5 for 29-31.
int ordinalOf(int day) {
    // Example: day 15 gives (15 + 6) / 7 = 3, so the 15th is always the third of its weekday in
    // the month.
    return (day + 6) / 7;
}

// Tests only the day within the month; the caller checks the month and the period. `dow` is 1-7
// and picks bit dow-1 of weekdayMask.
bool passesDayTest(const EventRule& rule, const YMD& date, int dow) {
    const int daysInMonth = DaysInMonth(date.month, date.year);
    switch (rule.dayForm) {
        case EventRule::DayForm::Number:
            return date.day == rule.dayNumber;
        case EventRule::DayForm::LastDay:
            return date.day == daysInMonth;
        case EventRule::DayForm::LastWeekday:
            // A weekday is the last of its kind when one more week would leave the month: in a
            // 30-day month day 24 passes (24 + 7 > 30), day 23 does not.
            return (rule.weekdayMask & (1 << (dow - 1))) && date.day + 7 > daysInMonth;
        case EventRule::DayForm::OrdinalWeekday:
            // firstChar holds Day's ordinal digit, compared with ordinalOf: "3rd" matches only
            // days 15-21.
            return (rule.weekdayMask & (1 << (dow - 1))) &&
                   rule.firstChar == u'0' + ordinalOf(date.day);
    }
    return false;
}

// Count for a period number that passed the rule test.
Occurrence counted(int periodNumber, int every, Occurrence occurrence) {
    // Period numbers below zero lie before the first occurrence. Example: Every 3, period 6 gives
    // count 6 / 3 + 1 = 3, while periods 4 and 5 are rejected. The occurrence passed in keeps any
    // moment already set on it.
    if (periodNumber >= 0 && periodNumber % every == 0) {
        occurrence.occurs = true;
        occurrence.count = periodNumber / every + 1;
    }
    return occurrence;
}

}  // namespace

QString StoredDateText(DaySerial date) {
    const YMD d = DecodeDate(date);
    // Years 0-9999 fit four digits exactly; any other year goes through arg, which pads to at
    // least four characters.
    if (d.year >= 0 && d.year <= 9999) {
        // Written digit by digit: imports write millions of these.
        const char text[10] = {char('0' + d.year / 1000),
                               char('0' + d.year / 100 % 10),
                               char('0' + d.year / 10 % 10),
                               char('0' + d.year % 10),
                               '-',
                               char('0' + d.month / 10),
                               char('0' + d.month % 10),
                               '-',
                               char('0' + d.day / 10),
                               char('0' + d.day % 10)};
        return QString::fromLatin1(text, 10);
    }
    return QStringLiteral("%1-%2-%3")
        .arg(d.year, 4, 10, QLatin1Char('0'))
        .arg(d.month, 2, 10, QLatin1Char('0'))
        .arg(d.day, 2, 10, QLatin1Char('0'));
}

bool ReadStoredDate(const QString& text, DaySerial& date) {
    int y = 0, m = 0, d = 0;
    // The numbers are read at fixed positions; the characters at positions 4 and 7 are not looked
    // at.
    if (!readInt(text.mid(0, 4), y) || !readInt(text.mid(5, 2), m) || !readInt(text.mid(8, 2), d))
        return false;
    if (!IsValidDate(y, m, d)) return false;
    date = EncodeDate(y, m, d);
    return true;
}

EventRule EventRule::Read(const TEventRec& e) {
    EventRule rule;
    // Every early return from here on leaves kind Skipped, so the event never occurs, although
    // start and stop may already be set.
    if (!ReadStoredDate(e.StartDate, rule.start) || !ReadStoredDate(e.StopDate, rule.stop))
        return rule;
    if (e.Recur == QLatin1String("No")) {
        rule.kind = Kind::Plain;
        return rule;
    }
    if (!readInt(e.Every, rule.every) || rule.every < 1) return rule;
    std::int32_t offset = 0;
    // An unreadable Offset counts as no offset instead of skipping the event.
    rule.offset = TryTextToInt(e.Offset, offset) ? offset : 0;
    rule.timed = e.Timed == QLatin1String("Yes");

    // The position in EventIntervalNames picks the kind: 0-4 the calendar kinds below in that
    // order, 5-8 the seasons, 9 and later the moon phases.
    const int interval = EventIntervalNames().indexOf(e.Interval);
    if (interval < 0) return rule;
    if (interval >= 5 && interval <= 8) {
        rule.kind = Kind::Season;
        rule.astro = interval - 5;
        return rule;
    }
    if (interval >= 9) {
        rule.kind = Kind::MoonPhase;
        rule.astro = interval - 9;
        return rule;
    }
    static constexpr Kind kCalendarKinds[5] = {Kind::Year, Kind::Month, Kind::Week, Kind::Day,
                                               Kind::Easter};
    const Kind kind = kCalendarKinds[interval];

    const QStringList& abbreviations = WeekdayAbbreviations();
    // Each weekday whose abbreviation appears anywhere in Day sets its bit; namedWeekday takes the
    // lowest weekday number found, not the one named first in the text.
    for (int dow = 1; dow <= 7; ++dow) {
        if (!e.Day.contains(abbreviations[dow - 1])) continue;
        rule.weekdayMask |= 1 << (dow - 1);
        if (rule.namedWeekday == 0) rule.namedWeekday = dow;
    }
    if (kind == Kind::Year || kind == Kind::Month) {
        // An unknown month name gives indexOf -1, so month becomes 0 and no date passes the yearly
        // month test.
        if (kind == Kind::Year) rule.month = NameTables::englishMonths().indexOf(e.Month) + 1;
        // A Day of one or two characters is a day number; longer texts are "Last Day", "Last" with
        // a weekday, or an ordinal whose first character is its digit.
        if (e.Day.size() <= 2) {
            if (!readInt(e.Day, rule.dayNumber)) return rule;
            rule.dayForm = DayForm::Number;
        } else if (e.Day == QLatin1String("Last Day")) {
            rule.dayForm = DayForm::LastDay;
        } else if (e.Day.startsWith(QLatin1String("Last"))) {
            rule.dayForm = DayForm::LastWeekday;
        } else {
            rule.dayForm = DayForm::OrdinalWeekday;
            rule.firstChar = e.Day[0].unicode();
        }
    }
    rule.kind = kind;
    return rule;
}

int RuleDayInMonth(const EventRule& rule, int year, int month) {
    const int daysInMonth = DaysInMonth(month, year);
    switch (rule.dayForm) {
        case EventRule::DayForm::Number:
            return rule.dayNumber;
        case EventRule::DayForm::LastDay:
            return daysInMonth;
        case EventRule::DayForm::LastWeekday:
        case EventRule::DayForm::OrdinalWeekday:
            break;
    }
    // The first day of the month that falls on the named weekday.
    const int firstDow = DayOfWeek(EncodeDate(year, month, 1));
    // Days from the 1st to the named weekday, kept within 0-6 by the double modulo because the
    // difference can be negative. Example: the 1st on weekday 3 and named weekday 1 give (1 - 3) %
    // 7 = -2, then +7 and % 7 give 5, so first = 6.
    const int first = 1 + ((rule.namedWeekday - firstDow) % 7 + 7) % 7;
    if (rule.dayForm == EventRule::DayForm::LastWeekday)
        return first + (daysInMonth - first) / 7 * 7;
    // In the same month, firstChar '2' gives 6 + 7 = 13.
    return first + 7 * (rule.firstChar - u'1');
}

Occurrence TestOccurrence(const EventRule& rule, DaySerial date, int timezone,
                          AstronomyCache& astronomy) {
    using Kind = EventRule::Kind;
    Occurrence result;
    // The window test comes first, so every kind, Plain included, stays inside start-stop.
    if (rule.kind == Kind::Skipped || date < rule.start || date > rule.stop) return result;
    if (rule.kind == Kind::Plain) {
        result.occurs = true;
        result.count = 1;
        return result;
    }
    if (!ruleDate(date)) return result;

    // Offsets move every occurrence: the rule is tested on the base date,
    // and periods are counted from the start date moved the same way.
    const long long base64 = static_cast<long long>(date) - rule.offset;
    const long long anchor64 = static_cast<long long>(rule.start) - rule.offset;
    // Week and Day rules ignore the offset and test the date itself; for them base and anchor are
    // computed but not used.
    const bool usesOffset = rule.kind != Kind::Week && rule.kind != Kind::Day;
    // Checked in long long before the casts below, so a huge offset cannot wrap DaySerial.
    if (usesOffset && (!ruleDate(base64) || !ruleDate(anchor64))) return result;
    const DaySerial base = static_cast<DaySerial>(base64);
    const DaySerial anchorDate = static_cast<DaySerial>(anchor64);

    switch (rule.kind) {
        case Kind::Year: {
            const YMD b = DecodeDate(base);
            if (b.month != rule.month || !passesDayTest(rule, b, DayOfWeek(base))) return result;
            const YMD a = DecodeDate(anchorDate);
            const int ruleDay = RuleDayInMonth(rule, a.year, rule.month);
            // before: the anchor year's occurrence falls before the start, so the first counted
            // year is the next one. Example: start 2020-06-15, rule March 1, base 2021-03-01: 2021
            // - 2020 - 1 = 0, count 1.
            const bool before = rule.month < a.month || (rule.month == a.month && ruleDay < a.day);
            return counted(b.year - a.year - (before ? 1 : 0), rule.every, result);
        }
        case Kind::Month: {
            const YMD b = DecodeDate(base);
            if (!passesDayTest(rule, b, DayOfWeek(base))) return result;
            const YMD a = DecodeDate(anchorDate);
            const bool before = RuleDayInMonth(rule, a.year, a.month) < a.day;
            // Whole months from anchor to base, one fewer when the anchor month's rule day comes
            // before the anchor day.
            return counted((b.year - a.year) * 12 + b.month - a.month - (before ? 1 : 0),
                           rule.every, result);
        }
        case Kind::Week: {
            const int dow = DayOfWeek(date);
            if (!(rule.weekdayMask & (1 << (dow - 1)))) return result;
            // first is the first date on or after the start with this weekday, so each selected
            // weekday counts its own weeks: Monday and Wednesday of one week get the same count.
            const DaySerial first = rule.start + ((dow - DayOfWeek(rule.start)) % 7 + 7) % 7;
            return counted((date - first) / 7, rule.every, result);
        }
        case Kind::Day:
            // Example: Every 3 gives day 6 after the start count 3, and day 7 no occurrence.
            return counted(date - rule.start, rule.every, result);
        case Kind::Easter: {
            const int year = DecodeDate(base).year;
            if (astronomy.easterDate(year) != base) return result;
            const int anchorYear = DecodeDate(anchorDate).year;
            const bool before = astronomy.easterDate(anchorYear) < anchorDate;
            return counted(year - anchorYear - (before ? 1 : 0), rule.every, result);
        }
        case Kind::Season: {
            const int year = DecodeDate(base).year;
            const double moment = astronomy.seasonMoment(year, rule.astro, timezone);
            DaySerial day = 0;
            if (!MomentDate(moment, day) || day != base) return result;
            // The moment is set before the anchor lookup and the Every test, so it is reported
            // even when the date does not occur.
            result.hasMoment = true;
            result.moment = moment;
            const int anchorYear = DecodeDate(anchorDate).year;
            DaySerial anchorSeason = 0;
            if (!MomentDate(astronomy.seasonMoment(anchorYear, rule.astro, timezone), anchorSeason))
                return result;
            const bool before = anchorSeason < anchorDate;
            return counted(year - anchorYear - (before ? 1 : 0), rule.every, result);
        }
        case Kind::MoonPhase: {
            // The lunation the date selects can hold the phase of the day
            // before or after; then the neighbouring lunation holds this
            // day's phase, so each phase shows on its own day exactly once.
            const int lunation = LunationOf(base);
            for (const int step : {0, -1, 1}) {
                const double moment =
                    astronomy.moonPhaseMomentIn(rule.astro, lunation + step, base, timezone);
                DaySerial day = 0;
                if (MomentDate(moment, day) && day == base) {
                    result.hasMoment = true;
                    result.moment = moment;
                    break;
                }
            }
            if (!result.hasMoment) return result;
            DaySerial anchorPhase = 0;
            if (!MomentDate(astronomy.moonPhaseMoment(rule.astro, anchorDate, timezone),
                            anchorPhase))
                return result;
            // Lunations between the anchor's phase day and base, rounded to a whole number because
            // single lunations differ from the mean length.
            const int lunations =
                RoundHalfEven((static_cast<double>(base) - anchorPhase) / kMeanLunation);
            const bool before = anchorPhase < anchorDate;
            return counted(lunations - (before ? 1 : 0), rule.every, result);
        }
        case Kind::Skipped:
        case Kind::Plain:
            break;
    }
    return result;
}

}  // namespace dw
