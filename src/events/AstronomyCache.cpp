/*
 * Remembers Easter dates, season JDEs and moon-phase JDEs in small direct-mapped tables, keyed by
 * year or lunation. The conversion to a local moment is still done on every call. A season or
 * phase outside 0 to 3 skips the tables and goes to the uncached calculation.
 */
#include "events/AstronomyCache.h"

namespace dw {

namespace {

template <typename Table, typename Compute>
auto remembered(Table& table, long long key, Compute compute) {
    // The mask works because the table size is a power of two. For example, year 2024 in 256 slots
    // lands in slot 2024 & 255 = 232. A different key in the same slot overwrites it.
    auto& slot = table[static_cast<size_t>(key) & (table.size() - 1)];
    if (slot.key != key) {
        slot.value = compute();
        slot.key = key;
    }
    return slot.value;
}

}  // namespace

AstronomyCache::AstronomyCache() {
    // kEmpty is a key no real year or lunation takes, so the first lookup of any real key misses.
    easter_.fill({kEmpty, 0});
    for (auto& table : seasonJde_) table.fill({kEmpty, 0.0});
    for (auto& table : moonJde_) table.fill({kEmpty, 0.0});
}

DaySerial AstronomyCache::easterDate(int year) {
    return remembered(easter_, year, [&] { return EasterDate(year); });
}

double AstronomyCache::seasonMoment(int year, int season, int timezone) {
    if (season < 0 || season > 3) return SeasonMoment(year, season, timezone);
    const double jde =
        remembered(seasonJde_[season], year, [&] { return SeasonJde(year, season); });
    return LocalMomentFromJde(jde, year, timezone);
}

double AstronomyCache::moonPhaseMomentIn(int phase, int lunation, DaySerial date, int timezone) {
    if (phase < 0 || phase > 3) return MoonPhaseMomentIn(phase, lunation, date, timezone);
    const double jde =
        remembered(moonJde_[phase], lunation, [&] { return MoonPhaseJde(phase, lunation); });
    // Only the lunation keys the table. The date's decimal year still feeds the conversion, so it
    // is applied afresh on each call.
    return LocalMomentFromJde(jde, DecimalYear(date), timezone);
}

}  // namespace dw
