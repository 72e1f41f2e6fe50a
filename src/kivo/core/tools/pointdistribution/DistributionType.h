#pragma once

#include <cstdint>

namespace Kivo::Core::Tools::PointDistribution {

// How PointDistributionUtility scatters its points.
enum class DistributionType : std::int32_t {
    BasicPoisson = 0,
    FastPoisson = 1,
    BestCandidate = 2,
    HexGridJitter = 3,
};

}  // namespace Kivo::Core::Tools::PointDistribution
