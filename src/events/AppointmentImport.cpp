#include "AppointmentImport.h"

#include <QStringDecoder>

#include "Occurrences.h"
#include "TextCodec.h"

namespace dw {

namespace {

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
        while (pos < s.size() && isDigit(s[pos]) && n < 1000)
            n = n * 10 + (s[pos++].unicode() - u'0');
        if (pos == from) return false;
        value = n;
        digits = static_cast<int>(pos - from);
        return true;
    }
    bool character(QChar c) {
        const bool blanks = skipBlanks();
        if (c == QLatin1Char(' ')) return blanks;
        if (pos < s.size() && s[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool word(const QString& w) {
        skipBlanks();
        if (w.isEmpty() || QStringView(s).mid(pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        pos += w.size();
        return true;
    }
};

enum class DateOrder { MDY, DMY, YMD };

// The order of day, month and year and the separator of a short date format
// such as "M/d/yy", "dd.MM.yy" or "yyyy-MM-dd".
void dateFormatParts(const QString& format, DateOrder& order, QChar& separator) {
    order = DateOrder::MDY;
    separator = QChar();
    bool orderFound = false, quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (quoted) continue;
        const char16_t u = c.toLower().unicode();
        if (!orderFound && (u == u'd' || u == u'm' || u == u'y')) {
            order = u == u'd' ? DateOrder::DMY : u == u'm' ? DateOrder::MDY : DateOrder::YMD;
            orderFound = true;
        } else if (separator.isNull() && !c.isLetter()) {
            separator = c;
        }
    }
    if (separator.isNull()) separator = QLatin1Char('/');
}

QChar timeSeparator(const QString& format) {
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
int scanAmPm(Scanner& in, const QLocale& locale) {
    if (in.word(locale.amText()) || in.word(QStringLiteral("AM"))) return 0;
    if (in.word(locale.pmText()) || in.word(QStringLiteral("PM"))) return 12;
    return -1;
}

QString field(const QStringList& record, int index) {
    return index < record.size() ? record[index] : QString();
}

}  // namespace

QString DecodeAppointmentText(const QByteArray& bytes) {
    auto decodeWith = [&](QStringConverter::Encoding encoding, int bomSize) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
        return QString(decoder(QByteArrayView(bytes).sliced(bomSize)));
    };
    if (bytes.startsWith("\xEF\xBB\xBF")) return decodeWith(QStringConverter::Utf8, 3);
    if (bytes.startsWith("\xFF\xFE")) return decodeWith(QStringConverter::Utf16LE, 2);
    if (bytes.startsWith("\xFE\xFF")) return decodeWith(QStringConverter::Utf16BE, 2);
    return DecodeWindows1252(bytes);
}

std::vector<QStringList> SplitAppointmentRecords(const QString& text) {
    enum class State { Between, Quoted, AfterQuote };
    std::vector<QStringList> records;
    QStringList fields;
    QString buffer;
    State state = State::Between;
    bool pending = false;  // characters read since the last record ended
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isLineEnd(c) && state != State::Quoted) {
            if (state == State::AfterQuote) fields << buffer;
            records.push_back(fields);
            fields.clear();
            buffer.clear();
            state = State::Between;
            pending = false;
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            continue;
        }
        pending = true;
        switch (state) {
            case State::Between:
                if (c == QLatin1Char('"')) {
                    buffer.clear();
                    state = State::Quoted;
                } else if (c == QLatin1Char(',')) {
                    fields << QString();
                }
                break;
            case State::Quoted:
                if (c == QLatin1Char('"'))
                    state = State::AfterQuote;
                else
                    buffer += c;
                break;
            case State::AfterQuote:
                if (c == QLatin1Char(',')) {
                    fields << buffer;
                    buffer.clear();
                    state = State::Between;
                } else {
                    buffer += c;
                    state = State::Quoted;
                }
                break;
        }
    }
    if (pending) {
        if (state == State::AfterQuote) fields << buffer;
        records.push_back(fields);
    }
    return records;
}

bool ReadRegionalDate(const QString& text, const QLocale& locale, DaySerial today,
                      DaySerial& date) {
    DateOrder order;
    QChar separator;
    dateFormatParts(locale.dateFormat(QLocale::ShortFormat), order, separator);
    Scanner in{text};
    int n1 = 0, n2 = 0, n3 = 0, l1 = 0, l2 = 0, l3 = 0;
    if (!in.number(n1, l1) || !in.character(separator) || !in.number(n2, l2)) return false;
    const int currentYear = DecodeDate(today).year;
    int y = currentYear, m = 0, d = 0;
    if (in.character(separator)) {
        if (!in.number(n3, l3)) return false;
        int yearDigits = l3;
        switch (order) {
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
            y += centuryStart / 100 * 100;
            if (y < centuryStart) y += 100;
        }
    } else if (order == DateOrder::DMY) {
        d = n1, m = n2;
    } else {
        m = n1, d = n2;
    }
    in.character(separator);  // a trailing separator, as in "24. 7. 4."
    if (!in.atEnd() || y < 1 || y > 9999 || !IsValidDate(y, m, d)) return false;
    date = EncodeDate(y, m, d);
    return true;
}

bool ReadRegionalTime(const QString& text, const QLocale& locale, int& minutes) {
    const QChar separator = timeSeparator(locale.timeFormat(QLocale::ShortFormat));
    Scanner in{text};
    int baseHour = scanAmPm(in, locale);
    int hour = 0, minute = 0, second = 0, fraction = 0, digits = 0;
    if (!in.number(hour, digits)) return false;
    if (in.character(separator)) {
        if (!in.number(minute, digits)) return false;
        if (in.character(separator)) {
            if (!in.number(second, digits)) return false;
            if (in.character(locale.decimalPoint().at(0)) && !in.number(fraction, digits))
                return false;
        }
    }
    if (baseHour < 0) baseHour = scanAmPm(in, locale);
    if (baseHour >= 0) {
        if (hour == 0 || hour > 12) return false;
        if (hour == 12) hour = 0;
        hour += baseHour;
    }
    if (!in.atEnd() || hour > 23 || minute > 59 || second > 59 || fraction > 999) return false;
    minutes = hour * 60 + minute;
    return true;
}

AppointmentImport ImportAppointments(const QByteArray& bytes, const QLocale& locale,
                                     DaySerial today) {
    AppointmentImport result;
    const std::vector<QStringList> records = SplitAppointmentRecords(DecodeAppointmentText(bytes));
    if (records.size() < 2) {
        result.message = QStringLiteral("File is invalid or empty");
        return result;
    }
    int columns[6];
    for (int i = 0; i < 6; ++i) {
        columns[i] = -1;
        for (qsizetype j = 0; j < records[0].size() && columns[i] < 0; ++j)
            if (records[0][j].compare(QLatin1String(kHeaders[i]), Qt::CaseInsensitive) == 0)
                columns[i] = static_cast<int>(j);
        if (columns[i] < 0) {
            result.message = QStringLiteral(
                "File is missing one or more required field headers:\r\r"
                "Subject, Start Date, Start Time, End Date, End Time, All day event");
            return result;
        }
    }
    result.rows.reserve(records.size() - 1);
    for (size_t r = 1; r < records.size(); ++r) {
        const QStringList& record = records[r];
        auto column = [&](Column c) { return field(record, columns[c]); };
        const bool allDay = column(AllDay) == QLatin1String("True");
        auto dateText = [&](Column c, const char* fallback, int shift) {
            DaySerial date = 0;
            if (!ReadRegionalDate(column(c), locale, today, date))
                return QString::fromLatin1(fallback);
            return StoredDateText(date - shift);
        };
        auto timeText = [&](Column c) {
            if (allDay) return QString();
            int minutes = 0;
            return ReadRegionalTime(column(c), locale, minutes) ? EventTimeText(minutes)
                                                                : QStringLiteral("12:00am");
        };
        TEventRec e = NewEvent();
        e.Event = column(Subject);
        e.Timed = allDay ? QStringLiteral("No") : QStringLiteral("Yes");
        e.StartDate = dateText(StartDate, "1600-01-01", 0);
        e.StartTime = timeText(StartTime);
        e.StopDate = dateText(EndDate, "3999-12-31", allDay ? 1 : 0);
        e.StopTime = timeText(EndTime);
        e.modified = true;
        result.rows.push_back(std::move(e));
    }
    result.ok = true;
    return result;
}

AppointmentImport ImportAppointmentFile(const QString& path, const QLocale& locale,
                                        DaySerial today) {
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) bytes.clear();
    return ImportAppointments(bytes, locale, today);
}

}  // namespace dw
