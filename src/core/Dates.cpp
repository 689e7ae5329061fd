/*
 * Converts between calendar dates and day serials, and writes date texts. EncodeDate and
 * DecodeDate do the serial arithmetic over 400-year cycles. Weekday, day of year, week number and
 * month steps all come from serials or from decoded parts. FormatDate reads two-letter codes; it
 * takes names from the NameTables row in force and the week start from DateNames.
 */
#include "core/Dates.h"

#include <QDate>
#include <algorithm>

namespace dw {

namespace {

// Days from 1 March of year 0 based arithmetic (H. Hinnant's civil calendar
// algorithms), shifted so that 30 December 1899 is day 0.
constexpr long long kEpochShift = 693899;  // days_from_civil(1899,12,30) from 0000-03-01

// Counts with the year starting on 1 March, so a leap day is the last day of its year and January
// and February count in the year before. Eras are 400-year blocks of 146097 days, floored for
// negative years so that yoe stays 0 to 399.
long long daysFromCivil(long long y, int m, int d) {
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // March gives doy = d - 1; April gives (153 + 2) / 5 = 31, plus d - 1.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe;
}

}  // namespace

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int month, int year) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2 && IsLeapYear(year)) return 29;
    return kLengths[month - 1];
}

bool IsValidDate(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(month, year);
}

// The shift makes EncodeDate(1899, 12, 30) = 0 and EncodeDate(1900, 1, 1) = 2.
DaySerial EncodeDate(int year, int month, int day) {
    return static_cast<DaySerial>(daysFromCivil(year, month, day) - kEpochShift);
}

// Runs daysFromCivil backward: era and day of era first, then the year of era allowing for leap
// days, then the March-based month; January and February move into the next calendar year.
YMD DecodeDate(DaySerial date) {
    long long z = static_cast<long long>(date) + kEpochShift;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const long long y = yoe + era * 400 + (m <= 2);
    return YMD{static_cast<int>(y), m, d};
}

int DayOfWeek(DaySerial date) {
    // Day 0 (30 December 1899) was a Saturday.
    int r = (date + 6) % 7;
    // In C++ the remainder keeps the dividend's sign, so day -7 gives -1 here, raised to 6, then
    // dow 7 (Saturday).
    if (r < 0) r += 7;
    return r + 1;
}

int DayOfYear(DaySerial date) {
    return date - EncodeDate(DecodeDate(date).year, 1, 1) + 1;
}

DaySerial Today() {
    QDate d = QDate::currentDate();
    return EncodeDate(d.year(), d.month(), d.day());
}

YMD AddMonths(const YMD& date, long long months, bool* outside) {
    // Months are counted from month 0 of year 0: 15 November 2024 plus 3 months gives index 24301,
    // so year 2025, month 2. An index below 12 is a year before 1; one above 9999 * 12 + 11 is a
    // year after 9999.
    const long long index = static_cast<long long>(date.year) * 12 + (date.month - 1) + months;
    const bool below = index < 12;
    const bool above = index > 9999LL * 12 + 11;
    if (outside) *outside = below || above;
    if (below) return YMD{1, 1, 1};
    if (above) return YMD{9999, 12, 31};
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    // 31 January 2023 plus 1 month gives 28 February.
    return YMD{year, month, std::min(date.day, DaysInMonth(month, year))};
}

int WeekNumber(DaySerial x, int weekstart) {
    const int year = DecodeDate(x).year;
    const DaySerial jan1 = EncodeDate(year, 1, 1);
    // q is the number of days from 1 January to the first day that starts a week; when q is 4 or
    // more, week 1 begins in the previous December. Monday weeks in 2021 (1 January a Friday, dow
    // 6): q = (1 - 5 + 7) % 7 = 3, so week 1 starts on 4 January.
    const int q = ((weekstart - (DayOfWeek(jan1) - 1)) % 7 + 7) % 7;
    DaySerial start = jan1 + q;
    if (q >= 4) start -= 7;
    if (x >= start) return (x - start) / 7 + 1;
    // A date before week 1 falls in the last week of the previous year. That week is 53 when that
    // year began on the fourth day of the week (position 3), or on the third day in a leap year;
    // otherwise it is 52.
    const DaySerial prevJan1 = EncodeDate(year - 1, 1, 1);
    const int position = ((DayOfWeek(prevJan1) - 1 - weekstart) % 7 + 7) % 7;
    if (position == 3 || (position == 2 && IsLeapYear(year - 1))) return 53;
    return 52;
}

Language LanguageFromInt(int value) {
    if (value == 2) return Language::Local;
    if (value == 3) return Language::Custom;
    return Language::English;
}

