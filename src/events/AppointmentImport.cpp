/*
 * Imports appointments exported as comma-separated text. Bytes are decoded by their byte-order
 * mark or else as Windows-1252, split into records by AppointmentRecordReader, and turned by
 * AppointmentMapper into Appointment values whose dates and times are read with regional formats.
 * The first record must name six required columns; each later record becomes one appointment
 * passed to the caller's callback, and unreadable dates are replaced by fixed outer dates and
 * counted. Files are read in pieces, with split characters and CR-LF pairs joined again.
 * ImportAppointmentsToEventFile sorts by subject with collation keys and writes an event file; the
 * other entry points collect event records in memory.
 */
#include "events/AppointmentImport.h"

#include <QCollatorSortKey>
#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <numeric>

#include "core/FileAccess.h"
#include "core/MessageSink.h"
#include "core/TextCodec.h"
#include "events/EventFile.h"
#include "events/Occurrences.h"

namespace dw {

namespace {

// Headers are matched ignoring case and may appear in any column order; the Column enum indexes
// this array and columns_ in the same order.
const char* const kHeaders[6] = {"Subject",  "Start Date", "Start Time",
                                 "End Date", "End Time",   "All day event"};
enum Column { Subject, StartDate, StartTime, EndDate, EndTime, AllDay };

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
bool isDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

// A cursor over a typed date or time, after the way the regional settings
// scan them: blanks are skipped before every number and separator.
struct Scanner {
    const QString& s;
    qsizetype pos = 0;

    // Only the space character counts as a blank, not a tab. The answer tells whether any blanks
    // were skipped, which character(' ') relies on.
    bool skipBlanks() {
        const qsizetype from = pos;
        while (pos < s.size() && s[pos] == QLatin1Char(' ')) ++pos;
        return pos > from;
    }
    bool atEnd() {
        skipBlanks();
        return pos >= s.size();
    }
    // At most four significant digits are taken: a longer number leaves
    // digits behind and the text does not read.
    bool number(int& value, int& digits) {
        skipBlanks();
        const qsizetype from = pos;
        int n = 0;
        // For "12345", n reaches 1234 after four digits and stops, leaving "5". Leading zeros keep
        // n under 1000, so "00012" is taken whole as 12 with five digits.
        while (pos < s.size() && isDigit(s[pos]) && n < 1000)
            n = n * 10 + (s[pos++].unicode() - u'0');
        if (pos == from) return false;
        value = n;
        digits = static_cast<int>(pos - from);
        return true;
    }
    bool character(QChar c) {
        const bool blanks = skipBlanks();
        // A space separator matches one or more blanks and fails when there are none.
        if (c == QLatin1Char(' ')) return blanks;
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    // One of `choices`; the one found becomes the only choice, so that the
    // separators of one date agree.
    bool oneOf(QString& choices) {
        // Choices are tried in order, and the position is restored after each miss. Once "4/7" has
        // matched '/', a later '-' in the same date is refused.
        for (QChar c : choices) {
            const qsizetype from = pos;
            if (character(c)) {
                choices = c;
                return true;
            }
            pos = from;
        }
        return false;
    }
    bool word(const QString& w) {
        skipBlanks();
        // An empty word never matches, so a locale with empty AM/PM texts falls through to the
        // literal "AM" and "PM" checks.
        if (w.isEmpty() || QStringView(s).mid(pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        pos += w.size();
        return true;
    }
};

// The order of day, month and year and the separator of a short date format
// such as "M/d/yy", "dd.MM.yy" or "yyyy-MM-dd".
void dateFormatParts(const QString& format, DateOrder& order, QChar& separator) {
    // Defaults to month-day-year when the format has no d, m or y, and to '/' when it has no
    // separator.
    order = DateOrder::MDY;
    separator = QChar();
    bool orderFound = false, quoted = false;
    for (QChar c : format) {
        // Text between single quotes is literal and is ignored for both the order and the
        // separator.
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        const char16_t u = c.toLower().unicode();
        // Only the first of d, m or y decides the order: "dd.MM.yy" gives day first, "yyyy-MM-dd"
        // year first; later letters are skipped.
        if (!orderFound && (u == u'd' || u == u'm' || u == u'y')) {
            order = u == u'd' ? DateOrder::DMY : u == u'm' ? DateOrder::MDY : DateOrder::YMD;
            orderFound = true;
        } else if (separator.isNull() && !c.isLetter()) {
            // The first non-letter outside quotes becomes the separator, '.' for "dd.MM.yy"; a
            // space can be picked this way too.
            separator = c;
        }
    }
    if (separator.isNull()) separator = QLatin1Char('/');
}

// The C locale always reads month-day-year with '/', whatever its own short format says.
bool isPosixLocale(const QLocale& locale) {
    return locale.language() == QLocale::C;
}

// Takes the first character outside quotes that is neither a letter nor a space, so "h.mm" gives
// '.'; ':' when there is none.
QChar timeSeparatorOf(const QString& format) {
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !c.isLetter() && c != QLatin1Char(' '))
            return c;
    }
    return QLatin1Char(':');
}

// 0 for AM, 12 for PM, -1 for neither.
int scanAmPm(Scanner& in, const RegionalFormats& formats) {
    // The locale's own texts are tried before the literal AM and PM, each ignoring case.
    if (in.word(formats.amText) || in.word(QStringLiteral("AM"))) return 0;
    if (in.word(formats.pmText) || in.word(QStringLiteral("PM"))) return 12;
    return -1;
}

// A short record reads as empty in the columns it lacks instead of failing.
QString field(const QStringList& record, int index) {
    return index < record.size() ? record[index] : QString();
}

// A row whose start cannot be read starts on the first of these dates; one whose end cannot be
// read ends on the second.
const DaySerial kNoStartDate = EncodeDate(1600, 1, 1);
const DaySerial kNoStopDate = EncodeDate(3999, 12, 31);

// Turns records into appointments: the first record names the columns,
// every later one is an appointment.
class AppointmentMapper {
  public:
    AppointmentMapper(const RegionalFormats& formats, DaySerial today,
                      const std::function<void(Appointment&&)>& take)
        : formats_(formats), today_(today), take_(take) {}

