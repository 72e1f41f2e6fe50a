/*
 * Grows a set of spaced points outwards from a random first one. Generate picks a random active
 * point, TryGrowFrom tries candidates around it, and AddPoint records each accepted one. _points,
 * _activeList and _grid are shared by these steps, and Generate must set them up first.
 */
#include "kivo/core/tools/pointdistribution/FastPoissonSampler.h"

#include "kivo/core/tools/pointdistribution/PointGeometry.h"
#include "platform/math/Random.h"

namespace Kivo::Core::Tools::PointDistribution {

Tools::PooledList<Platform::Vector2> FastPoissonSampler::Generate(float circleRadius, float minDistance,
                                                                  int targetCount, int maxAttempts) {
    _grid.emplace(circleRadius, minDistance);
    _activeList.clear();
    _points.clear();

    AddPoint(PointGeometry::InsideCircle(circleRadius));
    // Each round either adds a point or retires an active one, so the loop ends even when the
    // circle fills up before targetCount is reached. Retired points stay in _points.
    while (!_activeList.empty() && static_cast<int>(_points.size()) < targetCount) {
        int index = Platform::Random::Range(0, static_cast<int>(_activeList.size()));
        if (!TryGrowFrom(_activeList[static_cast<std::size_t>(index)], circleRadius, minDistance, maxAttempts))
            _activeList.erase(_activeList.begin() + index);
    }
    return Tools::PooledList<Platform::Vector2>(_points);
}

// Adds the first candidate around center that fits; false when none of maxAttempts does.
bool FastPoissonSampler::TryGrowFrom(Platform::Vector2 center, float circleRadius, float minDistance,
                                     int maxAttempts) {
    // With maxAttempts at 0 or below nothing is tried, and Generate returns just its first point.
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        Platform::Vector2 candidate = GenerateCandidatePoint(center, minDistance);
        // The circle test comes first, so the grid is asked only about points inside the circle.
        if (PointGeometry::IsInCircle(candidate, circleRadius) && IsValidPoint(candidate, minDistance)) {
            AddPoint(candidate);
            return true;
        }
    }
    return false;
}

Platform::Vector2 FastPoissonSampler::GenerateCandidatePoint(Platform::Vector2 center, float minDistance) const {
    return PointGeometry::CandidateAround(center, minDistance);
}

bool FastPoissonSampler::IsValidPoint(Platform::Vector2 point, float minDistance) const {
    return !_grid->HasPointNearerThan(point, minDistance);
}

void FastPoissonSampler::AddPoint(Platform::Vector2 point) {
    _points.push_back(point);
    _activeList.push_back(point);
    // A point left out of the grid would be invisible to IsValidPoint, and later points could land
    // too near it.
    _grid->Add(point);
}

}  // namespace Kivo::Core::Tools::PointDistribution
