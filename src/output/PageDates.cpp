/*
 * Reads run unit names and moves a page date on by days, months or years. Day steps are clamped to
 * the serial range. It also counts how many pages of a run stay on or before the last date.
 */
#include "output/PageDates.h"

#include <algorithm>
#include <cstdint>

namespace dw {

std::optional<DateUnit> DateUnitFromName(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("year")) return DateUnit::Year;
    if (lower == QLatin1String("month")) return DateUnit::Month;
    if (lower == QLatin1String("day")) return DateUnit::Day;
    return std::nullopt;
}

CurrentDate MovePageDateOn(const CurrentDate& date, DateUnit unit, int step) {
    if (unit == DateUnit::Day) {
        // Widened to 64 bits so that a large step cannot overflow before the clamp; for example,
        // the last serial plus 1 clamps back to kLastDaySerial.
        const std::int64_t serial = std::int64_t{date.date} + step;
        return CurrentDate::fromSerial(static_cast<DaySerial>(
            std::clamp<std::int64_t>(serial, kFirstDaySerial, kLastDaySerial)));
    }
    const std::int64_t months = unit == DateUnit::Year ? std::int64_t{step} * 12 : step;
    const YMD moved = AddMonths(YMD{date.year, date.month, date.day}, months);
    return CurrentDate::fromSerial(EncodeDate(moved.year, moved.month, moved.day));
}

int PagesWithinLastDate(const CurrentDate& first, DateUnit unit, int step, int pages) {
    YMD date{first.year, first.month, first.day};
    std::int64_t serial = first.date;
    for (int page = 1; page < pages; ++page) {
        if (unit == DateUnit::Day) {
            serial += step;
            if (serial > kLastDaySerial) return page;
            continue;
        }
        bool outside = false;
        // Each page moves on from the date already moved, so a day lowered for a short month stays
        // lowered, as in chained MovePageDateOn calls.
        date = AddMonths(date, unit == DateUnit::Year ? std::int64_t{step} * 12 : step, &outside);
        // Pages 0 ... page - 1 fit. For example, with pages 3, if the first move succeeds and the
        // second sets `outside`, the answer is 2.
        if (outside) return page;
    }
    // A `pages` of zero or less still counts as one page.
    return std::max(pages, 1);
}

}  // namespace dw
