#pragma once

#include <QString>
#include <functional>

#include "core/Dates.h"

namespace dw {

class EventCache;

// Lists the occurrences of the cache's current event list for every date
// from `from` to `to`, in date order and, within a date, in the order
// EventsOn gives. Each occurrence is one line (without line end): the date
// "yyyy-mm-dd", a tab, the occurrence number, a tab, the time text, a tab,
// the caption text.
void ListEvents(EventCache& cache, DaySerial from, DaySerial to,
                const std::function<void(const QString& line)>& emit);

}  // namespace dw
