#include "PageDates.h"

#include <algorithm>
#include <cstdint>

namespace dw {

namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

}  // namespace

std::optional<DateUnit> DateUnitFromName(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("year")) return DateUnit::Year;
    if (lower == QLatin1String("month")) return DateUnit::Month;
    if (lower == QLatin1String("day")) return DateUnit::Day;
    return std::nullopt;
}

CurrentDate MovePageDateOn(const CurrentDate& date, DateUnit unit, int step) {
    const DaySerial first = EncodeDate(kFirstYear, 1, 1);
    const DaySerial last = EncodeDate(kLastYear, 12, 31);
    if (unit == DateUnit::Day) {
        const std::int64_t serial =
            std::int64_t{EncodeDate(date.year, date.month, date.day)} + step;
        return CurrentDate::fromSerial(
            static_cast<DaySerial>(std::clamp<std::int64_t>(serial, first, last)));
    }
    const std::int64_t months = unit == DateUnit::Year ? std::int64_t{step} * 12 : step;
    const std::int64_t index = std::int64_t{date.year} * 12 + (date.month - 1) + months;
    if (index < std::int64_t{kFirstYear} * 12) return CurrentDate::fromSerial(first);
    if (index > std::int64_t{kLastYear} * 12 + 11) return CurrentDate::fromSerial(last);
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int day = std::min(date.day, DaysInMonth(month, year));
    return CurrentDate::fromSerial(EncodeDate(year, month, day));
}

}  // namespace dw
