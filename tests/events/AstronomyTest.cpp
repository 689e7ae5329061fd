/*
 * Checks the astronomy functions against fixed dates and published worked examples: Easter by
 * year, Delta T, the mean and corrected seasons, and moon phases by lunation. Each is turned into
 * a local moment whose whole part is a day serial and whose fraction is the time of day.
 * MomentDate and MomentTimeText are checked on their own, including how negative moments round and
 * how out-of-range values are refused. A last test runs AstronomyCache twice over the same ranges
 * and requires its answers to equal direct calls exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EventTestSupport.h"
#include "events/Astronomy.h"
#include "events/AstronomyCache.h"

namespace dw {
namespace {

using test::D;

// Each row pairs a year with its Easter Sunday as D parses it, and SCOPED_TRACE puts the year into
// any failure message.
TEST(EasterDate, KnownSundays) {
    const struct {
        int year;
        const char* easter;
    } cases[] = {
        {1818, "1818-03-22"}, {2285, "2285-03-22"},  // earliest possible
        {1943, "1943-04-25"}, {2038, "2038-04-25"},  // latest possible
        {2024, "2024-03-31"}, {2025, "2025-04-20"}, {1600, "1600-04-02"},
        {2000, "2000-04-23"}, {1961, "1961-04-02"}, {2019, "2019-04-21"},
        {2008, "2008-03-23"}, {1954, "1954-04-18"}, {2011, "2011-04-24"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(EasterDate(c.year), D(c.easter));
    }
}

TEST(EasterDate, AlwaysASundayBetween22MarchAnd25April) {
    // Sweeps every year from 1600 to 3999 and stops at the first bad one, since ASSERT ends the
    // test; DayOfWeek returning 1 is taken as Sunday here.
    for (int year = 1600; year <= 3999; ++year) {
        const DaySerial e = EasterDate(year);
        ASSERT_EQ(DayOfWeek(e), 1) << year;
        ASSERT_GE(e, EncodeDate(year, 3, 22)) << year;
        ASSERT_LE(e, EncodeDate(year, 4, 25)) << year;
    }
}

TEST(DeltaT, Parabola) {
    // The three years are symmetric about 1820: 1620 and 2020 both lie 200 years away and give the
    // same 104 seconds, while 1820 itself gives the vertex value of -20.
    EXPECT_DOUBLE_EQ(DeltaTSeconds(1820), -20.0);
    EXPECT_DOUBLE_EQ(DeltaTSeconds(2020), 104.0);
    EXPECT_DOUBLE_EQ(DeltaTSeconds(1620), 104.0);
}

// Meeus, Example 27.a: the June solstice of 1962.
TEST(SeasonMoment, MeeusWorkedExample) {
    // The mean JDE comes from the polynomial alone; the second call adds the periodic corrections,
    // which move this example by 0.00656 days, about nine and a half minutes.
    EXPECT_NEAR(MeanSeasonJde(1962, JuneSolstice), 2437837.38589, 0.00001);
    EXPECT_NEAR(SeasonJde(1962, JuneSolstice), 2437837.39245, 0.00001);
}

// Meeus gives the mean seasons twice: Table 27.A for the years -1000 to
// +1000 and Table 27.B from +1000 on. At the year 1000 both must agree;
// the values here are Table 27.A's at Y = 1. A wrong sign in a Table 27.B
// term shows as a quarter of a day.
TEST(SeasonMoment, MeanSeasonTablesMeetAtTheYear1000) {
    // With Y = 1 every power of Y is 1, so each row is just the sum of Table 27.A's coefficients
    // for that season, in season order 0 to 3.
    const double tableA[4] = {
        1721139.29189 + 365242.13740 + 0.06134 + 0.00111 - 0.00071,
        1721233.25401 + 365241.72562 - 0.05323 + 0.00907 + 0.00025,
        1721325.70455 + 365242.49558 - 0.11677 - 0.00297 + 0.00074,
        1721414.39987 + 365242.88257 - 0.00769 - 0.00933 - 0.00006,
    };
    for (int season = 0; season < 4; ++season) {
        SCOPED_TRACE(season);
        EXPECT_NEAR(MeanSeasonJde(1000, season), tableA[season], 0.00003);
    }
}

TEST(SeasonMoment, LocalDateAndMinute) {
    const struct {
        int year, season, timezone;
        const char* date;
        const char* time;
    } cases[] = {
        {2024, MarchEquinox, 0, "2024-03-20", "03:05am"},
        {2024, MarchEquinox, -5, "2024-03-19", "10:05pm"},
        // Before the day serial zero the zone shifts the same way.
        {1850, MarchEquinox, 1, "1850-03-21", "12:02am"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(c.year).arg(c.season).arg(c.timezone).toStdString());
        // SeasonMoment already applies the zone, so the date and minute read back are local: the
        // 03:05am equinox at zone -5 becomes 10:05pm the day before, and in 1850 zone +1 turns
        // 11:02pm on the 20th into 12:02am on the 21st.
        const double moment = SeasonMoment(c.year, c.season, c.timezone);
        DaySerial day = 0;
        ASSERT_TRUE(MomentDate(moment, day));
        EXPECT_EQ(day, D(c.date));
        EXPECT_EQ(MomentTimeText(moment), QString::fromLatin1(c.time));
    }
}

// Universal Time of some seasons and phases as almanacs list them; the
// simple Delta T keeps the results within a few minutes.
TEST(Astronomy, CloseToAlmanacMoments) {
    // Builds a day-serial moment from a date and a clock time: 03:06 is 186 minutes, so 186 / 1440
    // ≈ 0.129 of a day is added.
    auto ut = [](const char* date, int hour, int minute) {
        return D(date) + (hour * 60 + minute) / 1440.0;
    };
    const struct {
        const char* what;
        double computed, almanac;
    } cases[] = {
        {"2024 March equinox", SeasonMoment(2024, MarchEquinox, 0), ut("2024-03-20", 3, 6)},
        {"2024 June solstice", SeasonMoment(2024, JuneSolstice, 0), ut("2024-06-20", 20, 51)},
        {"2024 September equinox", SeasonMoment(2024, SeptemberEquinox, 0),
         ut("2024-09-22", 12, 44)},
        {"2024 December solstice", SeasonMoment(2024, DecemberSolstice, 0),
         ut("2024-12-21", 9, 20)},
        {"2000 March equinox", SeasonMoment(2000, MarchEquinox, 0), ut("2000-03-20", 7, 35)},
        {"New Moon", MoonPhaseMoment(NewMoon, D("2024-01-11"), 0), ut("2024-01-11", 11, 57)},
        {"First Quarter", MoonPhaseMoment(FirstQuarter, D("2024-01-18"), 0),
         ut("2024-01-18", 3, 53)},
        {"Full Moon", MoonPhaseMoment(FullMoon, D("2024-01-25"), 0), ut("2024-01-25", 17, 54)},
        {"Last Quarter", MoonPhaseMoment(LastQuarter, D("2024-02-02"), 0),
         ut("2024-02-02", 23, 18)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The tolerance is three minutes expressed in days.
        EXPECT_NEAR(c.computed, c.almanac, 3.0 / 1440.0);
    }
}

TEST(SeasonMoment, OtherSeasonNumbersGiveZero) {
    // Season numbers just outside 0 to 3 make SeasonMoment return 0.0 rather than a moment.
    EXPECT_EQ(SeasonMoment(2024, 4, 0), 0.0);
    EXPECT_EQ(SeasonMoment(2024, -1, 0), 0.0);
}

// Meeus, Example 49.a: the New Moon of February 1977.
TEST(MoonPhaseMoment, MeeusNewMoonExample) {
    // LunationOf counts lunations so that February 1977 is number -283, the k of the worked
    // example.
    EXPECT_EQ(LunationOf(D("1977-02-18")), -283);
    EXPECT_NEAR(MoonPhaseJde(NewMoon, -283), 2443192.65118, 0.00001);
    const double moment = MoonPhaseMoment(NewMoon, D("1977-02-18"), 0);
    DaySerial day = 0;
    ASSERT_TRUE(MomentDate(moment, day));
    EXPECT_EQ(day, D("1977-02-18"));
    // 3h37m40s dynamical time, less Delta T of about 56 seconds.
    EXPECT_NEAR((moment - day) * 1440.0, 3 * 60 + 37 - 1, 1.0);
}

// Meeus, Example 49.b: the first Last Quarter of 2044 (k = 544.75).
TEST(MoonPhaseMoment, MeeusLastQuarterExample) {
    // The call passes lunation 545 for k = 544.75, so a Last Quarter is reached by stepping a
    // quarter lunation back from the given number.
    EXPECT_NEAR(MoonPhaseJde(LastQuarter, 545), 2467636.49186, 0.00001);
}

TEST(MoonPhaseMoment, JanuaryPhasesOf2024FallOnTheirDates) {
    const struct {
        int phase;
        const char* date;
    } cases[] = {{NewMoon, "2024-01-11"},
                 {FirstQuarter, "2024-01-18"},
                 {FullMoon, "2024-01-25"},
                 {LastQuarter, "2024-02-02"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        DaySerial day = 0;
        // Each phase is searched from its own date and must land on that same day at zone 0.
        ASSERT_TRUE(MomentDate(MoonPhaseMoment(c.phase, D(c.date), 0), day));
        EXPECT_EQ(day, D(c.date));
    }
}

TEST(MomentText, DayRoundedDownAndMinuteTruncated) {
    const struct {
        double moment;
        int day;
        const char* time;
    } cases[] = {
        {0.0, 0, "12:00am"},
        {-0.25, -1, "06:00pm"},
        {1.5, 1, "12:00pm"},
        {2.0 + (3 * 3600 + 5 * 60 + 55) / 86400.0, 2, "03:05am"},
        {-1.0 + 59.9 / 1440.0, -1, "12:59am"},
        {10.0 + 1439.99 / 1440.0, 10, "11:59pm"},
    };
    // MomentDate takes the floor of the moment, so -0.25 is day -1 at 6pm. The minute is cut, not
    // rounded: 59.9 minutes gives 12:59am, and 1439.99 stays at 11:59pm on day 10 instead of
    // rolling over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        // The starting value 12345 proves that each case writes the day.
        DaySerial day = 12345;
        ASSERT_TRUE(MomentDate(c.moment, day));
        EXPECT_EQ(day, c.day);
        EXPECT_EQ(MomentTimeText(c.moment), QString::fromLatin1(c.time));
    }
    DaySerial untouched = 7;
    // A moment of 1e12 and a NaN both make MomentDate return false and leave the day as it was.
    EXPECT_FALSE(MomentDate(1e12, untouched));
    EXPECT_FALSE(MomentDate(std::nan(""), untouched));
    EXPECT_EQ(untouched, 7);
}

// The cache only remembers; every answer equals a fresh calculation.
TEST(AstronomyCache, SameAnswersAsFreshCalculation) {
    AstronomyCache cache;
    // The second pass asks the same questions, so its answers come from what the first pass
    // stored. ASSERT_EQ demands exact equality of the doubles, not nearness, and zones -12 and 14
    // test both ends.
    for (int pass = 0; pass < 2; ++pass) {
        for (int year = 1600; year <= 3999; year += 7) {
            ASSERT_EQ(cache.easterDate(year), EasterDate(year));
            for (int season = 0; season < 4; ++season)
                for (int tz : {-12, 0, 14})
                    ASSERT_EQ(cache.seasonMoment(year, season, tz), SeasonMoment(year, season, tz));
        }
        for (DaySerial day = D("1899-01-01"); day < D("1905-01-01"); day += 3)
            for (int phase = 0; phase < 4; ++phase)
                for (int tz : {-5, 10})
                    ASSERT_EQ(cache.moonPhaseMoment(phase, day, tz),
                              MoonPhaseMoment(phase, day, tz));
    }
}

}  // namespace
}  // namespace dw
