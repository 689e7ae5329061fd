#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <vector>

#include "core/Dates.h"
#include "events/EventRecord.h"

namespace dw {

class AstronomyCache;
class MessageSink;

// iCalendar (RFC 5545) files, read and written with libical.
//
// A rule that means exactly what an event rule means travels as that rule:
// yearly on a day of a month or on the n-th / last weekday of a month,
// monthly likewise, weekly on a list of weekdays, daily every n days, each
// with its interval, first date and last date (COUNT read as the date of the
// last occurrence), and one-off dates. Everything else (EXDATE, RDATE,
// BYSETPOS and the other BY parts, hourly and finer rules, times in a zone
// other than the local one, changed or cancelled single occurrences on the
// one side; Easter, seasons, moon phases, offsets and captions numbering
// their occurrences on the other) travels as its occurrences within a range
// of dates, one one-off event each with the same caption. The occurrences of
// a file's rules are the program's own (Recurrence.h); libical reads and
// writes the text and converts times between zones.

// Files larger than this are refused before they are read.
constexpr qint64 kMaxICalendarFileSize = 16 * 1024 * 1024;
// More VEVENTs than this in one file are refused.
constexpr qsizetype kMaxICalendarEvents = 100'000;
// An import makes at most this many events, and takes no more than
// kMaxICalendarSteps steps (periods and candidate occurrences of the file's
// rules, dates of its lists) to find them.
constexpr qsizetype kMaxICalendarRows = 200'000;
constexpr qsizetype kMaxICalendarSteps = 5'000'000;

// The range occurrences are expanded in unless the user names one: from
// January 1 of `today`'s year to December 31 nine years later.
struct DateRange {
    DaySerial from = 0, to = 0;
};
DateRange DefaultICalendarRange(DaySerial today);

// How an import went. Not ok: `message` names the file and `detail` says
// why. Ok: `rows` are the events in file order, marked modified; `exact` of
// them are rules kept as they are, `expanded` occurrences of rules that had
// to be expanded. `outsideYears` occurrences fell outside the years
// 1600-3999 and were left out; `notes` name the rules that could not be
// evaluated (their events keep their other dates), `moreNotes` counts those
// past the first few.
struct ICalendarImport {
    bool ok = false;
    QString message;
    QString detail;
    std::vector<TEventRec> rows;
    qsizetype exact = 0, expanded = 0;
    qsizetype outsideYears = 0;
    QStringList notes;
    qsizetype moreNotes = 0;
};

// Reads an iCalendar file. Occurrences of rules that do not map onto event
// rules are made for the dates from `from` to `to`; times in a time zone are
// shown in `local` (floating times and dates are taken as they stand).
ICalendarImport ImportICalendarFile(const QString& path, DaySerial from, DaySerial to,
                                    const QTimeZone& local = QTimeZone::systemTimeZone());
// The same for the bytes of a file; `name` is the file named in messages.
ICalendarImport ImportICalendarBytes(const QByteArray& bytes, const QString& name, DaySerial from,
                                     DaySerial to,
                                     const QTimeZone& local = QTimeZone::systemTimeZone());

// "Events imported: " + count, and on the next line in plain words how many
// kept their repeat rule or date ("4 events kept their repeat rule or date;
// 0 were written as single dates"); then a line for the occurrences left
// out and one for each note.
QString ICalendarImportedMessage(const ICalendarImport& import);

// The iCalendar text of `events`: exact rules as one VEVENT with its RRULE,
// every other event as one VEVENT per occurrence from `from` to `to`, with
// the caption and time the calendars show (`timezone` as for occurrence
// queries). Times are floating local times. Events that never occur are
// left out.
QByteArray ICalendarBytes(const std::vector<TEventRec>& events, DaySerial from, DaySerial to,
                          int timezone, AstronomyCache& astronomy);

// What an export wrote: the events that gave at least one VEVENT, the
// VEVENTs, and the repeating events written as one VEVENT per occurrence
// (their rules have no iCalendar form): Easter, season and moon events, and
// the others.
struct ICalendarExportCounts {
    int events = 0;
    int vevents = 0;
    int astronomicalAsDates = 0;
    int otherAsDates = 0;
};

// Replaces `path` with ICalendarBytes, written as it is made, and tells
// what was written in `counts` when given. On failure reports "Error
// creating " + path (the reason as detail) and leaves any old file as it
// was.
bool ExportICalendarFile(const QString& path, const std::vector<TEventRec>& events, DaySerial from,
                         DaySerial to, int timezone, MessageSink& sink,
                         ICalendarExportCounts* counts = nullptr);

// The message after an export from `from` to `to`: "Events exported: 9;
// VEVENTs written: 18", then a line for the Easter, season and moon events
// and one for the other events written as single dates in the years of the
// range.
QString ICalendarExportedMessage(const ICalendarExportCounts& counts, DaySerial from, DaySerial to);

}  // namespace dw