    // False once the import has failed; later records are then ignored.
    void record(const QStringList& fields) {
        // After a failure every later record is dropped, so the first failure's message is the one
        // returned.
        if (failed_) return;
        ++records_;
        // The first record is only checked for headers. Missing headers are reported when a second
        // record arrives, or by finish as an empty file when none does.
        if (records_ == 1) {
            headersFound_ = findColumns(fields);
            return;
        }
        if (!headersFound_) {
            //: The names after the colon are the file's column headers: keep them unchanged.
            fail(QCoreApplication::translate(
                     "Events",
                     "File is missing one or more required field headers:\r\r"
                     "Subject, Start Date, Start Time, End Date, End Time, All day event"),
                 {});
            return;
        }
        // The limit is checked before taking, so exactly kMaxAppointments records are accepted and
        // the next one fails the whole reading; appointments already passed to take_ stay with the
        // caller.
        if (reading_.appointments >= kMaxAppointments) {
            fail(QCoreApplication::translate("Events", "File is invalid or empty"),
                 QCoreApplication::translate(
                     "Events", "It holds more than %1 appointments, the most one import takes.")
                     .arg(kMaxAppointments));
            return;
        }
        take_(appointment(fields));
        ++reading_.appointments;
    }

    void fail(const QString& message, const QString& detail) {
        failed_ = true;
        reading_.message = message;
        reading_.detail = detail;
    }

    AppointmentReading finish() {
        // Fewer than two records, meaning empty text or headers only, fails here unless an earlier
        // failure already set its own message.
        if (!failed_ && records_ < 2)
            fail(QCoreApplication::translate("Events", "File is invalid or empty"), {});
        reading_.ok = !failed_;
        return reading_;
    }

  private:
    bool findColumns(const QStringList& header) {
        for (int i = 0; i < 6; ++i) {
            columns_[i] = -1;
            // When a header repeats, the first matching column wins; if any of the six is missing,
            // the search stops with false.
            for (qsizetype j = 0; j < header.size() && columns_[i] < 0; ++j)
                if (header[j].compare(QLatin1String(kHeaders[i]), Qt::CaseInsensitive) == 0)
                    columns_[i] = static_cast<int>(j);
            if (columns_[i] < 0) return false;
        }
        return true;
    }

