/*
 * Computes the date of Easter Sunday and the local moments of the seasons and of the moon's four
 * principal phases, as fractional day counts. Seasons start from a mean time for the year given by
 * a polynomial, and SeasonJde then adds periodic corrections. For moon phases, LunationOf picks a
 * lunation number from a date, and MoonPhaseJde adds the phase offset and sums its correction
 * tables. Both kinds of result pass through LocalMomentFromJde, which applies Delta T and the time
 * zone. MomentDate and MomentTimeText then split a moment into its calendar day and its minute of
 * the day. The tables in the anonymous namespace are read-only and are shared by these functions.
 */
#include "events/Astronomy.h"

#include <cmath>
#include <limits>

#include "core/Values.h"
#include "events/EventRecord.h"

namespace dw {

namespace {

// Multiplies an angle in degrees to get radians, so sinDeg and cosDeg can take the degree
// arguments the tables use.
constexpr double kDegree = 3.14159265358979323846 / 180.0;
// Subtracting this from a Julian day moves the zero point to the serial epoch, so the whole part
// of a moment lines up with DaySerial.
constexpr double kJdOfDayZero = 2415018.5;  // 1899-12-30 00:00

double sinDeg(double a) {
    return std::sin(a * kDegree);
}
double cosDeg(double a) {
    return std::cos(a * kDegree);
}

// Meeus Table 27.B: the mean seasons of the years +1000 to +3000.
constexpr double kMeanSeason[4][5] = {
    {2451623.80984, 365242.37404, 0.05169, -0.00411, -0.00057},
    {2451716.56767, 365241.62603, 0.00325, 0.00888, -0.00030},
    {2451810.21715, 365242.01767, -0.11575, 0.00337, 0.00078},
    {2451900.05952, 365242.74049, -0.06223, -0.00823, 0.00032},
};

// Meeus Table 27.C: A, B, C of the 24 periodic terms A cos(B + C T).
constexpr double kSeasonTerms[24][3] = {
    {485, 324.96, 1934.136},  {203, 337.23, 32964.467}, {199, 342.08, 20.186},
    {182, 27.85, 445267.112}, {156, 73.14, 45036.886},  {136, 171.52, 22518.443},
    {77, 222.54, 65928.934},  {74, 296.72, 3034.906},   {70, 243.58, 9037.513},
    {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.226},
    {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},
    {18, 155.12, 67555.328},  {17, 288.79, 4562.452},   {16, 198.04, 62894.029},
    {14, 199.76, 31436.921},  {12, 95.39, 14577.848},   {12, 287.11, 31931.756},
    {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
};

// A periodic moon term: coefficient * E^power * sin(m M + mp M' + f F + o Omega).
struct MoonTerm {
    double coefficient;
    int ePower;
    int m, mp, f, omega;
};

// Meeus chapter 49, the corrections of New Moon and of Full Moon: the same
// arguments and powers of E, each with its own coefficient.
struct NewFullTerm {
    double newMoon, fullMoon;
    int ePower;
    int m, mp, f, omega;
};
constexpr NewFullTerm kNewFullTerms[25] = {
    {-0.40720, -0.40614, 0, 0, 1, 0, 0},   {+0.17241, +0.17302, 1, 1, 0, 0, 0},
    {+0.01608, +0.01614, 0, 0, 2, 0, 0},   {+0.01039, +0.01043, 0, 0, 0, 2, 0},
    {+0.00739, +0.00734, 1, -1, 1, 0, 0},  {-0.00514, -0.00515, 1, 1, 1, 0, 0},
    {+0.00208, +0.00209, 2, 2, 0, 0, 0},   {-0.00111, -0.00111, 0, 0, 1, -2, 0},
    {-0.00057, -0.00057, 0, 0, 1, 2, 0},   {+0.00056, +0.00056, 1, 1, 2, 0, 0},
    {-0.00042, -0.00042, 0, 0, 3, 0, 0},   {+0.00042, +0.00042, 1, 1, 0, 2, 0},
    {+0.00038, +0.00038, 1, 1, 0, -2, 0},  {-0.00024, -0.00024, 1, -1, 2, 0, 0},
    {-0.00017, -0.00017, 0, 0, 0, 0, 1},   {-0.00007, -0.00007, 0, 2, 1, 0, 0},
    {+0.00004, +0.00004, 0, 0, 2, -2, 0},  {+0.00004, +0.00004, 0, 3, 0, 0, 0},
    {+0.00003, +0.00003, 0, 1, 1, -2, 0},  {+0.00003, +0.00003, 0, 0, 2, 2, 0},
    {-0.00003, -0.00003, 0, 1, 1, 2, 0},   {+0.00003, +0.00003, 0, -1, 1, 2, 0},
    {-0.00002, -0.00002, 0, -1, 1, -2, 0}, {-0.00002, -0.00002, 0, 1, 3, 0, 0},
    {+0.00002, +0.00002, 0, 0, 4, 0, 0},
};

// First and Last Quarter.
constexpr MoonTerm kQuarterTerms[25] = {
    {-0.62801, 0, 0, 1, 0, 0},  {+0.17172, 1, 1, 0, 0, 0},   {-0.01183, 1, 1, 1, 0, 0},
    {+0.00862, 0, 0, 2, 0, 0},  {+0.00804, 0, 0, 0, 2, 0},   {+0.00454, 1, -1, 1, 0, 0},
    {+0.00204, 2, 2, 0, 0, 0},  {-0.00180, 0, 0, 1, -2, 0},  {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0},  {-0.00034, 1, -1, 2, 0, 0},  {+0.00032, 1, 1, 0, 2, 0},
    {+0.00032, 1, 1, 0, -2, 0}, {-0.00028, 2, 2, 1, 0, 0},   {+0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1},  {-0.00005, 0, -1, 1, -2, 0}, {+0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0},  {+0.00004, 0, -2, 1, 0, 0},  {+0.00003, 0, 1, 1, -2, 0},
    {+0.00003, 0, 3, 0, 0, 0},  {+0.00002, 0, 0, 2, -2, 0},  {+0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

// The 14 additional corrections of all phases: coefficient, and the
// argument A = a + b k (A1 also - 0.009173 T^2).
constexpr double kAdditional[14][3] = {
    {0.000325, 299.77, 0.107408},  {0.000165, 251.88, 0.016321}, {0.000164, 251.83, 26.651886},
    {0.000126, 349.42, 36.412478}, {0.000110, 84.66, 18.206239}, {0.000062, 141.74, 53.303771},
    {0.000060, 207.14, 2.453732},  {0.000056, 154.84, 7.306860}, {0.000047, 34.52, 27.261239},
    {0.000042, 207.19, 0.121824},  {0.000040, 291.34, 1.844379}, {0.000037, 161.72, 24.198154},
    {0.000035, 239.56, 25.513099}, {0.000023, 331.55, 3.592518},
};

// Indexed by MoonPhase. Full Moon and Last Quarter are placed before the lunation's New Moon, so
// for lunation 3 the Full Moon is computed at k = 2.5.
constexpr double kPhaseShift[4] = {0.0, 0.25, -0.5, -0.25};

}  // namespace

// The arithmetic is done in long long so the products stay in range for large years. Example for
// 2024: g=10, c=20, h=4, i=4, j=1, l=3, so month = 3 + 43/44 = 3 and day = 31, giving 31 March.
DaySerial EasterDate(int year) {
    const long long y = year;
    const long long g = y % 19;
    const long long c = y / 100;
    const long long h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    const long long i = h - (h / 28) * (1 - (29 / (h + 1)) * ((21 - g) / 11));
    const long long j = (y + y / 4 + i + 2 - c + c / 4) % 7;
    const long long l = i - j;
    const int month = static_cast<int>(3 + (l + 40) / 44);
    // In April, month/4 is 1, which takes 31 off the day counted from March.
    const int day = static_cast<int>(l + 28 - 31 * (month / 4));
    // Before year 1 the remainders turn negative and the day can leave the
    // month; counting on from the month's first day keeps the result defined.
    return EncodeDate(year, month, 1) + day - 1;
}

// At 1820 this gives -20 seconds; at 2020 u = 2, giving 31*4 - 20 = 104 seconds.
double DeltaTSeconds(double year) {
    const double u = (year - 1820.0) / 100.0;
    return 31.0 * u * u - 20.0;
}

// Delta T is converted from seconds to days by dividing by 86400, and the time zone from hours to
// days by dividing by 24. A time zone of +1 adds 1/24 day.
double LocalMomentFromJde(double jde, double deltaTYear, int timezone) {
    return jde - DeltaTSeconds(deltaTYear) / 86400.0 + timezone / 24.0 - kJdOfDayZero;
}

// Evaluates the polynomial by Horner's rule in thousands of years from 2000, so year 2000 gives
// c[0]. `season` indexes the table with no check; SeasonMoment checks it first.
double MeanSeasonJde(int year, int season) {
    const double* c = kMeanSeason[season];
    const double y = (year - 2000) / 1000.0;
    return c[0] + y * (c[1] + y * (c[2] + y * (c[3] + y * c[4])));
}

// t counts Julian centuries from JD 2451545.0. The sum of the periodic terms is in units of
// 0.00001 day and is divided by deltaLambda before it is added.
double SeasonJde(int year, int season) {
    const double jde0 = MeanSeasonJde(year, season);
    const double t = (jde0 - 2451545.0) / 36525.0;
    const double w = 35999.373 * t - 2.47;
    const double deltaLambda = 1.0 + 0.0334 * cosDeg(w) + 0.0007 * cosDeg(2.0 * w);
    double s = 0.0;
    for (const auto& term : kSeasonTerms) s += term[0] * cosDeg(term[1] + term[2] * t);
    return jde0 + 0.00001 * s / deltaLambda;
}

// The season number is checked before it reaches the table. The integer year serves directly as
// the Delta T year.
double SeasonMoment(int year, int season, int timezone) {
    if (season < 0 || season > 3) return 0.0;
    return LocalMomentFromJde(SeasonJde(year, season), year, timezone);
}

// Always divides by 365, so 31 December of a leap year gives year + 365/365, exactly the next
// whole year.
double DecimalYear(DaySerial date) {
    const int year = DecodeDate(date).year;
    return year + (date - EncodeDate(year, 1, 1)) / 365.0;
}

// Example: 2000-01-06 gives 2000 + 5/365; times 12.368266 that is about 0.17, which rounds to
// lunation 0.
int LunationOf(DaySerial date) {
    return RoundHalfEven((DecimalYear(date) - 2000.0) * 12.368266);
}

// The phase is checked first because it indexes kPhaseShift. t is k scaled by 1236.85, and every
// polynomial below is in t.
double MoonPhaseJde(int phase, int lunation) {
    if (phase < 0 || phase > 3) return 0.0;
    const double k = lunation + kPhaseShift[phase];
    const double t = k / 1236.85;
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
    double jde =
        2451550.09766 + 29.530588861 * k + 0.00015437 * t2 - 0.000000150 * t3 + 0.00000000073 * t4;
    const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;
    const double m = 2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3;
    const double mp =
        201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
    const double f =
        160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
    const double omega = 124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3;

    // Holds powers 0 to 2 of e, so each term looks up its power instead of computing it.
    const double ePowers[3] = {1.0, e, e * e};
    auto term = [&](double coefficient, int ePower, int cm, int cmp, int cf, int comega) {
        return coefficient * ePowers[ePower] * sinDeg(cm * m + cmp * mp + cf * f + comega * omega);
    };
    // New and Full Moon share the same arguments and take their coefficient from the matching
    // column. The quarters use their own table.
    if (phase == NewMoon || phase == FullMoon) {
        for (const NewFullTerm& t : kNewFullTerms)
            jde +=
                term(phase == NewMoon ? t.newMoon : t.fullMoon, t.ePower, t.m, t.mp, t.f, t.omega);
    } else {
        for (const MoonTerm& t : kQuarterTerms)
            jde += term(t.coefficient, t.ePower, t.m, t.mp, t.f, t.omega);
    }
    // This quarter correction is added for First Quarter and subtracted for Last Quarter.
    if (phase == FirstQuarter || phase == LastQuarter) {
        const double w = 0.00306 - 0.00038 * e * cosDeg(m) + 0.00026 * cosDeg(mp) -
                         0.00002 * cosDeg(mp - m) + 0.00002 * cosDeg(mp + m) +
                         0.00002 * cosDeg(2.0 * f);
        jde += phase == FirstQuarter ? w : -w;
    }
    for (int i = 0; i < 14; ++i) {
        double argument = kAdditional[i][1] + kAdditional[i][2] * k;
        // Only the first additional argument has the extra t-squared term.
        if (i == 0) argument -= 0.009173 * t2;
        jde += kAdditional[i][0] * sinDeg(argument);
    }
    return jde;
}

double MoonPhaseMomentIn(int phase, int lunation, DaySerial date, int timezone) {
    if (phase < 0 || phase > 3) return 0.0;
    return LocalMomentFromJde(MoonPhaseJde(phase, lunation), DecimalYear(date), timezone);
}

double MoonPhaseMoment(int phase, DaySerial date, int timezone) {
    return MoonPhaseMomentIn(phase, LunationOf(date), date, timezone);
}

// Rounding down sends negative moments to the earlier day, so -0.25 becomes day -1. A NaN fails
// both comparisons, so it returns false.
bool MomentDate(double moment, DaySerial& date) {
    const double day = std::floor(moment);
    if (!(day >= std::numeric_limits<DaySerial>::min() &&
          day <= std::numeric_limits<DaySerial>::max()))
        return false;
    date = static_cast<DaySerial>(day);
    return true;
}

QString MomentTimeText(double moment) {
    // Multiplies the day fraction by 1440 to get minutes, so 10.75 gives 1080. floor keeps it in
    // 0..1439 for finite moments.
    double whole = std::floor((moment - std::floor(moment)) * 1440.0);
    // For NaN or infinity the fraction is not a number, so the value falls back to minute 0.
    if (!(whole >= 0.0 && whole <= 1439.0)) whole = 0.0;  // not a finite moment
    return EventTimeText(static_cast<int>(whole));
}

}  // namespace dw
