#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <vector>

#include "Dates.h"
#include "EventRecord.h"

namespace dw {

// Import of a comma-separated appointment export with the column headers of
// Outlook's calendar export ("Subject", "Start Date", "Start Time",
// "End Date", "End Time", "All day event"; other columns are ignored).
// Every record after the header line becomes one plain event, marked
// modified. Dates and times are read with the regional formats of the
// locale passed in.

struct AppointmentImport {
    bool ok = false;
    QString message;              // the error text when not ok
    std::vector<TEventRec> rows;  // in file order
};

// The text of an export: UTF-8 or UTF-16 after a byte-order mark,
// Windows-1252 otherwise.
QString DecodeAppointmentText(const QByteArray& bytes);

// Splits the text into records of fields. Fields are read only inside double
// quotes ("" inside a field is one quote); a quoted field goes on across line
// ends, which then belong to the field. A line end outside quotes ends the
// record; blank lines are records without fields; a final line end starts no
// record.
std::vector<QStringList> SplitAppointmentRecords(const QString& text);

// Reads a date the way the regional settings read dates typed by hand: two or
// three numbers split by the separator of the short date format, in its
// order of day, month and year; years of one to four digits, those of one or
// two digits within 50 years of `today`'s year; a missing year is `today`'s.
bool ReadRegionalDate(const QString& text, const QLocale& locale, DaySerial today, DaySerial& date);
// Reads a time "h:mm" or "h:mm:ss", with the locale's AM/PM texts (or AM/PM)
// before or after it; gives minutes after midnight.
bool ReadRegionalTime(const QString& text, const QLocale& locale, int& minutes);
// Maps a whole export to events. `today` places two-digit years.
AppointmentImport ImportAppointments(const QByteArray& bytes, const QLocale& locale,
                                     DaySerial today);
// The same for a file; an unreadable file is reported as an empty one.
AppointmentImport ImportAppointmentFile(const QString& path, const QLocale& locale,
                                        DaySerial today);

}  // namespace dw
