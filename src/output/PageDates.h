#pragma once

#include <QString>
#include <optional>

#include "core/Dates.h"

namespace dw {

// The unit by which a run of several pages moves the page date on.
enum class DateUnit { Year, Month, Day };

// "year", "month" or "day" (any letter case); nothing for other texts.
std::optional<DateUnit> DateUnitFromName(const QString& name);

// The page date after one page of a multi-page run: `step` times 12 months
// (Year), `step` months (Month) or `step` days (Day) later. Month steps keep
// the day of the month, lowered to the last day of a shorter month; the
// lowered day then stays (31 January, 28 February, 28 March ...). Results
// are held within the years 1 ... 9999.
CurrentDate MovePageDateOn(const CurrentDate& date, DateUnit unit, int step);

// How many of `pages` pages from `first` on have a date up to 9999-12-31:
// a run stops before the page whose date would lie beyond the last date
// there is (instead of drawing that date again). At least 1.
int PagesWithinLastDate(const CurrentDate& first, DateUnit unit, int step, int pages);

}  // namespace dw
