/*
 * Walks each day from `from` to `to`, asks the cache for that day's events, and hands one
 * tab-separated line per event to `emit`.
 */
#include "events/EventListing.h"

#include "events/EventCache.h"
#include "events/EventDisplay.h"

namespace dw {

void ListEvents(EventCache& cache, DaySerial from, DaySerial to,
                const std::function<void(const QString& line)>& emit) {
    for (long long day = from; day <= to; ++day) {
        const DaySerial date = static_cast<DaySerial>(day);
        const std::vector<const TEventRec*> events = cache.EventsOn(date);
        if (events.empty()) continue;
        // The date text is made once per day, and only for days with events.
        const QString dateText = StoredDateText(date);
        for (const TEventRec* e : events) {
            const EventTexts texts = EventDisplayTexts(*e, date);
            emit(dateText + QLatin1Char('\t') + QString::number(e->Count) + QLatin1Char('\t') +
                 texts.time + QLatin1Char('\t') + texts.caption);
        }
    }
}

}  // namespace dw
