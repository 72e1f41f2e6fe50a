#pragma once
// Scatters up to a requested number of points inside a circle centred on the origin, keeping a
// minimum distance between them, by the method the settings choose (best candidate without
// settings). Points are (x, y); the caller owns the returned pooled list and disposes it once.
// Nothing is logged. Main thread only: draws from the engine's shared random generator and
// borrows from the engine's collection pool.
//
// A point is inside the circle when its length is at most circleRadius, and too near another
// when their distance is strictly less than minDistance.

#include "kivo/core/tools/pointdistribution/DistributionSettings.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "platform/math/Vector2.h"

namespace Kivo::Core::Tools::PointDistribution {

class PointDistributionUtility {
public:
    using Points = Tools::PooledList<Platform::Vector2>;

    static Points GeneratePoints(float circleRadius, float minDistance, int targetCount);
    // A DistributionType outside the enumeration runs the fast Poisson method.
    static Points GeneratePoints(float circleRadius, float minDistance, int targetCount,
                                 const DistributionSettings& settings);

private:
    // Grows from one random point like the fast sampler, comparing against every point placed.
    // Returns at least that first point.
    static Points GenerateBasicPoisson(float circleRadius, float minDistance, int targetCount, int maxAttempts);
    static Points GenerateFastPoisson(float circleRadius, float minDistance, int targetCount, int maxAttempts);
    // Places each point at the best of candidatesPerPoint draws, the one farthest from the
    // points placed, when that is at least minDistance away. Empty for a targetCount below 1.
    static Points GenerateBestCandidate(float circleRadius, float minDistance, int targetCount,
                                        int candidatesPerPoint);
    // Jittered points on rows of a hexagonal grid, taken from the left column by column.
    // Empty for a circleRadius that is negative or not finite and for a minDistance that is not
    // above 0 or not finite, where the grid would never end.
    static Points GenerateHexGridJitter(float circleRadius, float minDistance, int targetCount, float jitterAmount);

    static bool IsValidPoint(Platform::Vector2 point, const Points& existingPoints, float minDistance);
};

}  // namespace Kivo::Core::Tools::PointDistribution