const QStringList& NameTables::englishMonths() {
    static const QStringList names = {
        QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),   QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

const QStringList& NameTables::englishDays() {
    static const QStringList names = {QStringLiteral("Sunday"),   QStringLiteral("Monday"),
                                      QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
                                      QStringLiteral("Thursday"), QStringLiteral("Friday"),
                                      QStringLiteral("Saturday")};
    return names;
}

NameTables::NameTables(const QLocale& locale) {
    // Row 0 is English, row 1 the locale's and row 2 Custom, matching index() for Language 1 to 3.
    months_[0] = englishMonths();
    dows_[0] = englishDays();
    for (int m = 1; m <= 12; ++m) months_[1] << locale.monthName(m, QLocale::LongFormat);
    // QLocale counts Monday = 1 ... Sunday = 7.
    for (int dow = 1; dow <= 7; ++dow)
        dows_[1] << locale.dayName(dow == 1 ? 7 : dow - 1, QLocale::LongFormat);
    setCustom({}, {});
}

void NameTables::setCustom(const QStringList& months, const QStringList& dows) {
    // mid() drops names past 12 and 7, and the loops pad with empty strings, so every row keeps
    // exactly 12 and 7 entries for MonthName and DayName to index.
    QStringList m = months.mid(0, 12), d = dows.mid(0, 7);
    while (m.size() < 12) m << QString();
    while (d.size() < 7) d << QString();
    months_[2] = m;
    dows_[2] = d;
}

QString NameTables::MonthName(int month) const {
    if (month < 1 || month > 12) return QString();
    return months_[index(language)][month - 1];
}

QString NameTables::DayName(int dow) const {
    if (dow < 1 || dow > 7) return QString();
    return dows_[index(language)][dow - 1];
}

QString FormatDate(const QString& format, DaySerial date, const DateNames& ctx) {
    const YMD ymd = DecodeDate(date);
    const int dow = DayOfWeek(date);
    const QString yearText = QString::number(ymd.year);

    // Appends the text of a known two-character code and returns true, or returns false. ds counts
    // from Sunday = 0, dw from the week start (a Monday with weekstart 1 gives 0). y2 and y3 take
    // the year's third and fourth digits: 2024 gives 24 and '24.
    auto code = [&](QChar a, QChar b, QString& out) -> bool {
        const char16_t c1 = a.unicode(), c2 = b.unicode();
        auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
        if (c1 == u'd') {
            switch (c2) {
                case u'd':
                    out += QString::number(ymd.day);
                    return true;
                case u'2':
                    out += two(ymd.day);
                    return true;
                case u's':
                    out += QString::number(dow - 1);
                    return true;
                case u'w': {
                    int pos = dow - 1 - ctx.weekstart;
                    if (pos < 0) pos += 7;
                    out += QString::number(pos);
                    return true;
                }
            }
        } else if (c1 == u'n') {
            if (c2 == u'n') {
                out += QString::number(ymd.month);
                return true;
            }
            if (c2 == u'2') {
                out += two(ymd.month);
                return true;
            }
        } else if (c1 == u'w') {
            switch (c2) {
                case u'w':
                    out += ctx.names.DayName(dow);
                    return true;
                case u'1':
                case u'2':
                case u'3':
                    out += ctx.names.DayName(dow).left(c2 - u'0');
                    return true;
                case u'k':
                    out += QString::number(WeekNumber(date, ctx.weekstart));
                    return true;
            }
        } else if (c1 == u'm') {
            switch (c2) {
                case u'm':
                    out += ctx.names.MonthName(ymd.month);
                    return true;
                case u'1':
                case u'2':
                case u'3':
                    out += ctx.names.MonthName(ymd.month).left(c2 - u'0');
                    return true;
            }
        } else if (c1 == u'y') {
            switch (c2) {
                case u'y':
                    out += yearText;
                    return true;
                case u'2':
                    out += yearText.mid(2, 2);
                    return true;
                case u'3':
                    out += QLatin1Char('\'') + yearText.mid(2, 2);
                    return true;
            }
        }
        return false;
    };

    QString result;
    QString pending;
    bool quoted = false;
    // Holds at most two characters in pending: a known pair is replaced by its text; otherwise the
    // first character is written and the second waits to pair with the next. "dd/n2" for 5 March
    // 2024 gives 5/03.
    for (QChar c : format) {
        if (c == QLatin1Char('"')) {
            result += pending;
            // A quote that closes a quoted run with nothing in it writes one quote, so "" gives ".
            // Inside quotes, characters only gather; they are written as they stand when the run
            // closes.
            if (quoted && pending.isEmpty()) result += QLatin1Char('"');
            pending.clear();
            quoted = !quoted;
            continue;
        }
        pending += c;
        if (quoted || pending.size() != 2) continue;
        if (code(pending[0], pending[1], result)) {
            pending.clear();
        } else {
            result += pending[0];
            pending.remove(0, 1);
        }
    }
    // Writes a last unpaired character, or the text of a quoted run that never closed.
    result += pending;
    return result;
}

int TimeTextToMinutes(const QString& text) {
    auto number = [&](qsizetype from) {
        bool ok = false;
        int v = text.mid(from, 2).toInt(&ok);
        return ok ? v : 0;
    };
    // Hours come from positions 0-1 and minutes from 3-4, unreadable digits counting as 0, and
    // "pm" at 5-6 adds 12; then 12 becomes 0 and 24 becomes 12. "01:30pm" gives 810, "12:15am"
    // gives 15 and "12:30pm" gives 750.
    int hours = number(0);
    const int minutes = number(3);
    if (text.mid(5, 2).toLower() == QLatin1String("pm")) hours += 12;
    if (hours == 12)
        hours = 0;
    else if (hours == 24)
        hours = 12;
    return hours * 60 + minutes;
}

}  // namespace dw
