#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>
#include <array>

namespace dw {

// One event, held as the very texts its event file stores; every field is
// interpreted only where it is used (occurrences, display texts).
//
// The calendar side and the events editor share this record: `Count` is what
// the last occurrence query wrote for a date, `modified` marks an editor row
// changed since the file was opened or saved. Neither is stored in a file.
struct TEventRec {
    QString Event;      // caption; may hold the placeholders "#" and "$"
    QString Color;      // colour text "R.G.B", empty for the calendar's default
    QString Priority;   // "1" ... "5", "1" ranks first
    QString Timed;      // "Yes" / "No"
    QString StartDate;  // "yyyy-mm-dd"
    QString StartTime;  // "hh:mmam" / "hh:mmpm", empty when untimed
    QString StopDate;   // "yyyy-mm-dd"
    QString StopTime;   // as StartTime
    QString Recur;      // "Yes" / "No"
    QString Every;      // whole number 1 ... 999999 when recurring
    QString Interval;   // one of EventIntervalNames() when recurring
    QString Month;      // English month name for yearly events
    QString Day;        // day number, "Last Day", "2nd Monday", "Last Friday" or "Mon Wed "
    QString Offset;     // signed whole number of days
    QString Image;      // full path of an image file, or empty
    int Count = 0;      // occurrence number of the last query that listed it
    bool modified = false;

    bool operator==(const TEventRec&) const = default;
};

// A new event as the event dialog first fills it in.
TEventRec NewEvent();

// The fifteen stored fields in file order, with their element names. Lets the
// file reader and writer walk the fields without spelling each one out.
struct EventField {
    const char* element;  // "Name", "Color", ... "Image"
    QString TEventRec::*field;
};
const std::array<EventField, 15>& EventFields();

// The thirteen interval names in the order the event dialog offers them.
const QStringList& EventIntervalNames();
// "Sun" ... "Sat", the abbreviations of weekly day lists and day rules.
const QStringList& WeekdayAbbreviations();
// The 67 day values of yearly and monthly events, in the dialog's order.
const QStringList& MonthDayValues();

// The clock time of a time text for ranking: minutes after midnight, hour
// from the first two characters, minutes from the fourth and fifth (0 when
// not numbers), hour 12 counting as 0 and 12 hours added when "pm" occurs
// anywhere in the text.
int EventClockMinutes(const QString& timeText);

// The time text of events for minutes after midnight (0 ... 1439): a
// two-digit hour of the 12-hour clock, two-digit minutes and "am" or "pm",
// so that 00:00 to 00:59 read "12:..am" and noon "12:00pm".
QString EventTimeText(int minutes);

// The order of events in lists and query results: negative when `a` ranks
// before `b`, zero when they rank equal, positive otherwise. Equal start
// times fall back on priority, then on the caption (case ignored, by
// `collator`'s locale); an empty start time ranks first; different times
// rank by clock time only.
int CompareEvents(const TEventRec& a, const TEventRec& b, const QCollator& collator);

// A collator for CompareEvents: the locale's caption order, ignoring case.
QCollator EventCaptionCollator(const QLocale& locale);

}  // namespace dw
