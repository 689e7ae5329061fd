#pragma once

#include <QString>

#include "core/Dates.h"
#include "events/EventRecord.h"

namespace dw {

// The two texts under which calendars show an occurrence.
struct EventTexts {
    QString caption;
    QString time;
};

// The caption with its placeholders filled in ("#" the occurrence number,
// "$" the number with its English ordinal suffix, "##" and "$$" the
// characters themselves), and the time text of `event` on `date`: for a
// recurring event the start time, with "-" and the stop time when they
// differ; for a plain event spanning several days the start time and "-" on
// its first day, "-" and the stop time on its last, nothing in between.
EventTexts EventDisplayTexts(const TEventRec& event, DaySerial date);

// "st", "nd", "rd" or "th" for a number.
QString OrdinalSuffix(int number);

}  // namespace dw
