/*
 * Keeps the page date between 1600 and 3999 and on a real day of its month. Every change, whether
 * from a list choice, setDate, a spin step or a DateSet item, passes through apply, which clamps
 * year, then month, then day, stores the date and calls changed if it is set. The constructor
 * clamps the same way but stores the date directly. ApplyDateSet turns an item's Year, Month and
 * Day parameters into chooseYear, chooseMonth and chooseDay calls, in that order.
 */
#include "document/DateControls.h"

#include <algorithm>

#include "core/Values.h"
#include "document/Document.h"
#include "document/ItemParameters.h"

namespace dw {

DateControls::DateControls(DaySerial today) {
    const YMD ymd = DecodeDate(today);
    // A today outside the range is held at its ends, and its day is lowered to that month's
    // length: 29 February 4000 becomes 28 February 3999.
    const int year = std::clamp(ymd.year, kFirstYear, kLastYear);
    current_ = CurrentDate::fromSerial(
        EncodeDate(year, ymd.month, std::min(ymd.day, DaysInMonth(ymd.month, year))));
}

void DateControls::apply(int year, int month, int day) {
    year = std::clamp(year, kFirstYear, kLastYear);
    month = std::clamp(month, 1, 12);
    // The month is clamped before the day because the day's upper bound comes from the clamped
    // month and year; day 31 with month 14 in 2025 gives 31 December 2025.
    day = std::clamp(day, 1, DaysInMonth(month, year));
    current_ = CurrentDate::fromSerial(EncodeDate(year, month, day));
    // This fires on every apply, even when clamping leaves the date as it was.
    if (changed) changed();
}

void DateControls::chooseYear(int index) {
    // The month rule keeps the month and the day index, lowered to the last
    // day of a shorter month (29 February 2024 becomes 28 February 2025).
    apply(kFirstYear + std::clamp(index, 0, kYearCount - 1), current_.month, current_.day);
}

void DateControls::chooseMonth(int index) {
    // The day carries over and apply lowers it: index 1 chosen on 31 March gives the last day of
    // February.
    apply(current_.year, std::clamp(index, 0, 11) + 1, current_.day);
}

void DateControls::chooseDay(int index) {
    // dayCount reads the current month, so the index is held inside the current day list before
    // apply checks it again.
    apply(current_.year, current_.month, std::clamp(index, 0, dayCount() - 1) + 1);
}

void DateControls::setDate(int year, int month, int day) {
    apply(year, month, day);
}

void DateControls::nextDay() {
    // Without this stop, the next serial decodes to 1 January 4000, which apply would clamp back
    // to 1 January 3999.
    if (current_.year == kLastYear && current_.month == 12 && current_.day == 31) return;
    // Serial arithmetic lets the date codec do the month and year rollovers.
    const YMD next = DecodeDate(current_.date + 1);
    apply(next.year, next.month, next.day);
}

void DateControls::previousDay() {
    // The mirror case: 31 December 1599 would clamp forward to 31 December 1600.
    if (current_.year == kFirstYear && current_.month == 1 && current_.day == 1) return;
    const YMD prev = DecodeDate(current_.date - 1);
    apply(prev.year, prev.month, prev.day);
}

void DateControls::nextMonth() {
    if (current_.month == 12) {
        if (current_.year == kLastYear) return;
        // The day is kept and lowered by apply where needed, so 31 December steps to 31 January.
        apply(current_.year + 1, 1, current_.day);
    } else {
        apply(current_.year, current_.month + 1, current_.day);
    }
}

void DateControls::previousMonth() {
    if (current_.month == 1) {
        if (current_.year == kFirstYear) return;
        apply(current_.year - 1, 12, current_.day);
    } else {
        apply(current_.year, current_.month - 1, current_.day);
    }
}

void DateControls::nextYear() {
    if (current_.year < kLastYear) apply(current_.year + 1, current_.month, current_.day);
}

void DateControls::previousYear() {
    if (current_.year > kFirstYear) apply(current_.year - 1, current_.month, current_.day);
}

void ApplyDateSet(const DocNode& item, DateControls& controls, DaySerial today) {
    const YMD now = DecodeDate(today);
    // "No change" answers the part the controls hold when the call is built. Text that is not a
    // whole number falls back to today's part, not the current part.
    auto part = [&](QStringView name, int todayPart, int current) {
        const QString value = ItemParameterValue(item, name);
        if (value == QLatin1String("No change")) return current;
        if (value == QLatin1String("PC clock")) return todayPart;
        std::int32_t number = 0;
        // A number out of range is held by the choose methods: Year 5000 gives index 3400, which
        // chooseYear clamps to 3999.
        return TryTextToInt(value, number) ? static_cast<int>(number) : todayPart;
    };
    // Each part goes through its list in turn, so the month's change refills
    // the days and the day is chosen from the refilled list.
    controls.chooseYear(part(u"Year", now.year, controls.current().year) -
                        DateControls::kFirstYear);
    // current() is read after chooseYear has run. With 31 January current, Month 2 and Day "No
    // change", chooseMonth lowers the day to 28 in a common year, and Day then reads 28.
    controls.chooseMonth(part(u"Month", now.month, controls.current().month) - 1);
    controls.chooseDay(part(u"Day", now.day, controls.current().day) - 1);
}

}  // namespace dw
