/*
 * Expands an iCalendar recurrence rule into its instances with the program's own date arithmetic;
 * libical only supplies the parsed rule. RecurrenceRuleFromLibical copies libical's fields,
 * RecurrenceRuleProblem rejects values and combinations the expander does not take, and
 * ExpandRecurrence runs one Expander. The Expander fills the parts the rule leaves out from the
 * start, then walks periods in order. For each period it collects the days that pass the BY parts,
 * crosses them with the times, applies BYSETPOS and hands instances to the callback. COUNT, UNTIL,
 * the end date, the step budget or the callback stop it.
 */
#include "events/Recurrence.h"

#include <libical/ical.h>

#include <QCoreApplication>
#include <algorithm>
#include <numeric>

namespace dw {
namespace {

using Frequency = RecurrenceRule::Frequency;

// run clips its end date here, so no instance is made after the last day of year 9999.
const DaySerial kLastDate = EncodeDate(9999, 12, 31);

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

void SortUnique(std::vector<int>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

// Rounds toward negative infinity, unlike /. Example: FloorDiv(-7, 2) has q = -3 and remainder -1
// with mixed signs, so it returns -4; period indices before day 0 then still map to their own day.
long long FloorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Example: CeilDiv(7, 2) = -FloorDiv(-7, 2) = 4.
long long CeilDiv(long long a, long long b) {
    return -FloorDiv(-a, b);
}

// The first day of week 1 of `year`, for weeks beginning on `weekStart`:
// week 1 is the first week with at least four of its days in the year.
DaySerial WeekOneBegins(int year, int weekStart) {
    const DaySerial january1 = EncodeDate(year, 1, 1);
    // offset is the days from January 1 to the first weekStart on or after it (0-6). The week
    // holding January 1 then has `offset` days in the year. Example: offset 5 makes week 1 begin
    // two days before January 1, and offset 3 makes it begin on January 4.
    const int offset = (weekStart - DayOfWeek(january1) + 7) % 7;
    return offset >= 4 ? january1 + offset - 7 : january1 + offset;
}

// zeroAllowed is false for the parts where 0 names no position: month days, year days, weeks,
// months and set positions.
bool InRange(const std::vector<int>& values, int low, int high, bool zeroAllowed) {
    for (int v : values)
        if (v < low || v > high || (v == 0 && !zeroAllowed)) return false;
    return true;
}

// One day as the BY parts look at it.
struct Day {
    DaySerial date;
    // weekday uses DayOfWeek's numbering; monthDays and yearDays are the lengths that negative
    // positions count back from.
    int year, month, day, weekday, yearDay, monthDays, yearDays;
};

Day DayOf(DaySerial date) {
    const YMD ymd = DecodeDate(date);
    return {date,
            ymd.year,
            ymd.month,
            ymd.day,
            DayOfWeek(date),
            DayOfYear(date),
            DaysInMonth(ymd.month, ymd.year),
            IsLeapYear(ymd.year) ? 366 : 365};
}

// Holds a copy of the rule with its defaults filled in, plus the state of one run;
// ExpandRecurrence makes one per expansion and runs it once.
class Expander {
  public:
    Expander(const RecurrenceRule& rule, RecurrenceTime start, bool dateOnly)
        : r_(rule), start_(start) {
        const YMD ymd = DecodeDate(start.date);
        startYear_ = ymd.year;
        startMonth_ = ymd.month;
        // A date-only start has no time of day, so any BYHOUR, BYMINUTE and BYSECOND are dropped
        // and the start's seconds fill them below.
        if (dateOnly) {
            r_.byHour.clear();
            r_.byMinute.clear();
            r_.bySecond.clear();
        }
        const int hour = start.seconds / 3600, minute = start.seconds / 60 % 60,
                  second = start.seconds % 60;
        // The tests below rely on frequencies ordered from secondly up to yearly: f >= Daily means
        // daily or coarser.
        const Frequency f = r_.frequency;
        // The parts the rule leaves out come from the start.
        if (f >= Frequency::Daily && r_.byHour.empty()) r_.byHour = {hour};
        if (f >= Frequency::Hourly && r_.byMinute.empty()) r_.byMinute = {minute};
        if (f >= Frequency::Minutely && r_.bySecond.empty()) r_.bySecond = {second};
        const bool dayParts = !r_.byWeekNo.empty() || !r_.byYearDay.empty() ||
                              !r_.byMonthDay.empty() || !r_.byDay.empty();
        // Yearly with no day part: the occurrences fall on the start's day of the month, in the
        // BYMONTH months when given, else in the start's month.
        if (f == Frequency::Yearly && !dayParts) {
            if (r_.byMonth.empty()) r_.byMonth = {ymd.month};
            r_.byMonthDay = {ymd.day};
        }
        // Monthly with neither BYMONTHDAY nor BYDAY falls on the start's day; a month without that
        // day (the 31st in April) passes no day and is skipped.
        if (f == Frequency::Monthly && r_.byMonthDay.empty() && r_.byDay.empty())
            r_.byMonthDay = {ymd.day};
        // Weekly without BYDAY repeats on the start's weekday, where ordinal 0 means each such
        // weekday.
        if (f == Frequency::Weekly && r_.byDay.empty()) r_.byDay = {{DayOfWeek(start.date), 0}};
        // Sorted lists keep times_ and the months ascending, so each period's candidates come in
        // time order for BYSETPOS and for the UNTIL and end tests in visit.
        for (auto* list : {&r_.bySecond, &r_.byMinute, &r_.byHour, &r_.byMonthDay, &r_.byYearDay,
                           &r_.byWeekNo, &r_.byMonth})
            SortUnique(*list);
        // A leap second names no time of a day.
        r_.bySecond.erase(std::remove(r_.bySecond.begin(), r_.bySecond.end(), 60),
                          r_.bySecond.end());
        // BYDAY ordinals count within the month for monthly rules and for yearly rules with
        // BYMONTH, otherwise within the year: 1MO is then the first Monday of the month or of the
        // year.
        ordinalsInMonth_ =
            f == Frequency::Monthly || (f == Frequency::Yearly && !r_.byMonth.empty());

        // The times of day (daily and longer) or within the period.
        if (f >= Frequency::Daily) {
            // Nested in hour, minute, second order over sorted lists, so the seconds come out
            // ascending: BYHOUR=9,17 with BYMINUTE=0,30 and second 0 give 32400, 34200, 61200,
            // 63000.
            for (int h : r_.byHour)
                for (int m : r_.byMinute)
                    for (int s : r_.bySecond) times_.push_back(h * 3600 + m * 60 + s);
        } else if (f == Frequency::Hourly) {
            // Hourly: offsets within the hour, added to each period's start in run.
            for (int m : r_.byMinute)
                for (int s : r_.bySecond) times_.push_back(m * 60 + s);
        } else if (f == Frequency::Minutely) {
            times_ = r_.bySecond;
        } else {
            // Secondly: each period is a single instant.
            times_ = {0};
        }
        // The first day of the week holding the start, for weeks beginning on weekStart.
        weekBegins_ = start.date - (DayOfWeek(start.date) - r_.weekStart + 7) % 7;
        unit_ = f == Frequency::Hourly ? 3600 : f == Frequency::Minutely ? 60 : 1;
        // Periods of unit_ since day 0 up to the start; for daily and coarser rules unit_ is 1 and
        // this value is not used.
        startUnit_ = static_cast<long long>(start.date) * (86400 / unit_) + start.seconds / unit_;
        if (f < Frequency::Daily) allowTimes();
    }

    RecurrenceStatus run(DaySerial from, DaySerial to, RecurrenceBudget& budget,
                         const std::function<bool(RecurrenceTime)>& emit) {
        // The run's bounds, callback and budget are kept in members so that visit can reach them.
        end_ = std::min(to, kLastDate);
        from_ = from;
        emit_ = &emit;
        budget_ = &budget;
        // The start is always instance 1, whether or not it matches the BY parts, and it counts
        // toward COUNT even when it lies before `from`.
        counted_ = 1;
        if (start_.date >= from && start_.date <= end_ && !emit(start_))
            return RecurrenceStatus::Stopped;
        // times_ can be empty, for instance when BYSECOND held only 60.
        if (r_.count == 1 || times_.empty()) return RecurrenceStatus::Done;
        std::vector<int> periodTimes;
        // The loop has no bound of its own: it ends through the end date, the budget, COUNT, UNTIL
        // or the callback.
        for (long long k = firstPeriod(from);; ++k) {
            if (++budget.steps > budget.maxSteps) return RecurrenceStatus::Budget;
            // Without a reachable time of day a sub-daily rule has no instance at all.
            if (r_.frequency < Frequency::Daily && allowed_.empty()) return RecurrenceStatus::Done;
            days_.clear();
            const std::vector<int>* times = &times_;
            switch (r_.frequency) {
                case Frequency::Yearly: {
                    const long long year = startYear_ + k * r_.interval;
                    // Periods come in order, so the first one that begins after end_ ends the run.
                    if (year > 9999 || EncodeDate(static_cast<int>(year), 1, 1) > end_)
                        return RecurrenceStatus::Done;
                    yearDays(static_cast<int>(year));
                    break;
                }
                case Frequency::Monthly: {
                    // Months are numbered from year 0 so that steps cross years. Example: start
                    // 2023-11 with INTERVAL=3 and k = 1 gives index 24286 + 3 = 24289, which is
                    // year 2024, month 2.
                    const long long index = startYear_ * 12LL + startMonth_ - 1 + k * r_.interval;
                    const long long year = index / 12;
                    const int month = static_cast<int>(index % 12) + 1;
                    if (year > 9999 || EncodeDate(static_cast<int>(year), month, 1) > end_)
                        return RecurrenceStatus::Done;
                    // BYMONTH only filters monthly periods; it adds no months.
                    if (r_.byMonth.empty() || Contains(r_.byMonth, month))
                        monthDays(static_cast<int>(year), month);
                    break;
                }
                case Frequency::Weekly: {
                    const long long first = weekBegins_ + 7LL * r_.interval * k;
                    if (first > end_) return RecurrenceStatus::Done;
                    // Days past kLastDate are left out of the last week.
                    for (DaySerial d = static_cast<DaySerial>(first); d < first + 7; ++d)
                        if (d <= kLastDate) addIfPasses(DayOf(d));
                    break;
                }
                case Frequency::Daily: {
                    const long long date = start_.date + static_cast<long long>(r_.interval) * k;
                    if (date > end_) return RecurrenceStatus::Done;
                    addIfPasses(DayOf(static_cast<DaySerial>(date)));
                    break;
                }
                default: {
                    // Hourly and finer: the period's day and its time of day.
                    const long long perDay = 86400 / unit_;
                    const long long index = startUnit_ + k * r_.interval;
                    const long long date = FloorDiv(index, perDay);
                    if (date > end_) return RecurrenceStatus::Done;
                    // A day the rule leaves out is skipped whole, and within
                    // a day the rule goes on to the next period whose time
                    // BYHOUR, BYMINUTE and BYSECOND allow.
                    long long next = (date + 1) * perDay;
                    if (passes(DayOf(static_cast<DaySerial>(date)))) {
                        const long long within = index - date * perDay;
                        auto it = std::lower_bound(allowed_.begin(), allowed_.end(), within);
                        for (; it != allowed_.end(); ++it) {
                            if (++budget.steps > budget.maxSteps) return RecurrenceStatus::Budget;
                            // A time is taken only when the step from the start lands on it
                            // exactly on this day; each time tried costs a step.
                            if ((date * perDay + *it - startUnit_) % r_.interval == 0) break;
                        }
                        // When no reachable time is left in the day, the search goes on at the
                        // next midnight.
                        next = it == allowed_.end() ? next : date * perDay + *it;
                    }
                    if (next != index) {
                        // k jumps so that the loop's ++k lands on the first period at or after
                        // next. Example: FREQ=HOURLY, BYHOUR=9, start at midnight of day D: k = 0
                        // gives index 24D and next = 24D + 9, so k becomes 8, then 9, whose index
                        // equals next.
                        k = std::max(k, CeilDiv(next - startUnit_, r_.interval) - 1);
                        continue;
                    }
                    // Seconds of the period's start within its day; the offsets in times_ are
                    // added to it.
                    const int seconds = static_cast<int>((index - date * perDay) * unit_);
                    days_.push_back(static_cast<DaySerial>(date));
                    periodTimes.clear();
                    for (int t : times_) periodTimes.push_back(seconds + t);
                    times = &periodTimes;
                    break;
                }
            }
            const RecurrenceStatus status = visitPeriod(*times);
            // finished_, set by visit, ends the run after the period that reached COUNT, UNTIL or
            // the end date.
            if (status != RecurrenceStatus::Done || finished_) return status;
        }
    }

  private:
    // Hourly and finer: the times of day, in periods since midnight, that
    // BYHOUR, BYMINUTE and BYSECOND allow and the rule's step can reach on
    // some day (a period's time of day moves by the step's remainder of a
    // day from one day to the next: by multiples of their common divisor).
    void allowTimes() {
        const Frequency f = r_.frequency;
        const long long perDay = 86400 / unit_;
        // Example: HOURLY with INTERVAL=6 from 03:00 gives gcd(6, 24) = 6, so only hours 3, 9, 15
        // and 21 are kept; INTERVAL=5 has gcd 1 and reaches each hour over several days.
        const long long divisor = std::gcd(static_cast<long long>(r_.interval), perDay);
        for (long long t = 0; t < perDay; ++t) {
            const long long second = t * unit_;
            if (!r_.byHour.empty() && !Contains(r_.byHour, static_cast<int>(second / 3600)))
                continue;
            // BYMINUTE filters here only for minutely and secondly rules, because an hourly rule
            // carries its minutes in times_; BYSECOND likewise only for secondly rules.
            if (f <= Frequency::Minutely && !r_.byMinute.empty() &&
                !Contains(r_.byMinute, static_cast<int>(second / 60 % 60)))
                continue;
            if (f == Frequency::Secondly && !r_.bySecond.empty() &&
                !Contains(r_.bySecond, static_cast<int>(second % 60)))
                continue;
            if (((t - startUnit_) % divisor + divisor) % divisor != 0) continue;
            // t rises, so allowed_ stays sorted for the lower_bound in run.
            allowed_.push_back(t);
        }
    }

    // The first period that can hold an instance on or after `from`: the
    // first, when COUNT needs every instance from the start counted.
    long long firstPeriod(DaySerial from) const {
        // COUNT needs every instance from the start counted; without COUNT the walk can skip
        // ahead.
        if (r_.count > 0 || from <= start_.date) return 0;
        long long k = 0;
        switch (r_.frequency) {
            case Frequency::Yearly:
                k = (DecodeDate(from).year - startYear_) / r_.interval;
                break;
            case Frequency::Monthly: {
                const YMD f = DecodeDate(from);
                k = ((f.year - startYear_) * 12LL + f.month - startMonth_) / r_.interval;
                break;
            }
            case Frequency::Weekly:
                k = (from - weekBegins_) / (7LL * r_.interval);
                break;
            case Frequency::Daily:
                k = (from - start_.date) / r_.interval;
                break;
            default:
                k = (static_cast<long long>(from) * (86400 / unit_) - startUnit_) / r_.interval;
                break;
        }
        // Starts one period further back as a margin; visit drops instances dated before `from`,
        // so the extra period costs only steps.
        return std::max(0LL, k - 1);
    }

    // The candidates of one period: its days times its times, in order,
    // all of them or those BYSETPOS picks.
    RecurrenceStatus visitPeriod(const std::vector<int>& times) {
        // Candidate i is day i / times.size() at time i % times.size(), so the days go in order,
        // each with all its times.
        const long long total = static_cast<long long>(days_.size()) * times.size();
        if (total == 0) return RecurrenceStatus::Done;
        const auto at = [&](long long i) {
            return RecurrenceTime{days_[static_cast<size_t>(i / times.size())],
                                  times[static_cast<size_t>(i % times.size())]};
        };
        if (r_.bySetPos.empty()) {
            for (long long i = 0; i < total; ++i) {
                const RecurrenceStatus status = visit(at(i));
                if (status != RecurrenceStatus::Done || finished_) return status;
            }
            return RecurrenceStatus::Done;
        }
        picks_.clear();
        for (int p : r_.bySetPos) {
            // Positive positions count from 1 and negative ones from the end: with 10 candidates,
            // -1 picks index 9 and 11 is dropped.
            const long long i = p > 0 ? p - 1 : total + p;
            if (i >= 0 && i < total) picks_.push_back(i);
        }
        // Sorting keeps instances in time order, and deduplicating keeps a position named twice to
        // one instance.
        std::sort(picks_.begin(), picks_.end());
        picks_.erase(std::unique(picks_.begin(), picks_.end()), picks_.end());
        for (long long i : picks_) {
            const RecurrenceStatus status = visit(at(i));
            if (status != RecurrenceStatus::Done || finished_) return status;
        }
        return RecurrenceStatus::Done;
    }

    RecurrenceStatus visit(RecurrenceTime t) {
        if (++budget_->steps > budget_->maxSteps) return RecurrenceStatus::Budget;
        // Candidates at or before the start are not instances, since the start was already counted
        // as instance 1.
        if (t <= start_) return RecurrenceStatus::Done;
        // Candidates come in time order, so the first one past UNTIL or the end date ends the
        // whole run.
        if ((r_.hasUntil && t > r_.until) || t.date > end_) {
            finished_ = true;
            return RecurrenceStatus::Done;
        }
        // Instances before from_ still count toward COUNT but are not passed to the callback.
        ++counted_;
        if (t.date >= from_ && !(*emit_)(t)) return RecurrenceStatus::Stopped;
        if (r_.count > 0 && counted_ >= r_.count) finished_ = true;
        return RecurrenceStatus::Done;
    }

    void yearDays(int year) {
        if (!r_.byWeekNo.empty()) {
            // Week one of four years: a day of this year can belong to the previous week-year or
            // to the next, and weekOf needs the start of the week-year after the one it picks.
            weekOne_[0] = WeekOneBegins(year - 1, r_.weekStart);
            weekOne_[1] = WeekOneBegins(year, r_.weekStart);
            weekOne_[2] = WeekOneBegins(year + 1, r_.weekStart);
            weekOne_[3] = WeekOneBegins(year + 2, r_.weekStart);
        }
        if (r_.byMonth.empty()) {
            for (int month = 1; month <= 12; ++month) monthDays(year, month);
        } else {
            for (int month : r_.byMonth) monthDays(year, month);
        }
    }

    void monthDays(int year, int month) {
        const DaySerial first = EncodeDate(year, month, 1);
        const int length = DaysInMonth(month, year);
        const int firstWeekday = DayOfWeek(first);
        const int yearDays = IsLeapYear(year) ? 366 : 365;
        const int firstYearDay = DayOfYear(first);
        for (int d = 1; d <= length; ++d) {
            const DaySerial date = first + d - 1;
            // Stops at 9999-12-31, the last date the run builds.
            if (date > kLastDate) return;
            // The weekday runs on from the 1st's weekday and wraps within 1-7: with the 1st on
            // weekday 7, day 2 gives (7 + 2 - 2) % 7 + 1 = 1.
            addIfPasses(Day{date, year, month, d, (firstWeekday + d - 2) % 7 + 1,
                            firstYearDay + d - 1, length, yearDays});
        }
    }

    void addIfPasses(const Day& day) {
        if (passes(day)) days_.push_back(day.date);
    }

    // The week number of `day` and the number of weeks of its week's year.
    void weekOf(const Day& day, int& week, int& weeks) const {
        // i picks the week-year that holds the day; weeks is the distance to the next week one, 52
        // or 53.
        int i = day.date < weekOne_[1] ? 0 : day.date < weekOne_[2] ? 1 : 2;
        week = (day.date - weekOne_[i]) / 7 + 1;
        weeks = (weekOne_[i + 1] - weekOne_[i]) / 7;
    }

    bool passes(const Day& day) const {
        if (!r_.byMonth.empty() && !Contains(r_.byMonth, day.month)) return false;
        if (!r_.byWeekNo.empty()) {
            int week = 0, weeks = 0;
            weekOf(day, week, weeks);
            // Negative week numbers count from the end: week 53 of 53 also matches -1 (53 - 53 -
            // 1).
            if (!Contains(r_.byWeekNo, week) && !Contains(r_.byWeekNo, week - weeks - 1))
                return false;
        }
        if (!r_.byYearDay.empty() && !Contains(r_.byYearDay, day.yearDay) &&
            !Contains(r_.byYearDay, day.yearDay - day.yearDays - 1))
            return false;
        // Example: April 30 matches both 30 and -1 (30 - 30 - 1).
        if (!r_.byMonthDay.empty() && !Contains(r_.byMonthDay, day.day) &&
            !Contains(r_.byMonthDay, day.day - day.monthDays - 1))
            return false;
        if (!r_.byDay.empty()) {
            const int position = ordinalsInMonth_ ? day.day : day.yearDay;
            const int length = ordinalsInMonth_ ? day.monthDays : day.yearDays;
            bool any = false;
            for (const RecurrenceRule::Weekday& w : r_.byDay) {
                if (w.weekday != day.weekday) continue;
                // Ordinals count from the front and from the back: day 29 of a 31-day month is the
                // 5th (28 / 7 + 1) and the -1st (-(2 / 7 + 1)).
                if (w.ordinal == 0 || w.ordinal == (position - 1) / 7 + 1 ||
                    w.ordinal == -((length - position) / 7 + 1)) {
                    any = true;
                    break;
                }
            }
            if (!any) return false;
        }
        return true;
    }

    // The rule with the start's defaults filled in; the caller's rule is not changed.
    RecurrenceRule r_;
    RecurrenceTime start_;
    int startYear_ = 0, startMonth_ = 0;
    bool ordinalsInMonth_ = false;
    // Ascending seconds of the day for daily and coarser rules, offsets within the period for
    // finer ones.
    std::vector<int> times_;
    DaySerial weekBegins_ = 0;
    long long unit_ = 1, startUnit_ = 0;
    DaySerial weekOne_[4] = {};
    // Sub-daily only: the units of the day that the BY parts allow and the step can reach,
    // ascending.
    std::vector<long long> allowed_;

    // From here on, the state of the current run, set by run.
    DaySerial from_ = 0, end_ = 0;
    const std::function<bool(RecurrenceTime)>* emit_ = nullptr;
    RecurrenceBudget* budget_ = nullptr;
    long long counted_ = 0;
    bool finished_ = false;
    std::vector<DaySerial> days_;
    std::vector<long long> picks_;
};

}  // namespace

// Returns the first problem found as a translated message, or an empty string when the expander
// can take the rule; ranges are checked first, then parts the frequency does not allow.
QString RecurrenceRuleProblem(const RecurrenceRule& rule, bool dateOnly) {
    using F = Frequency;
    const F f = rule.frequency;
    //: The words in capitals name parts of an iCalendar recurrence rule: keep them unchanged.
    if (rule.interval < 1) return QCoreApplication::translate("Events", "INTERVAL is less than 1");
    if (rule.count < 0) return QCoreApplication::translate("Events", "COUNT is less than 0");
    if (rule.weekStart < 1 || rule.weekStart > 7)
        return QCoreApplication::translate("Events", "WKST names no weekday");
    // BYSECOND may be 60; the Expander drops that value.
    if (!InRange(rule.bySecond, 0, 60, true))
        return QCoreApplication::translate("Events", "BYSECOND is out of range");
    if (!InRange(rule.byMinute, 0, 59, true))
        return QCoreApplication::translate("Events", "BYMINUTE is out of range");
    if (!InRange(rule.byHour, 0, 23, true))
        return QCoreApplication::translate("Events", "BYHOUR is out of range");
    if (!InRange(rule.byMonthDay, -31, 31, false))
        return QCoreApplication::translate("Events", "BYMONTHDAY is out of range");
    if (!InRange(rule.byYearDay, -366, 366, false))
        return QCoreApplication::translate("Events", "BYYEARDAY is out of range");
    if (!InRange(rule.byWeekNo, -53, 53, false))
        return QCoreApplication::translate("Events", "BYWEEKNO is out of range");
    if (!InRange(rule.byMonth, 1, 12, false))
        return QCoreApplication::translate("Events", "BYMONTH is out of range");
    if (!InRange(rule.bySetPos, -366, 366, false))
        return QCoreApplication::translate("Events", "BYSETPOS is out of range");
    bool ordinals = false;
    for (const RecurrenceRule::Weekday& w : rule.byDay) {
        if (w.weekday < 1 || w.weekday > 7 || w.ordinal < -53 || w.ordinal > 53)
            return QCoreApplication::translate("Events", "BYDAY is out of range");
        if (w.ordinal != 0) ordinals = true;
    }
    if (!rule.byWeekNo.empty() && f != F::Yearly)
        return QCoreApplication::translate("Events", "BYWEEKNO belongs to yearly rules only");
    if (!rule.byYearDay.empty() && (f == F::Daily || f == F::Weekly || f == F::Monthly))
        return QCoreApplication::translate(
            "Events", "BYYEARDAY does not go with a daily, weekly or monthly rule");
    if (!rule.byMonthDay.empty() && f == F::Weekly)
        return QCoreApplication::translate("Events", "BYMONTHDAY does not go with a weekly rule");
    if (ordinals && f != F::Monthly && f != F::Yearly)
        return QCoreApplication::translate(
            "Events", "a numbered BYDAY belongs to monthly and yearly rules only");
    if (ordinals && !rule.byWeekNo.empty())
        return QCoreApplication::translate("Events", "a numbered BYDAY does not go with BYWEEKNO");
    // A date-only start has no time of day from which sub-daily periods could step.
    if (dateOnly && f < F::Daily)
        return QCoreApplication::translate(
            "Events", "an hourly or finer rule needs a start with a time of day");
    return {};
}

namespace {

template <size_t N>
std::vector<int> Values(const short (&values)[N]) {
    std::vector<int> list;
    // libical ends a shorter list with ICAL_RECURRENCE_ARRAY_MAX; a full array has no end marker,
    // so N bounds the loop.
    for (size_t i = 0; i < N && values[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        list.push_back(values[i]);
    return list;
}

}  // namespace

// On failure `problem` is set and the partly filled rule is returned, so the caller has to check
// problem. Values are copied without range checks; RecurrenceRuleProblem judges them.
RecurrenceRule RecurrenceRuleFromLibical(const icalrecurrencetype& r, QString& problem) {
    RecurrenceRule rule;
    switch (r.freq) {
        case ICAL_SECONDLY_RECURRENCE:
            rule.frequency = Frequency::Secondly;
            break;
        case ICAL_MINUTELY_RECURRENCE:
            rule.frequency = Frequency::Minutely;
            break;
        case ICAL_HOURLY_RECURRENCE:
            rule.frequency = Frequency::Hourly;
            break;
        case ICAL_DAILY_RECURRENCE:
            rule.frequency = Frequency::Daily;
            break;
        case ICAL_WEEKLY_RECURRENCE:
            rule.frequency = Frequency::Weekly;
            break;
        case ICAL_MONTHLY_RECURRENCE:
            rule.frequency = Frequency::Monthly;
            break;
        case ICAL_YEARLY_RECURRENCE:
            rule.frequency = Frequency::Yearly;
            break;
        default:
            problem = QCoreApplication::translate("Events", "it names no frequency (FREQ)");
            return rule;
    }
    if (r.rscale && *r.rscale) {
        problem = QCoreApplication::translate("Events", "it counts in another calendar (RSCALE)");
        return rule;
    }
    rule.interval = r.interval;
    rule.count = r.count;
    // Without WKST the week begins on weekday 2, libical's number for Monday, the iCalendar
    // default.
    rule.weekStart = r.week_start == ICAL_NO_WEEKDAY ? 2 : static_cast<int>(r.week_start);
    rule.bySecond = Values(r.by_second);
    rule.byMinute = Values(r.by_minute);
    rule.byHour = Values(r.by_hour);
    rule.byMonthDay = Values(r.by_month_day);
    rule.byYearDay = Values(r.by_year_day);
    rule.byWeekNo = Values(r.by_week_no);
    rule.bySetPos = Values(r.by_set_pos);
    for (int month : Values(r.by_month)) {
        // BYMONTH values are libical's encoded months: one flagged as a leap month is refused, and
        // otherwise the plain month number is kept.
        if (icalrecurrencetype_month_is_leap(static_cast<short>(month))) {
            problem = QCoreApplication::translate("Events", "it names a leap month (BYMONTH)");
            return rule;
        }
        rule.byMonth.push_back(icalrecurrencetype_month_month(static_cast<short>(month)));
    }
    // Each BYDAY value encodes a weekday and an ordinal (0 for each such weekday); libical's
    // helpers split them apart.
    for (int day : Values(r.by_day))
        rule.byDay.push_back(
            {static_cast<int>(icalrecurrencetype_day_day_of_week(static_cast<short>(day))),
             icalrecurrencetype_day_position(static_cast<short>(day))});
    return rule;
}

// Builds the expander, which fills the rule's defaults from the start, and runs it once over
// from-to.
RecurrenceStatus ExpandRecurrence(const RecurrenceRule& rule, RecurrenceTime start, bool dateOnly,
                                  DaySerial from, DaySerial to, RecurrenceBudget& budget,
                                  const std::function<bool(RecurrenceTime)>& emit) {
    Expander expander(rule, start, dateOnly);
    return expander.run(from, to, budget, emit);
}

}  // namespace dw