    Appointment appointment(const QStringList& record) {
        auto column = [&](Column c) { return field(record, columns_[c]); };
        Appointment a;
        a.subject = column(Subject);
        // Only the exact text "True", with letter case significant, marks an all-day event; "TRUE"
        // or anything else reads as timed.
        a.allDay = column(AllDay) == QLatin1String("True");
        const bool startRead = ReadRegionalDate(column(StartDate), formats_, today_, a.start);
        const bool stopRead = ReadRegionalDate(column(EndDate), formats_, today_, a.stop);
        if (!startRead) a.start = kNoStartDate;
        // An all-day end is moved one day back, so an end read as day N is stored as N-1. A row
        // counts once in unreadableDates even when both of its dates fail.
        if (!stopRead)
            a.stop = kNoStopDate;
        else if (a.allDay)
            a.stop -= 1;
        if (!startRead || !stopRead) ++reading_.unreadableDates;
        // Times are read only for timed appointments; an unreadable time becomes 0, midnight.
        if (!a.allDay) {
            if (!ReadRegionalTime(column(StartTime), formats_, a.startMinutes)) a.startMinutes = 0;
            if (!ReadRegionalTime(column(EndTime), formats_, a.stopMinutes)) a.stopMinutes = 0;
        }
        return a;
    }

    const RegionalFormats& formats_;
    DaySerial today_;
    const std::function<void(Appointment&&)>& take_;
    // The record index of each of the six headers, -1 until it is found.
    int columns_[6] = {-1, -1, -1, -1, -1, -1};
    bool headersFound_ = false;
    bool failed_ = false;
    qsizetype records_ = 0;
    AppointmentReading reading_;
};

// The decoder a byte-order mark selects and the mark's length.
QStringDecoder decoderFor(QByteArrayView start, qsizetype& markLength) {
    markLength = 0;
    // A mark selecting UTF-8, or UTF-16 in either byte order, is stripped by the caller using
    // markLength.
    if (start.startsWith("\xEF\xBB\xBF")) {
        markLength = 3;
        return QStringDecoder(QStringConverter::Utf8);
    }
    if (start.startsWith("\xFF\xFE")) {
        markLength = 2;
        return QStringDecoder(QStringConverter::Utf16LE);
    }
    if (start.startsWith("\xFE\xFF")) {
        markLength = 2;
        return QStringDecoder(QStringConverter::Utf16BE);
    }
    return QStringDecoder();  // invalid: Windows-1252
}

// Decodes pieces of an export as they come; a character split between two
// pieces is put together again.
class PieceDecoder {
  public:
    QString decode(QByteArrayView piece) {
        // Only the start of the first piece is checked for a mark. The decoder it selects is kept
        // for every later piece, and its state carries over a multi-byte character cut at a piece
        // boundary.
        if (first_) {
            first_ = false;
            qsizetype mark = 0;
            decoder_ = decoderFor(piece, mark);
            piece = piece.sliced(mark);
        }
        // Windows-1252 is single-byte, so each piece decodes on its own with nothing carried over.
        if (!decoder_.isValid()) return DecodeWindows1252(piece.toByteArray());
        return decoder_(piece);
    }

