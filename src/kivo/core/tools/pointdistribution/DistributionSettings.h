#pragma once
// The knobs of PointDistributionUtility, authored in settings or built in code. A value made
// without arguments holds the defaults.

#include "kivo/core/tools/pointdistribution/DistributionType.h"

namespace Kivo::Core::Tools::PointDistribution {

struct DistributionSettings {
    PointDistribution::DistributionType DistributionType = PointDistribution::DistributionType::BestCandidate;
    // Basic and fast Poisson: candidates tried around one active point before it is retired.
    int MaxAttempts = 30;
    // Best candidate: candidates drawn for each point to place.
    int CandidatesPerPoint = 20;
    // Carried for the authored settings; no method reads them.
    int RelaxationIterations = 5;
    float RelaxationDamping = 0.1f;
    // Hexagonal grid: half-range of the random offset, as a fraction of the minimum distance.
    float JitterAmount = 0.2f;

    static DistributionSettings Default() { return {}; }
};

}  // namespace Kivo::Core::Tools::PointDistribution
