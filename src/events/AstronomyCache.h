#pragma once

#include "Astronomy.h"

namespace dw {

// The astronomical results that occurrence queries ask for again and again:
// the same Easter, season and lunation for many days of a page and many
// pages of a print run. Holds only values that are pure functions of their
// key (the Julian Ephemeris Days before Delta T and the time zone), so every
// answer is the one a fresh calculation gives. Memory is bounded: a small
// direct-mapped table per kind.
class AstronomyCache {
  public:
    DaySerial easterDate(int year);
    double seasonMoment(int year, int season, int timezone);
    double moonPhaseMomentIn(int phase, int lunation, DaySerial date, int timezone);
    double moonPhaseMoment(int phase, DaySerial date, int timezone) {
        return moonPhaseMomentIn(phase, LunationOf(date), date, timezone);
    }
};

}  // namespace dw
