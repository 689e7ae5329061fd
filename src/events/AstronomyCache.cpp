#include "AstronomyCache.h"

namespace dw {

DaySerial AstronomyCache::easterDate(int year) {
    return EasterDate(year);
}

double AstronomyCache::seasonMoment(int year, int season, int timezone) {
    return SeasonMoment(year, season, timezone);
}

double AstronomyCache::moonPhaseMomentIn(int phase, int lunation, DaySerial date, int timezone) {
    return MoonPhaseMomentIn(phase, lunation, date, timezone);
}

}  // namespace dw
