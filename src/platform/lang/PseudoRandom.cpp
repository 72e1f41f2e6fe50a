#include "platform/lang/PseudoRandom.h"

#include <limits>
#include <mutex>

namespace Platform {

namespace {
constexpr int MaxKey = std::numeric_limits<int>::max();

struct SeedSource {
    std::mutex lock;
    std::optional<std::mt19937> fixed;
};

SeedSource& Source() {
    static SeedSource source;
    return source;
}
}  // namespace

PseudoRandom::PseudoRandom() : _engine(NextUnseededSeed()) {}

int PseudoRandom::Next() { return std::uniform_int_distribution<int>(0, MaxKey - 1)(_engine); }

int PseudoRandom::Next(int maxExclusive) {
    if (maxExclusive <= 1) return 0;
    return std::uniform_int_distribution<int>(0, maxExclusive - 1)(_engine);
}

double PseudoRandom::NextDouble() { return std::uniform_real_distribution<double>(0.0, 1.0)(_engine); }

void PseudoRandom::SetSeedForTests(std::optional<std::uint32_t> seed) {
    SeedSource& source = Source();
    std::lock_guard guard(source.lock);
    if (seed) source.fixed.emplace(*seed);
    else source.fixed.reset();
}

std::uint32_t PseudoRandom::NextUnseededSeed() {
    SeedSource& source = Source();
    std::lock_guard guard(source.lock);
    if (source.fixed) return static_cast<std::uint32_t>((*source.fixed)());
    return std::random_device{}();
}

}  // namespace Platform
