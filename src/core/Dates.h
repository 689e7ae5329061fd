#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>

namespace dw {

// Dates are held as day serial numbers: whole days counted from
// 30 December 1899 = 0, in the proleptic Gregorian calendar. Day of week
// (dow) runs 1 = Sunday ... 7 = Saturday.
using DaySerial = int;

struct YMD {
    int year = 1899;
    int month = 12;
    int day = 30;
    bool operator==(const YMD&) const = default;
};

// The days a date can be in the program: 1 January 0001 to 31 December 9999.
constexpr DaySerial kFirstDaySerial = -693593;
constexpr DaySerial kLastDaySerial = 2958465;

bool IsLeapYear(int year);
// 31, 28/29, 31, ... for month 1-12; 0 for a month outside 1-12.
int DaysInMonth(int month, int year);
// Valid for any year of the proleptic calendar; the caller keeps month and
// day in range (DaysInMonth tells).
DaySerial EncodeDate(int year, int month, int day);
bool IsValidDate(int year, int month, int day);
YMD DecodeDate(DaySerial date);
int DayOfWeek(DaySerial date);  // 1 = Sunday ... 7 = Saturday
int DayOfYear(DaySerial date);  // 1 ... 366
DaySerial Today();

// The date `months` calendar months after `date`, keeping the day of the
// month and lowering it to the last day of a shorter month (31 January + 1
// month = 28 or 29 February). A result beyond the years 1 to 9999 is held at
// 1 January 0001 or 31 December 9999, and `outside` (when given) says so.
YMD AddMonths(const YMD& date, long long months, bool* outside = nullptr);  // from the system clock

// The week number 1-53 of `date` for weeks starting on `weekstart`
// (0 = Sunday ... 6 = Saturday). With Monday this is ISO 8601 numbering
// except at the end of December, where the count goes on (52 or 53).
int WeekNumber(DaySerial date, int weekstart);

// Which row of month and weekday names the program shows.
enum class Language { English = 1, Local = 2, Custom = 3 };
// A stored value outside 1-3 counts as English.
Language LanguageFromInt(int value);

// Three rows of twelve month names and seven weekday names (Sunday first):
// English, the system locale's, and the user's own. `language` picks the row.
class NameTables {
  public:
    // English filled in, Local taken from `locale`, Custom empty.
    explicit NameTables(const QLocale& locale = QLocale::system());

    Language language = Language::English;

    QString MonthName(int month) const;  // month 1-12; empty outside
    QString DayName(int dow) const;      // dow 1-7; empty outside

    const QStringList& months(Language row) const { return months_[index(row)]; }
    const QStringList& dows(Language row) const { return dows_[index(row)]; }
    // Sets the Custom row. Missing names read empty; extra ones are dropped.
    void setCustom(const QStringList& months, const QStringList& dows);

    static const QStringList& englishMonths();
    static const QStringList& englishDays();

  private:
    static int index(Language row) { return static_cast<int>(row) - 1; }
    std::array<QStringList, 3> months_;
    std::array<QStringList, 3> dows_;
};

// What date texts depend on: the names in force and the first day of the
// week. Both belong to the preferences; this bundles them for the formatter.
struct DateNames {
    const NameTables& names;
    int weekstart = 0;
};

// Writes `date` with the program's two-letter format codes ("dd", "d2", "nn",
// "n2", "ds", "dw", "ww", "w1"-"w3", "wk", "mm", "m1"-"m3", "yy", "y2", "y3").
// Text between double quotes is literal; two double quotes give one.
QString FormatDate(const QString& format, DaySerial date, const DateNames& names);

// Minutes since midnight of an event time text such as "01:30pm" or "13:30".
int TimeTextToMinutes(const QString& text);

}  // namespace dw

namespace dw {

// The date a page is drawn for, kept both as a serial number and as its parts.
struct CurrentDate {
    DaySerial date = 0;
    int year = 1899;
    int month = 12;
    int day = 30;

    static CurrentDate fromSerial(DaySerial serial) {
        const YMD ymd = DecodeDate(serial);
        return CurrentDate{serial, ymd.year, ymd.month, ymd.day};
    }
    bool operator==(const CurrentDate&) const = default;
};

}  // namespace dw
