/*
 * Checks the day-serial arithmetic against QDate, then week numbering for several week starts. It
 * also covers the date format codes with English, local and custom name tables, parsing of time
 * text, and month addition that lowers the day when it must. The fmt helper builds name tables
 * from a German locale plus custom rows, so the Language value decides which row a name comes
 * from.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "TestSupport.h"
#include "core/Dates.h"

using namespace dw;

TEST(Dates, SerialNumbersAgreeWithTheProlepticCalendar) {
    // Serial 0 is 30 December 1899, so 1 January 1900 is 2. DayOfWeek counts Sunday as 1 up to
    // Saturday as 7, which makes serial 0 a Saturday.
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2018, 9, 7), 43350);
    EXPECT_EQ(DayOfWeek(EncodeDate(2018, 9, 7)), 6);  // Friday
    EXPECT_EQ(DayOfWeek(0), 7);                       // Saturday
    // base turns Julian day numbers into serials. QDate uses the proleptic Gregorian calendar, so
    // years before 1582 are checked against it as well.
    const qint64 base = QDate(1899, 12, 30).toJulianDay();
    for (int y : {1, 1582, 1600, 1700, 1899, 1900, 2000, 2024, 3999, 9999}) {
        for (int m = 1; m <= 12; ++m) {
            for (int d : {1, 15, DaysInMonth(m, y)}) {
                const DaySerial s = EncodeDate(y, m, d);
                ASSERT_EQ(s, QDate(y, m, d).toJulianDay() - base) << y << "-" << m << "-" << d;
                ASSERT_EQ(DecodeDate(s), (YMD{y, m, d}));
                // QDate numbers Monday 1 to Sunday 7. Adding % 7 + 1 maps Sunday 7 to 1 and Monday
                // 1 to 2, matching DayOfWeek.
                ASSERT_EQ(DayOfWeek(s), QDate(y, m, d).dayOfWeek() % 7 + 1);
            }
        }
    }
    // 2016 is leap, so 31 December is day 366. In 2017, 31 + 28 days come before 1 March, giving
    // 60.
    EXPECT_EQ(DayOfYear(EncodeDate(2016, 12, 31)), 366);
    EXPECT_EQ(DayOfYear(EncodeDate(2017, 3, 1)), 60);
}

TEST(Dates, DaysInMonth) {
    EXPECT_EQ(DaysInMonth(2, 1900), 28);
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
    EXPECT_EQ(DaysInMonth(2, 2024), 29);
    EXPECT_EQ(DaysInMonth(2, 2023), 28);
    EXPECT_EQ(DaysInMonth(4, 2023), 30);
    EXPECT_EQ(DaysInMonth(12, 2023), 31);
    // A month outside 1..12 yields 0 days.
    EXPECT_EQ(DaysInMonth(13, 2023), 0);
    EXPECT_FALSE(IsValidDate(2023, 2, 29));
    EXPECT_TRUE(IsValidDate(2024, 2, 29));
}

TEST(Dates, WeekNumbers) {
    struct Case {
        int y, m, d, weekstart, week;
    };
    // weekstart is DayOfWeek minus one, as these cases show: 0 is Sunday, 1 Monday, 6 Saturday.
    const Case cases[] = {
        {2016, 1, 1, 1, 53},    // Friday: belongs to the last week of 2015
        {2016, 1, 4, 1, 1},     // first Monday
        {2018, 12, 31, 1, 53},  // December continues the count
        {2018, 1, 1, 1, 1},     // a Monday
        {2021, 1, 1, 1, 53},    // 2020 was leap and began on Wednesday (position 2)
        {2022, 1, 1, 1, 52},    // 2021 began on a Friday
        {2017, 1, 1, 1, 52},    // a Sunday; 2016 began on a Friday
        {2017, 1, 1, 0, 1},     // a Sunday with weeks starting on Sunday
        {2017, 12, 31, 0, 53}, {2023, 1, 1, 0, 1},  // Sunday
        {2022, 1, 1, 0, 52},  // Saturday before the first Sunday-week (2021 began on a Friday)
        {2022, 1, 2, 0, 1},    {2024, 6, 15, 1, 24},
        {2024, 6, 15, 6, 25},  // weeks from Saturday: the first began on 30 December
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.y << "-" << c.m << "-" << c.d << " weekstart " << c.weekstart);
        EXPECT_EQ(WeekNumber(EncodeDate(c.y, c.m, c.d), c.weekstart), c.week);
    }
    // With Monday weeks the numbering is ISO 8601 outside late December.
    for (DaySerial s = EncodeDate(1990, 1, 1); s < EncodeDate(2030, 1, 1); ++s) {
        const YMD ymd = DecodeDate(s);
        const int iso = QDate(ymd.year, ymd.month, ymd.day).weekNumber();
        // ISO puts the last days of some Decembers into week 1 of the next year. WeekNumber keeps
        // counting instead, so only 52 or more is required there; 31 December 2018 gives 53.
        if (ymd.month == 12 && iso == 1) {
            ASSERT_GE(WeekNumber(s, 1), 52);
        } else {
            ASSERT_EQ(WeekNumber(s, 1), iso) << ymd.year << "-" << ymd.month << "-" << ymd.day;
        }
    }
}

namespace {
// Formats one date. The German locale supplies Local names and the custom rows supply Custom
// names; weekstart feeds the dw code and the week number.
QString fmt(const QString& format, int y, int m, int d, int weekstart = 0,
            Language language = Language::English) {
    NameTables names(QLocale(QLocale::German, QLocale::Germany));
    names.setCustom({"Jan.", "Feb.", "Mar.", "Apr.", "May.", "Jun.", "Jul.", "Aug.", "Sep.", "Oct.",
                     "Nov.", "Dec."},
                    {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"});
    names.language = language;
    return FormatDate(format, EncodeDate(y, m, d), DateNames{names, weekstart});
}
}  // namespace

TEST(Dates, FormatDateCodes) {
    struct Case {
        const char* format;
        const char* expected;
    };
    // 7 September 2018, a Friday.
    const Case cases[] = {
        {"d2.n2.yy", "07.09.2018"},
        {"m3 dd", "Sep 7"},
        {"ww", "Friday"},
        {"dd\"th of\" mm", "7th of September"},
        {"ddth of mm", "7th of September"},
        {"Summer", "SuSeptemberer"},
        {"\"\"", "\""},
        {"dd \"open", "7 open"},
        {"ddd", "7d"},
        {"nn/n2", "9/09"},
        {"ds dw", "5 5"},
        {"w1 w2 w3", "F Fr Fri"},
        {"m1 m2 m3", "S Se Sep"},
        {"wk", "36"},
        {"y2 y3", "18 '18"},
        {"yy-n2-d2", "2018-09-07"},
        {"w3-dd", "Fri-7"},
        {"mm dd, yy", "September 7, 2018"},
        {"\"dd\"dd", "dd7"},
        {"x", "x"},
        {"", ""},
        {"DD", "DD"},
    };
    // Two-letter codes are replaced and are case sensitive, so DD stays. Quoted text is copied
    // without its quotes, a doubled quote gives one quote, and an unclosed quote runs to the end.
    // Other letters stay as they are, so in Summer only mm becomes a name. ddd reads as dd
    // followed by a literal d. For Friday, ds counts from Sunday and gives 5.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(fmt(QString::fromUtf8(c.format), 2018, 9, 7), QString::fromUtf8(c.expected));
    }
    // "dw" counts from the first day of the week: 10 September 2018 is a Monday.
    EXPECT_EQ(fmt("dw", 2018, 9, 10, 1), "0");
    // 10 September 2018 is a Monday, so with weeks from Sunday dw gives 1. On Sunday 9 September
    // with weeks from Monday, dw gives 6, while ds, counted from Sunday, gives 0.
    EXPECT_EQ(fmt("dw", 2018, 9, 10, 0), "1");
    EXPECT_EQ(fmt("dw", 2018, 9, 9, 1), "6");
    EXPECT_EQ(fmt("ds", 2018, 9, 9, 1), "0");
    EXPECT_EQ(fmt("d2", 2018, 9, 17), "17");
}

TEST(Dates, NameRows) {
    // The custom day row holds one form per day, so both ww and w3 give Fr under Custom, while mm
    // gives the custom Sep.
    EXPECT_EQ(fmt("ww mm", 2018, 9, 7, 0, Language::Local), "Freitag September");
    EXPECT_EQ(fmt("w3 m3", 2018, 3, 2, 0, Language::Local), QStringLiteral("Fre M\u00E4r"));
    EXPECT_EQ(fmt("ww mm", 2018, 9, 7, 0, Language::Custom), "Fr Sep.");
    EXPECT_EQ(fmt("w3", 2018, 9, 7, 0, Language::Custom), "Fr");

    NameTables names;
    EXPECT_EQ(names.MonthName(1), "January");
    EXPECT_EQ(names.DayName(1), "Sunday");
    EXPECT_EQ(names.MonthName(13), "");
    names.language = Language::Custom;
    EXPECT_EQ(names.MonthName(5), "");  // nothing entered yet
    EXPECT_EQ(LanguageFromInt(0), Language::English);
    EXPECT_EQ(LanguageFromInt(2), Language::Local);
    EXPECT_EQ(LanguageFromInt(3), Language::Custom);
    // A value outside the known ones, such as 4, falls back to English.
    EXPECT_EQ(LanguageFromInt(4), Language::English);
}

TEST(Dates, TimeTextToMinutes) {
    struct Case {
        const char* text;
        int minutes;
    };
    // 12:15am gives 15, and 01:30pm gives 810 minutes, that is 13 hours 30. A pm after a space is
    // not honoured, so 07:45 pm stays 465. Text with no digits gives 0.
    const Case cases[] = {
        {"12:15", 15},  {"12:15am", 15},  {"12:15pm", 735},  {"01:30pm", 810},
        {"13:30", 810}, {"08:05am", 485}, {"11:59PM", 1439}, {"", 0},
        {"xx:yy", 0},   {"09", 540},      {"24:00", 720},    {"07:45 pm", 465},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TimeTextToMinutes(c.text), c.minutes);
    }
}

TEST(Dates, AddMonthsKeepsTheDayOrLowersIt) {
    struct Case {
        YMD from;
        long long months;
        YMD to;
        bool outside;
    };
    // When the result would leave years 1 to 9999, it is clamped to 31 December 9999 or 1 January
    // 1 and the flag is set. A count of months far beyond int range still lands on the clamp.
    const Case cases[] = {
        {{2019, 1, 31}, 1, {2019, 2, 28}, false},
        {{2024, 1, 31}, 1, {2024, 2, 29}, false},
        {{2024, 2, 29}, 12, {2025, 2, 28}, false},
        {{2024, 12, 15}, 1, {2025, 1, 15}, false},
        {{2024, 1, 15}, -13, {2022, 12, 15}, false},
        {{9999, 12, 1}, 1, {9999, 12, 31}, true},
        {{1, 1, 15}, -1, {1, 1, 1}, true},
        {{2024, 5, 31}, 2147483647LL * 12, {9999, 12, 31}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.year << "-" << c.from.month << "-" << c.from.day
                                        << " + " << c.months);
        // The flag starts as the opposite of the expected value, so the check proves AddMonths
        // writes it both ways.
        bool outside = !c.outside;
        EXPECT_EQ(AddMonths(c.from, c.months, &outside), c.to);
        EXPECT_EQ(outside, c.outside);
    }
}