  private:
    bool first_ = true;
    QStringDecoder decoder_;
};

}  // namespace

std::optional<DateOrder> DateOrderFromName(const QString& name) {
    const QString lower = name.toLower();
    // Names match in any letter case, so "DMY" and "dmy" both give day first; anything else
    // answers no order.
    if (lower == QLatin1String("mdy")) return DateOrder::MDY;
    if (lower == QLatin1String("dmy")) return DateOrder::DMY;
    if (lower == QLatin1String("ymd")) return DateOrder::YMD;
    return std::nullopt;
}

DateOrder LocaleDateOrder(const QLocale& locale) {
    if (isPosixLocale(locale)) return DateOrder::MDY;
    DateOrder order;
    QChar separator;
    dateFormatParts(locale.dateFormat(QLocale::ShortFormat), order, separator);
    return order;
}

RegionalFormats RegionalFormats::of(const QLocale& locale) {
    RegionalFormats f;
    if (isPosixLocale(locale)) {
        f.order = DateOrder::MDY;
        f.dateSeparators = QStringLiteral("/");
    } else {
        QChar separator;
        dateFormatParts(locale.dateFormat(QLocale::ShortFormat), f.order, separator);
        f.dateSeparators = separator;
    }
    f.timeSeparator = timeSeparatorOf(locale.timeFormat(QLocale::ShortFormat));
    f.amText = locale.amText();
    f.pmText = locale.pmText();
    // Only the first character of the locale's decimal point text is kept; an empty text gives
    // '.'.
    f.decimalPoint = locale.decimalPoint().isEmpty() ? QLatin1Char('.') : locale.decimalPoint()[0];
    return f;
}

RegionalFormats RegionalFormats::of(const QLocale& locale, DateOrder order) {
    RegionalFormats f = of(locale);
    f.order = order;
    // With an explicit order, '/', '-' and '.' are all accepted beside the locale's own separator:
    // a locale using '.' ends with "./-".
    for (QChar c : {QLatin1Char('/'), QLatin1Char('-'), QLatin1Char('.')})
        if (!f.dateSeparators.contains(c)) f.dateSeparators += c;
    return f;
}

TEventRec AppointmentEvent(const Appointment& a) {
    TEventRec e = NewEvent();
    e.Event = a.subject;
    // Timed is "No" for all-day appointments, and only timed ones get start and stop times.
    e.Timed = a.allDay ? QStringLiteral("No") : QStringLiteral("Yes");
    e.StartDate = StoredDateText(a.start);
    e.StopDate = StoredDateText(a.stop);
    if (!a.allDay) {
        e.StartTime = EventTimeText(a.startMinutes);
        e.StopTime = EventTimeText(a.stopMinutes);
    }
    e.modified = true;
    return e;
}

QString DecodeAppointmentText(const QByteArray& bytes) {
    PieceDecoder decoder;
    return decoder.decode(bytes);
}

void AppointmentRecordReader::addField() {
    // Fields beyond kMaxAppointmentFields are dropped without notice; the buffer is cleared either
    // way.
    if (fields_.size() < kMaxAppointmentFields) fields_ << buffer_;
    clearBuffer();
}

void AppointmentRecordReader::clearBuffer() {
    buffer_.clear();
    bufferCut_ = false;
}

void AppointmentRecordReader::addToBuffer(QChar c) {
    // Characters past kMaxAppointmentFieldLength are dropped, and a field counts once in
    // cutFields_ however much of it is cut.
    if (buffer_.size() < kMaxAppointmentFieldLength) {
        buffer_ += c;
    } else if (!bufferCut_) {
        bufferCut_ = true;
        ++cutFields_;
    }
}

void AppointmentRecordReader::endRecord() {
    // Only a quoted field can still be pending at a line end; in the Between state, no characters
    // are kept.
    if (state_ == State::AfterQuote) addField();
    record_(fields_);
    fields_.clear();
    clearBuffer();
    state_ = State::Between;
    pending_ = false;
}

void AppointmentRecordReader::feed(QStringView text) {
    qsizetype i = 0;
    // A CR that ended the previous piece set skipLineFeed_. An LF opening this piece completes
    // that CR-LF and is skipped, so it does not end an extra empty record; an empty piece leaves
    // the flag set.
    if (skipLineFeed_ && !text.isEmpty()) {
        skipLineFeed_ = false;
        if (text[0] == QLatin1Char('\n')) i = 1;
    }
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        // Line ends inside quotes stay part of the field. Elsewhere, CR, LF and CR-LF each end one
        // record, and a blank line gives an empty record.
        if (isLineEnd(c) && state_ != State::Quoted) {
            endRecord();
            if (c == QLatin1Char('\r')) {
                if (i + 1 < text.size()) {
                    if (text[i + 1] == QLatin1Char('\n')) ++i;
                } else {
                    skipLineFeed_ = true;  // the LF may start the next piece
                }
            }
            continue;
        }
        // pending_ marks a record begun since the last line end, so finish emits a last line
        // without a line end, but nothing after a final line end.
        pending_ = true;
        switch (state_) {
            // Outside quotes only a quote or a comma matters and other characters are skipped.
            // Each comma here adds an empty field, so ,"b" reads as ["", "b"] and an unquoted
            // value reads as nothing.
            case State::Between:
                if (c == QLatin1Char('"')) {
                    clearBuffer();
                    state_ = State::Quoted;
                } else if (c == QLatin1Char(',')) {
                    if (fields_.size() < kMaxAppointmentFields) fields_ << QString();
                }
                break;
            case State::Quoted:
                if (c == QLatin1Char('"'))
                    state_ = State::AfterQuote;
                else
                    addToBuffer(c);
                break;
            case State::AfterQuote:
                if (c == QLatin1Char(',')) {
                    addField();
                    state_ = State::Between;
                } else {
                    addToBuffer(c);
                    state_ = State::Quoted;
                }
                break;
        }
    }
}

void AppointmentRecordReader::finish() {
    // Clears skipLineFeed_ so that a reader fed again starts without skipping a leading LF.
    if (pending_) endRecord();
    skipLineFeed_ = false;
}

std::vector<QStringList> SplitAppointmentRecords(const QString& text) {
    std::vector<QStringList> records;
    AppointmentRecordReader reader([&](const QStringList& fields) { records.push_back(fields); });
    reader.feed(text);
    reader.finish();
    return records;
}

bool ReadRegionalDate(const QString& text, const RegionalFormats& formats, DaySerial today,
                      DaySerial& date) {
    // Works on a copy, because oneOf narrows the choices to the separator this date uses.
    QString separators = formats.dateSeparators;
    // An ISO 8601 date (four-digit year, "-") reads in every locale.
    if (!separators.contains(QLatin1Char('-'))) {
        // When '-' is not a separator of the locale, it is still allowed if the text opens with
        // exactly four digits and then '-': "2024-07-04" reads, "24-07-04" does not.
        qsizetype i = 0, digits = 0;
        while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
        while (i < text.size() && text[i] >= QLatin1Char('0') && text[i] <= QLatin1Char('9'))
            ++i, ++digits;
        while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
        if (digits == 4 && i < text.size() && text[i] == QLatin1Char('-'))
            separators += QLatin1Char('-');
    }
    Scanner in{text};
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    // Two numbers and a separator are required, so a lone number such as "7" is not a date.
    if (!in.number(n1, l1) || !in.oneOf(separators) || !in.number(n2, l2)) return false;
    const int currentYear = DecodeDate(today).year;
    // Without a third part the year is today's: in month-first order, "4/7" is April 7 of the
    // current year.
    int y = currentYear, m = 0, d = 0;
    if (in.oneOf(separators)) {
        if (!in.number(n3, l3)) return false;
        int yearDigits = l3;
        // A date that begins with four digits is year first (as ISO 8601
        // writes it, 2024-07-04) whatever the order: no month or day has
        // four digits.
        switch (l1 == 4 ? DateOrder::YMD : formats.order) {
            case DateOrder::MDY:
                y = n3, m = n1, d = n2;
                break;
            case DateOrder::DMY:
                y = n3, m = n2, d = n1;
                break;
            case DateOrder::YMD:
                y = n1, m = n2, d = n3, yearDigits = l1;
                break;
        }
        if (yearDigits <= 2) {
            // Short years fall within fifty years either side of today.
            const int centuryStart = currentYear - 50;
            // With today in 2024, centuryStart is 1974, so a two-digit year starts at 1900+yy:
            // "74" gives 1974 and "73" gives 2073. A three-digit year is taken as written.
            y += centuryStart / 100 * 100;
            if (y < centuryStart) y += 100;
        }
    } else if (formats.order == DateOrder::DMY) {
        d = n1, m = n2;
    } else {
        m = n1, d = n2;
    }
    in.oneOf(separators);  // a trailing separator, as in "24. 7. 4."
    // The whole text must be used up, so "4/7/2024x" fails; years outside 1–9999 and impossible
    // days such as 2/30 are refused.
    if (!in.atEnd() || y < 1 || y > 9999 || !IsValidDate(y, m, d)) return false;
    date = EncodeDate(y, m, d);
    return true;
}

bool ReadRegionalDate(const QString& text, const QLocale& locale, DaySerial today,
                      DaySerial& date) {
    return ReadRegionalDate(text, RegionalFormats::of(locale), today, date);
}

bool ReadRegionalTime(const QString& text, const RegionalFormats& formats, int& minutes) {
    const QChar separator = formats.timeSeparator;
    Scanner in{text};
    // AM/PM may come first, as in "PM 3:15", or after the time; the second check runs only when
    // the first found neither.
    int baseHour = scanAmPm(in, formats);
    int hour = 0, minute = 0, second = 0, fraction = 0, digits = 0;
    if (!in.number(hour, digits)) return false;
    // Minutes and seconds are optional, so "3" alone reads as 3:00, but a separator must be
    // followed by a number: "3:" fails.
    if (in.character(separator)) {
        if (!in.number(minute, digits)) return false;
        if (in.character(separator)) {
            if (!in.number(second, digits)) return false;
            // Seconds and their fraction are only checked for range; only hours and minutes are
            // returned.
            if (in.character(formats.decimalPoint) && !in.number(fraction, digits)) return false;
        }
    }
    if (baseHour < 0) baseHour = scanAmPm(in, formats);
    if (baseHour >= 0) {
        // With AM/PM the hour must be 1–12 and 12 counts as 0: "12:30 AM" gives 30 minutes, "12:30
        // PM" gives 750, and "0:30 PM" fails.
        if (hour == 0 || hour > 12) return false;
        if (hour == 12) hour = 0;
        hour += baseHour;
    }
    if (!in.atEnd() || hour > 23 || minute > 59 || second > 59 || fraction > 999) return false;
    // Minutes from midnight: "14:05" gives 845.
    minutes = hour * 60 + minute;
    return true;
}

bool ReadRegionalTime(const QString& text, const QLocale& locale, int& minutes) {
    return ReadRegionalTime(text, RegionalFormats::of(locale), minutes);
}

AppointmentReading ReadAppointments(const QByteArray& bytes, const RegionalFormats& formats,
                                    DaySerial today,
                                    const std::function<void(Appointment&&)>& take) {
    AppointmentMapper mapper(formats, today, take);
    // The bytes are decoded as a whole and fed once; the mapper receives each record as soon as
    // the reader completes it.
    AppointmentRecordReader reader([&](const QStringList& fields) { mapper.record(fields); });
    reader.feed(DecodeAppointmentText(bytes));
    reader.finish();
    AppointmentReading reading = mapper.finish();
    // The count of cut fields comes from the reader, not from the mapper's reading.
    reading.cutFields = reader.cutFields();
    return reading;
}

namespace {

// A file's faults name the file.
AppointmentReading NamingTheFile(AppointmentReading reading, const QString& path) {
    // A successful reading, or one whose detail already contains the path as in "Cannot read", is
    // returned unchanged. An empty detail becomes a sentence naming the file; any other detail
    // gets the path as a prefix.
    if (reading.ok || reading.detail.contains(path)) return reading;
    reading.detail =
        reading.detail.isEmpty()
            ? QCoreApplication::translate("Events",
                                          "%1 holds no appointments: a line of column headers and "
                                          "at least one row are needed.")
                  .arg(path)
            : QStringLiteral("%1: %2").arg(path, reading.detail);
    return reading;
}

AppointmentReading ReadAppointmentFileUnnamed(const QString& path, const RegionalFormats& formats,
                                              DaySerial today,
                                              const std::function<void(Appointment&&)>& take) {
    AppointmentMapper mapper(formats, today, take);
    // Size and access are checked before opening; that check's message, or else the open error,
    // becomes the detail.
    const QString refused = InputFileProblem(path, kMaxAppointmentFileSize);
    QFile file(path);
    if (!refused.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        mapper.fail(QCoreApplication::translate("Events", "File is invalid or empty"),
                    QCoreApplication::translate("Events", "Cannot read %1: %2")
                        .arg(path, refused.isEmpty() ? file.errorString() : refused));
        return mapper.finish();
    }
    AppointmentRecordReader reader([&](const QStringList& fields) { mapper.record(fields); });
    PieceDecoder decoder;
    qint64 total = 0;
    // Read in pieces of 1,048,576 bytes. The running total is checked again because the file may
    // now be longer than when its size was checked.
    while (!file.atEnd() && total <= kMaxAppointmentFileSize) {
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty()) break;
        total += piece.size();
        reader.feed(decoder.decode(piece));
    }
    // A read error or an oversized total fails the reading, even though some appointments may
    // already have been passed to take; reader.finish is not called here.
    if (file.error() != QFileDevice::NoError || total > kMaxAppointmentFileSize) {
        mapper.fail(QCoreApplication::translate("Events", "File is invalid or empty"),
                    QCoreApplication::translate("Events", "Cannot read %1: %2")
                        .arg(path, total > kMaxAppointmentFileSize
                                       ? QCoreApplication::translate(
                                             "Events", "The file grew while it was read.")
                                       : file.errorString()));
        return mapper.finish();
    }
    reader.finish();
    AppointmentReading reading = mapper.finish();
    reading.cutFields = reader.cutFields();
    return reading;
}

}  // namespace

