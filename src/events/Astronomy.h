#pragma once

#include <QString>

#include "core/Dates.h"

namespace dw {

// Easter Sunday and the moments of the seasons and of the moon's principal
// phases, after Jean Meeus, Astronomical Algorithms (2nd ed.), chapters 27
// and 49.
//
// A moment is a local date-time: days with a fraction counted from
// 1899-12-30 00:00 local time (Julian Day 2415018.5 when the time zone is 0).
// Moments are computed as Julian Ephemeris Days, turned into Universal Time
// with the approximation Delta T = 31 u^2 - 20 seconds, u = (year - 1820) /
// 100, and into local time by adding a whole number of hours east of
// Greenwich (no daylight saving time).

// Easter Sunday of `year` (Gregorian computus, Oudin 1940).
DaySerial EasterDate(int year);

// Delta T in seconds for a (possibly fractional) year.
double DeltaTSeconds(double year);

// The four seasons, as SeasonMoment numbers them.
enum Season { MarchEquinox = 0, JuneSolstice = 1, SeptemberEquinox = 2, DecemberSolstice = 3 };

// The mean season of Meeus' Table 27.B (the one for the years +1000 to
// +3000, used for every year), as JDE. `season` must be 0-3.
double MeanSeasonJde(int year, int season);
// The season's JDE with the 24 periodic terms applied, before Delta T.
double SeasonJde(int year, int season);
// The local moment of a season of `year`; 0 for a season number outside 0-3.
double SeasonMoment(int year, int season, int timezone);

// The four principal phases, as MoonPhaseMoment numbers them.
enum MoonPhase { NewMoon = 0, FirstQuarter = 1, FullMoon = 2, LastQuarter = 3 };

// The mean length of a lunation in days, for counting lunations.
constexpr double kMeanLunation = 29.530589;

// The year of `date` plus the fraction (days since 1 January) / 365.
double DecimalYear(DaySerial date);
// The lunation a date selects: (decimal year - 2000) * 12.368266, rounded
// half to even. Lunation 0 is the New Moon of 6 January 2000.
int LunationOf(DaySerial date);
// The JDE of `phase` (0-3) in lunation `lunation`: New Moon at k, First
// Quarter at k + 0.25, Full Moon at k - 0.5, Last Quarter at k - 0.25.
double MoonPhaseJde(int phase, int lunation);
// The local moment of `phase` in `lunation`, Delta T taken for the decimal
// year of `date` (the date the lunation was selected from).
double MoonPhaseMomentIn(int phase, int lunation, DaySerial date, int timezone);
// The local moment of `phase` in the lunation that `date` selects; 0 for a
// phase outside 0-3.
double MoonPhaseMoment(int phase, DaySerial date, int timezone);

// The local calendar day that holds `moment` (rounded down, also before
// 1899-12-30). False, with `date` untouched, for a moment beyond the day
// serial range.
bool MomentDate(double moment, DaySerial& date);
// The local time of day of `moment`, truncated to the minute, as
// "hh:mmam" / "hh:mmpm" (midnight to 00:59 read 12:..am).
QString MomentTimeText(double moment);

// Local moment = JDE - Delta T / 86400 + timezone / 24 - 2415018.5.
double LocalMomentFromJde(double jde, double deltaTYear, int timezone);

}  // namespace dw
