#pragma once

#include <array>

#include "events/Astronomy.h"

namespace dw {

// The astronomical results that occurrence queries ask for again and again:
// the same Easter, season and lunation for many days of a page and many
// pages of a print run. Remembers only values that are pure functions of
// their key (Easter of a year, the JDE of a season of a year, the JDE of a
// phase of a lunation); Delta T, the time zone and the day are applied to
// them exactly as a fresh calculation does, so every answer is the one
// Astronomy.h gives. Memory is fixed: small direct-mapped tables.
class AstronomyCache {
  public:
    AstronomyCache();

    DaySerial easterDate(int year);
    double seasonMoment(int year, int season, int timezone);
    double moonPhaseMomentIn(int phase, int lunation, DaySerial date, int timezone);
    double moonPhaseMoment(int phase, DaySerial date, int timezone) {
        return moonPhaseMomentIn(phase, LunationOf(date), date, timezone);
    }

  private:
    // One remembered value of a key; `key` holds a value no real key takes
    // until the slot is filled.
    template <typename T>
    struct Slot {
        long long key;
        T value;
    };
    static constexpr int kSlots = 256;  // a power of two
    static constexpr long long kEmpty = -(1LL << 62);

    std::array<Slot<DaySerial>, kSlots> easter_;
    std::array<std::array<Slot<double>, kSlots>, 4> seasonJde_;
    std::array<std::array<Slot<double>, kSlots>, 4> moonJde_;
};

}  // namespace dw
