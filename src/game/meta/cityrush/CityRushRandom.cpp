/*
 * Fills a 56-entry table from a seed and draws numbers by subtracting one table entry from another
 * and storing the result back. Slot 0 is unused; two indices circle through 1 to 55. The order of
 * the steps decides the sequence, so changing it gives other rivals for the same seed.
 */
#include "game/meta/cityrush/CityRushRandom.h"

#include <cstdlib>
#include <limits>

#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Meta::CityRush {

namespace {
// Wrapping 32-bit arithmetic, as the generator's rules count: computed unsigned, where overflow is
// defined. A seed above MSEED makes the first entry negative, and the differences wrap from there.
std::uint32_t WrapMul(int value, std::uint32_t factor) { return static_cast<std::uint32_t>(value) * factor; }
std::int32_t WrapSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
}  // namespace

CityRushRandom::CityRushRandom(std::int32_t seed) {
    // The magnitude of the lowest int does not fit in an int, so MBIG stands in. A seed and its
    // negative give the same sequence.
    const std::int32_t sub = seed == std::numeric_limits<std::int32_t>::min() ? MBIG : std::abs(seed);
    std::int32_t mj = WrapSub(MSEED, sub);
    _seedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the 54 steps hit each slot from 1 to 54 once: 21, 42, 8
        // and so on.
        const int ii = (21 * i) % 55;
        _seedArray[static_cast<std::size_t>(ii)] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapAdd(mk, MBIG);
        mj = _seedArray[static_cast<std::size_t>(ii)];
    }
    for (int pass = 0; pass < 4; ++pass) {
        for (int i = 1; i < 56; ++i) {
            std::int32_t& entry = _seedArray[static_cast<std::size_t>(i)];
            // For i = 1 this reads slot 32, for i = 25 slot 1, which this pass has already
            // changed; the update must stay in place.
            entry = WrapSub(entry, _seedArray[static_cast<std::size_t>(1 + (i + 30) % 55)]);
            if (entry < 0) entry = WrapAdd(entry, MBIG);
        }
    }
    _inext = 0;
    _inextp = 21;
}

std::int32_t CityRushRandom::InternalSample() {
    if (++_inext >= 56) _inext = 1;
    if (++_inextp >= 56) _inextp = 1;
    std::int32_t r = WrapSub(_seedArray[static_cast<std::size_t>(_inext)], _seedArray[static_cast<std::size_t>(_inextp)]);
    // MBIG itself would make Sample() return 1.0 and let Next() reach max.
    if (r == MBIG) r = MBIG - 1;
    if (r < 0) r = WrapAdd(r, MBIG);
    _seedArray[static_cast<std::size_t>(_inext)] = r;
    return r;
}

int CityRushRandom::Next(int min, int max) {
    if (min > max) throw Platform::ArgumentOutOfRangeException("min is greater than max");
    // Taken in 64 bits because max - min can overflow an int.
    const std::int64_t range = static_cast<std::int64_t>(max) - min;
    // The cast drops the fraction: Next(2, 5) with a sample of 0.9 gives 2 + 2 = 4.
    return static_cast<int>(min + static_cast<std::int64_t>(Sample() * static_cast<double>(range)));
}

std::int32_t CityRushRandom::SeedFor(int eventInstanceIndex, int stageIndex, int storedTryCount) {
    // Separate factors keep swapped arguments apart: (1, 0, 0) gives 73856093, (0, 1, 0) gives
    // 19349663.
    const std::uint32_t bits =
        WrapMul(eventInstanceIndex, 73856093u) ^ WrapMul(stageIndex, 19349663u) ^ WrapMul(storedTryCount, 83492791u);
    return static_cast<std::int32_t>(bits);
}

}  // namespace ZuvodoRazidav::Meta::CityRush
