#pragma once

#include <QByteArray>
#include <QCollator>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/Dates.h"
#include "events/EventRecord.h"

namespace dw {

class MessageSink;

// Import of a comma-separated appointment export with the column headers of
// Outlook's calendar export ("Subject", "Start Date", "Start Time",
// "End Date", "End Time", "All day event"; other columns are ignored).
// Every record after the header line becomes one plain event, marked
// modified. Dates and times are read with the regional formats of the
// locale passed in, or with a date order the user chooses.

// The order of day, month and year in a typed date.
enum class DateOrder { MDY, DMY, YMD };

// "mdy", "dmy" or "ymd" (any letter case); nothing for other texts.
std::optional<DateOrder> DateOrderFromName(const QString& name);

// How the dates and times of an export are read, taken from a locale once.
struct RegionalFormats {
    DateOrder order = DateOrder::MDY;
    QString dateSeparators;  // any of these parts a date ("/" and the like)
    QChar timeSeparator = QLatin1Char(':');
    QString amText, pmText;  // the locale's, besides AM and PM
    QChar decimalPoint = QLatin1Char('.');

    // The locale's short date format decides the order and separator. The C
    // and POSIX locales have no regional formats: they read dates as the
    // exports made without a locale write them, month/day/year.
    static RegionalFormats of(const QLocale& locale);
    // The locale's formats with `order` instead of its own; dates may then
    // be parted by "/", "-" or "." as well as by the locale's separator.
    static RegionalFormats of(const QLocale& locale, DateOrder order);
};

// The order the locale's short date format uses (month/day/year for the C
// and POSIX locales).
DateOrder LocaleDateOrder(const QLocale& locale);

// Exports larger than this are refused before they are read; they are read
// piece by piece, never whole.
constexpr qint64 kMaxAppointmentFileSize = 256 * 1024 * 1024;
// More appointments than this in one export are refused: every one of them
// is held until the import is written.
constexpr qsizetype kMaxAppointments = 2'000'000;

// One appointment as read: what its event needs, and no more, so that a
// large export costs little memory until its events are written.
struct Appointment {
    QString subject;
    DaySerial start = 0;   // the Start Date, or 1600-01-01 when it does not read
    DaySerial stop = 0;    // the End Date (a day earlier for an all-day one), or 3999-12-31
    int startMinutes = 0;  // the Start Time after midnight; 0 (12:00am) when it does not read
    int stopMinutes = 0;
    bool allDay = false;  // the All day event column is exactly "True"
};

// The event of an appointment: a plain event, marked modified.
TEventRec AppointmentEvent(const Appointment& appointment);

// How an import went. Not ok: `message` is the text to show (the file is
// invalid or empty, or lacks headers) and `detail` (may be empty) says why.
struct AppointmentReading {
    bool ok = false;
    QString message;
    QString detail;
    qsizetype appointments = 0;
    // Appointments whose Start Date or End Date did not read as a date and
    // fell back to the first or last date events may have.
    qsizetype unreadableDates = 0;
    // Fields longer than kMaxAppointmentFieldLength, cut there.
    qsizetype cutFields = 0;
};

// Reads an export piece by piece and hands every appointment to `take`, in
// file order; a file's faults have a detail that names it. Nothing is taken from a file that turns
// out to be invalid (then `take` may have been called for the rows before the fault: callers drop
// them).
AppointmentReading ReadAppointmentFile(const QString& path, const RegionalFormats& formats,
                                       DaySerial today,
                                       const std::function<void(Appointment&&)>& take);
AppointmentReading ReadAppointments(const QByteArray& bytes, const RegionalFormats& formats,
                                    DaySerial today,
                                    const std::function<void(Appointment&&)>& take);

// Imports an export into a new event file at `output`, its events sorted by
// caption with `collator` (stable), as the command-line import does. Only
// the small form of the appointments is held; events are made as they are
// written. Failures go to `sink` ("File is invalid or empty" and the other
// reading messages, "Error creating " + output), each with its reason as
// detail; the answer is then not ok and no file was replaced.
AppointmentReading ImportAppointmentsToEventFile(const QString& input, const QString& output,
                                                 const RegionalFormats& formats, DaySerial today,
                                                 const QCollator& collator, MessageSink& sink);

// How many fields were cut at kMaxAppointmentFieldLength characters:
// "Fields cut at 65536 characters: " + count.
QString CutFieldsText(qsizetype fields);
// How many rows had a date that could not be read (and so fell back to the
// widest range, showing on every day): "Rows whose dates could not be read: "
// + count.
QString UnreadableDatesText(qsizetype rows);
// The message after a successful import, "Events imported: " + count,
// followed on the next line by UnreadableDatesText when there were such rows.
QString ImportedMessage(qsizetype imported, qsizetype unreadableDates);

struct AppointmentImport {
    bool ok = false;
    QString message;              // the error text when not ok
    QString detail;               // why, when there is more to say
    std::vector<TEventRec> rows;  // in file order
    qsizetype unreadableDates = 0;
};

// The text of an export: UTF-8 or UTF-16 after a byte-order mark,
// Windows-1252 otherwise.
QString DecodeAppointmentText(const QByteArray& bytes);

// Splits the text into records of fields. Fields are read only inside double
// quotes ("" inside a field is one quote); a quoted field goes on across line
// ends, which then belong to the field. A line end outside quotes ends the
// record; blank lines are records without fields; a final line end starts no
// record. A record keeps at most kMaxAppointmentFields fields and a field at
// most kMaxAppointmentFieldLength characters.
std::vector<QStringList> SplitAppointmentRecords(const QString& text);
constexpr qsizetype kMaxAppointmentFields = 1024;
constexpr qsizetype kMaxAppointmentFieldLength = 64 * 1024;

// The same splitting for text that comes in pieces: each record goes to
// `record` as soon as it is complete.
class AppointmentRecordReader {
  public:
    explicit AppointmentRecordReader(std::function<void(const QStringList&)> record)
        : record_(std::move(record)) {}
    void feed(QStringView text);
    // Ends the text: a record begun and not ended by a line end is handed on.
    void finish();
    // How many fields were cut at kMaxAppointmentFieldLength so far.
    qsizetype cutFields() const { return cutFields_; }

