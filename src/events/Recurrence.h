#pragma once

#include <QString>
#include <compare>
#include <functional>
#include <vector>

#include "core/Dates.h"

struct icalrecurrencetype;

namespace dw {

// Recurrence rules of iCalendar files (RRULE, RFC 5545) and their instances.
//
// A rule is evaluated on the wall clock of its start: the instances are days
// and times of the start's own time zone (or of no zone at all), and the
// caller turns them into instants. Each period of the rule (a year, month,
// week, day, hour, minute or second, every INTERVAL-th one from the start's)
// gives the days its BY parts allow, times the times they allow, in order;
// BYSETPOS then picks among them. The start always counts as the first
// instance, whether the rule gives it or not.

// A day and the seconds after its midnight (0-86399).
struct RecurrenceTime {
    DaySerial date = 0;
    int seconds = 0;
    auto operator<=>(const RecurrenceTime&) const = default;
};

struct RecurrenceRule {
    enum class Frequency { Secondly, Minutely, Hourly, Daily, Weekly, Monthly, Yearly };
    // A BYDAY value: weekday 1 = Sunday ... 7 = Saturday; `ordinal` 0 for
    // every such weekday, n for the n-th of the month or year, -n for the
    // n-th from its end.
    struct Weekday {
        int weekday = 1;
        int ordinal = 0;
        bool operator==(const Weekday&) const = default;
    };

    Frequency frequency = Frequency::Daily;
    int interval = 1;
    long long count = 0;  // 0: no COUNT
    bool hasUntil = false;
    RecurrenceTime until;  // the last moment an instance may start (inclusive)
    std::vector<int> bySecond, byMinute, byHour, byMonthDay, byYearDay, byWeekNo, byMonth, bySetPos;
    std::vector<Weekday> byDay;
    int weekStart = 2;  // WKST, 1 = Sunday ... 7 = Saturday; Monday unless named
};

// The rule libical read from an RRULE, without its UNTIL (a time of the
// rule's own zone, which the caller works out). `problem` says why the rule
// cannot be taken at all (no frequency, another calendar scale).
RecurrenceRule RecurrenceRuleFromLibical(const icalrecurrencetype& r, QString& problem);

// Why a rule cannot be evaluated (a BY part its frequency does not take, a
// value out of its range, an hourly or finer rule for a start without a
// time), or empty when it can. `dateOnly`: the start is a date without a
// time, so BYHOUR, BYMINUTE and BYSECOND are ignored.
QString RecurrenceRuleProblem(const RecurrenceRule& rule, bool dateOnly);

// What an expansion may spend: every period looked at and every candidate
// instance counts as a step, across all the expansions that share it.
struct RecurrenceBudget {
    long long steps = 0;
    long long maxSteps = 0;
    bool spent() const { return steps > maxSteps; }
};

enum class RecurrenceStatus {
    Done,     // every instance up to `to` was given
    Stopped,  // `emit` returned false
    Budget    // the budget ran out first
};

// Calls `emit` with every instance of `rule` starting at `start` whose date
// lies from `from` to `to`, in order, beginning with `start` itself when it
// lies there. COUNT and UNTIL are counted from `start`; the rule must have
// no problem (RecurrenceRuleProblem). Dates after 9999-12-31 end the rule.
RecurrenceStatus ExpandRecurrence(const RecurrenceRule& rule, RecurrenceTime start, bool dateOnly,
                                  DaySerial from, DaySerial to, RecurrenceBudget& budget,
                                  const std::function<bool(RecurrenceTime)>& emit);

}  // namespace dw
