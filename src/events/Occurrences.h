#pragma once

#include <QString>

#include "core/Dates.h"
#include "events/EventRecord.h"

namespace dw {

class AstronomyCache;

// An event's fields read for occurrence tests. Reading is separate from
// testing so that a list of events can be read once and tested for many
// days; the result of a test is the same as reading the fields afresh.
//
// Events outside the event model (dates that are not valid "yyyy-mm-dd",
// an Every that is not a whole number of at least 1, a short yearly or
// monthly Day that is not a number) never occur.
struct EventRule {
    enum class Kind {
        Skipped,  // outside the model, or an unknown interval: never occurs
        Plain,    // Recur "No": every day from start to stop
        Year,
        Month,
        Week,
        Day,
        Easter,
        Season,    // `astro` is the season 0-3
        MoonPhase  // `astro` is the phase 0-3
    };
    // The forms of Day for yearly and monthly events.
    enum class DayForm { Number, LastDay, LastWeekday, OrdinalWeekday };

    Kind kind = Kind::Skipped;
    DaySerial start = 0, stop = 0;
    int every = 1;
    int offset = 0;
    bool timed = false;  // Timed is exactly "Yes"
    int month = 0;       // yearly: 1-12, 0 when Month is no month name
    DayForm dayForm = DayForm::Number;
    int dayNumber = 0;       // DayForm::Number
    int weekdayMask = 0;     // bit dow-1 set when that weekday's abbreviation occurs in Day
    int namedWeekday = 0;    // the first weekday (1-7) Day names, 0 for none
    char16_t firstChar = 0;  // Day's first character (the ordinal digit)
    int astro = 0;

    static EventRule Read(const TEventRec& event);
};

// What a test of one event on one date found.
struct Occurrence {
    bool occurs = false;
    int count = 0;           // occurrence number when it occurs
    bool hasMoment = false;  // a season or moon phase fell on the date
    double moment = 0.0;     // its local moment
};

// Tests `rule` on `date` with the time zone `timezone`. The moment is
// reported for season and moon events that pass their day test, also when
// Every then rejects the date.
Occurrence TestOccurrence(const EventRule& rule, DaySerial date, int timezone,
                          AstronomyCache& astronomy);

// The day of a yearly or monthly rule in a given month: the number, the
// last day, or the day of the weekday Day names, for an ordinal ("1st" ...
// "4th", from Day's first digit) or the last one of the month.
int RuleDayInMonth(const EventRule& rule, int year, int month);

// "yyyy-mm-dd", the date form of event files.
QString StoredDateText(DaySerial date);
// Reads "yyyy-mm-dd" (numbers at characters 1-4, 6-7 and 9-10); false when
// they are not numbers or no valid date.
bool ReadStoredDate(const QString& text, DaySerial& date);

}  // namespace dw
