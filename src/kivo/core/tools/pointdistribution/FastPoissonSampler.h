#pragma once
// Poisson-disc sampling with a grid (one instance per generation): grows from one random point,
// trying candidates around a random active point and retiring it when none fits. Each check
// looks at no more than 5 x 5 grid cells, however many points exist. Allocates its grid and two
// lists per generation. Main thread only.

#include <optional>
#include <vector>

#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/tools/pointdistribution/PoissonGrid.h"
#include "platform/math/Vector2.h"

namespace Kivo::Core::Tools::PointDistribution {

class FastPoissonSampler {
public:
    // Up to targetCount points inside the circle, no two nearer than minDistance; at least the
    // first point, which is placed before the count is compared. The caller disposes the list.
    // A grid that cannot be made (see PoissonGrid) is refused with ArgumentException before any
    // point is drawn.
    Tools::PooledList<Platform::Vector2> Generate(float circleRadius, float minDistance, int targetCount,
                                                  int maxAttempts = 30);

private:
    bool TryGrowFrom(Platform::Vector2 center, float circleRadius, float minDistance, int maxAttempts);
    Platform::Vector2 GenerateCandidatePoint(Platform::Vector2 center, float minDistance) const;
    bool IsValidPoint(Platform::Vector2 point, float minDistance) const;
    void AddPoint(Platform::Vector2 point);

    std::optional<PoissonGrid> _grid;
    std::vector<Platform::Vector2> _activeList;
    std::vector<Platform::Vector2> _points;
};

}  // namespace Kivo::Core::Tools::PointDistribution
