#include "kivo/core/tools/pointdistribution/PointDistributionUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "kivo/core/tools/pointdistribution/FastPoissonSampler.h"
#include "kivo/core/tools/pointdistribution/PointGeometry.h"
#include "platform/math/Random.h"

namespace Kivo::Core::Tools::PointDistribution {

namespace {

using Platform::Vector2;
using Points = PointDistributionUtility::Points;

// A new pooled list filled by fill; given back to the pool when fill fails.
template <typename Fill>
Points Filled(Fill&& fill) {
    Points points = Points::New();
    try {
        fill(points);
    } catch (...) {
        points.Dispose();
        throw;
    }
    return points;
}

// Gives a scratch list back to the pool when the scope ends, also on an error.
class ScratchList {
public:
    ScratchList() : _points(Points::New()) {}
    ~ScratchList() { _points.Dispose(); }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    const Points& Get() const { return _points; }

private:
    Points _points;
};

float NearestDistance(Vector2 point, const Points& points) {
    float nearest = std::numeric_limits<float>::max();
    for (Vector2 placed : points) nearest = std::min(nearest, PointGeometry::Distance(point, placed));
    return nearest;
}

struct Candidate {
    Vector2 point;
    float distance = 0.0f;
};

// The draw farthest from every placed point; a later draw replaces the best only when strictly
// farther, so on an empty list the first draw wins. The origin at distance 0 when none is drawn.
Candidate BestCandidate(float circleRadius, int candidatesPerPoint, const Points& placed) {
    Candidate best;
    for (int i = 0; i < candidatesPerPoint; ++i) {
        Vector2 candidate = PointGeometry::InsideCircle(circleRadius);
        float nearest = NearestDistance(candidate, placed);
        if (nearest > best.distance) best = {candidate, nearest};
    }
    return best;
}

// Calls visit with from, from + step, ... while the value is at most to and visit asks to go
// on. Stops as well when adding the step no longer moves the value, where it would never end.
template <typename Visit>
bool ForEachStep(float from, float to, float step, Visit&& visit) {
    for (float value = from; value <= to;) {
        if (!visit(value)) return false;
        float next = value + step;
        if (!(next > value)) break;
        value = next;
    }
    return true;
}

// Odd rows with a positive row number move half a spacing towards +x, those with a negative
// one half a spacing towards -x.
float RowShift(float y, float rowHeight, float spacing) {
    float row = std::nearbyint(y / rowHeight);  // halfway goes to even
    return spacing * std::fmod(row, 2.0f) * 0.5f;
}

}  // namespace

Points PointDistributionUtility::GeneratePoints(float circleRadius, float minDistance, int targetCount) {
    return GeneratePoints(circleRadius, minDistance, targetCount, DistributionSettings::Default());
}

Points PointDistributionUtility::GeneratePoints(float circleRadius, float minDistance, int targetCount,
                                                const DistributionSettings& settings) {
    switch (settings.DistributionType) {
        case DistributionType::BasicPoisson:
            return GenerateBasicPoisson(circleRadius, minDistance, targetCount, settings.MaxAttempts);
        case DistributionType::BestCandidate:
            return GenerateBestCandidate(circleRadius, minDistance, targetCount, settings.CandidatesPerPoint);
        case DistributionType::HexGridJitter:
            return GenerateHexGridJitter(circleRadius, minDistance, targetCount, settings.JitterAmount);
        case DistributionType::FastPoisson:
        default:
            return GenerateFastPoisson(circleRadius, minDistance, targetCount, settings.MaxAttempts);
    }
}

Points PointDistributionUtility::GenerateBasicPoisson(float circleRadius, float minDistance, int targetCount,
                                                      int maxAttempts) {
    return Filled([&](const Points& result) {
        ScratchList scratch;
        const Points& active = scratch.Get();
        Vector2 first = PointGeometry::InsideCircle(circleRadius);
        result.Add(first);
        active.Add(first);

        auto tryGrowFrom = [&](Vector2 center) {
            for (int attempt = 0; attempt < maxAttempts; ++attempt) {
                Vector2 candidate = PointGeometry::CandidateAround(center, minDistance);
                bool fits = PointGeometry::IsInCircle(candidate, circleRadius) &&
                            IsValidPoint(candidate, result, minDistance);
                if (fits) {
                    result.Add(candidate);
                    active.Add(candidate);
                    return true;
                }
            }
            return false;
        };
        while (active.Count() > 0 && result.Count() < targetCount) {
            int index = Platform::Random::Range(0, active.Count());
            if (!tryGrowFrom(active[index])) active.RemoveAt(index);
        }
    });
}

Points PointDistributionUtility::GenerateFastPoisson(float circleRadius, float minDistance, int targetCount,
                                                     int maxAttempts) {
    FastPoissonSampler sampler;
    return sampler.Generate(circleRadius, minDistance, targetCount, maxAttempts);
}

Points PointDistributionUtility::GenerateBestCandidate(float circleRadius, float minDistance, int targetCount,
                                                       int candidatesPerPoint) {
    return Filled([&](const Points& points) {
        for (int repetition = 0; repetition < targetCount; ++repetition) {
            Candidate best = BestCandidate(circleRadius, candidatesPerPoint, points);
            if (points.Count() == 0 || best.distance >= minDistance) points.Add(best.point);
        }
    });
}

Points PointDistributionUtility::GenerateHexGridJitter(float circleRadius, float minDistance, int targetCount,
                                                       float jitterAmount) {
    return Filled([&](const Points& points) {
        bool refused = !(circleRadius >= 0.0f) || !std::isfinite(circleRadius) || !(minDistance > 0.0f) ||
                       !std::isfinite(minDistance);
        if (refused) return;
        float spacing = minDistance * 1.1f;
        float rowHeight = spacing * 1.7320508f * 0.5f;
        float jitter = minDistance * jitterAmount;

        // Each visit answers whether to go on: false once targetCount points are placed.
        auto place = [&](float x, float y) {
            float shift = RowShift(y, rowHeight, spacing);
            float jx = Platform::Random::Range(-jitter, jitter);
            float jy = Platform::Random::Range(-jitter, jitter);
            Vector2 point{x + shift + jx, y + jy};
            bool fits = PointGeometry::IsInCircle(point, circleRadius) && IsValidPoint(point, points, minDistance);
            if (!fits) return true;
            points.Add(point);
            return points.Count() < targetCount;
        };
        ForEachStep(-circleRadius, circleRadius, spacing, [&](float x) {
            return ForEachStep(-circleRadius, circleRadius, rowHeight, [&](float y) { return place(x, y); });
        });
    });
}

bool PointDistributionUtility::IsValidPoint(Vector2 point, const Points& existingPoints, float minDistance) {
    for (Vector2 placed : existingPoints)
        if (PointGeometry::IsTooNear(point, placed, minDistance)) return false;
    return true;
}

}  // namespace Kivo::Core::Tools::PointDistribution