  private:
    enum class State { Between, Quoted, AfterQuote };
    void endRecord();
    void addField();
    void addToBuffer(QChar c);
    void clearBuffer();

    std::function<void(const QStringList&)> record_;
    QStringList fields_;
    QString buffer_;
    State state_ = State::Between;
    bool pending_ = false;       // characters read since the last record ended
    bool skipLineFeed_ = false;  // a CR ended the last piece's record
    bool bufferCut_ = false;     // the field being read has lost characters
    qsizetype cutFields_ = 0;
};

// Reads a date the way the regional settings read dates typed by hand: two or
// three numbers split by a date separator, in the order of day, month and
// year; years of one to four digits, those of one or two digits within 50
// years of `today`'s year; a missing year is `today`'s. A date whose first
// number has four digits is year, month, day whatever the order (ISO 8601:
// 2024-07-04, 0001-01-01).
bool ReadRegionalDate(const QString& text, const RegionalFormats& formats, DaySerial today,
                      DaySerial& date);
bool ReadRegionalDate(const QString& text, const QLocale& locale, DaySerial today, DaySerial& date);
// Reads a time "h:mm" or "h:mm:ss", with the locale's AM/PM texts (or AM/PM)
// before or after it; gives minutes after midnight.
bool ReadRegionalTime(const QString& text, const RegionalFormats& formats, int& minutes);
bool ReadRegionalTime(const QString& text, const QLocale& locale, int& minutes);

// Maps a whole export to events, dates in the locale's order unless `order`
// says otherwise. `today` places two-digit years.
AppointmentImport ImportAppointments(const QByteArray& bytes, const QLocale& locale,
                                     DaySerial today, std::optional<DateOrder> order = {});
// The same for a file. A file that cannot be read gives "File is invalid or
// empty" with the file and the reason as detail.
AppointmentImport ImportAppointmentFile(const QString& path, const QLocale& locale, DaySerial today,
                                        std::optional<DateOrder> order = {});

}  // namespace dw