AppointmentReading ReadAppointmentFile(const QString& path, const RegionalFormats& formats,
                                       DaySerial today,
                                       const std::function<void(Appointment&&)>& take) {
    return NamingTheFile(ReadAppointmentFileUnnamed(path, formats, today, take), path);
}

AppointmentReading ImportAppointmentsToEventFile(const QString& input, const QString& output,
                                                 const RegionalFormats& formats, DaySerial today,
                                                 const QCollator& collator, MessageSink& sink) {
    std::vector<Appointment> appointments;
    AppointmentReading reading = ReadAppointmentFile(
        input, formats, today, [&](Appointment&& a) { appointments.push_back(std::move(a)); });
    // On failure the error is shown and no output file is written.
    if (!reading.ok) {
        sink.errorWithDetail(reading.message, reading.detail);
        return reading;
    }
    // Sorted through collation keys made once per caption: comparing
    // captions with the collator at every step of the sort costs far more.
    std::vector<size_t> order(appointments.size());
    {
        std::vector<QCollatorSortKey> keys;
        keys.reserve(appointments.size());
        for (const Appointment& a : appointments) keys.push_back(collator.sortKey(a.subject));
        // order starts as 0..n-1 and is sorted by the subjects' keys; stable_sort keeps equal
        // subjects in file order.
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return keys[a].compare(keys[b]) < 0; });
    }
    // Subjects are the only texts of an appointment's event that are not
    // plain ASCII.
    const bool fits = std::all_of(appointments.begin(), appointments.end(),
                                  [](const Appointment& a) { return FitsWindows1252(a.subject); });
    // fits tells WriteEventFile whether every subject can be stored in Windows-1252. Events are
    // built one at a time through order, so the appointments themselves are never rearranged.
    reading.ok = WriteEventFile(
        output, order.size(), [&](size_t i) { return AppointmentEvent(appointments[order[i]]); },
        sink, fits);
    return reading;
}

QString UnreadableDatesText(qsizetype rows) {
    return QCoreApplication::translate("Events", "Rows whose dates could not be read: %1")
        .arg(rows);
}

QString CutFieldsText(qsizetype fields) {
    return QCoreApplication::translate("Events", "Fields cut at %1 characters: %2")
        .arg(kMaxAppointmentFieldLength)
        .arg(fields);
}

QString ImportedMessage(qsizetype imported, qsizetype unreadableDates) {
    QString text = QCoreApplication::translate("Events", "Events imported: %1").arg(imported);
    // The unreadable-dates line is added after a CR only when some rows had such dates.
    if (unreadableDates > 0) text += QLatin1Char('\r') + UnreadableDatesText(unreadableDates);
    return text;
}

namespace {

AppointmentImport collected(const AppointmentReading& reading, std::vector<TEventRec>&& rows) {
    AppointmentImport result;
    result.ok = reading.ok;
    result.message = reading.message;
    result.detail = reading.detail;
    result.unreadableDates = reading.unreadableDates;
    // Rows are handed over only on success, so a failed import returns none even if some were
    // produced before the failure.
    if (reading.ok) result.rows = std::move(rows);
    return result;
}

RegionalFormats formatsFor(const QLocale& locale, std::optional<DateOrder> order) {
    // An explicit order also widens the accepted date separators, through the two-argument
    // RegionalFormats::of.
    return order ? RegionalFormats::of(locale, *order) : RegionalFormats::of(locale);
}

}  // namespace

AppointmentImport ImportAppointments(const QByteArray& bytes, const QLocale& locale,
                                     DaySerial today, std::optional<DateOrder> order) {
    std::vector<TEventRec> rows;
    const AppointmentReading reading =
        ReadAppointments(bytes, formatsFor(locale, order), today,
                         [&](Appointment&& a) { rows.push_back(AppointmentEvent(a)); });
    return collected(reading, std::move(rows));
}

AppointmentImport ImportAppointmentFile(const QString& path, const QLocale& locale, DaySerial today,
                                        std::optional<DateOrder> order) {
    std::vector<TEventRec> rows;
    const AppointmentReading reading =
        ReadAppointmentFile(path, formatsFor(locale, order), today,
                            [&](Appointment&& a) { rows.push_back(AppointmentEvent(a)); });
    return collected(reading, std::move(rows));
}

}  // namespace dw
