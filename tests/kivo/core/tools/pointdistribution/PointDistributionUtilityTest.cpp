/*
 * Checks the methods that scatter points in a circle around the origin: both Poisson samplers,
 * best candidate and the jittered hexagonal grid. A parameterized suite holds them all to the same
 * promise: points inside the circle, no two closer than the minimum distance, and no more than
 * asked for. Single tests then cover default settings, odd counts, input that a grid cannot
 * handle, and memory use. Random numbers come from one global generator, so tests that compare two
 * runs must seed it alike before each.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "kivo/core/tools/pointdistribution/DistributionSettings.h"
#include "kivo/core/tools/pointdistribution/FastPoissonSampler.h"
#include "kivo/core/tools/pointdistribution/PointDistributionUtility.h"
#include "platform/math/Random.h"
#include "platform/object/Exceptions.h"
#include "support/AllocationCounter.h"

namespace {

using Kivo::Core::Tools::PointDistribution::DistributionSettings;
using Kivo::Core::Tools::PointDistribution::DistributionType;
using Kivo::Core::Tools::PointDistribution::FastPoissonSampler;
using Kivo::Core::Tools::PointDistribution::PointDistributionUtility;
using Platform::Vector2;
using Testing::AllocationCounter;

// NaN makes every ordered comparison false, so a check written as "radius < 0" would let it
// through; the bad-input tests include it for that reason.
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float Infinity = std::numeric_limits<float>::infinity();

// Changes the method alone; the other settings keep their defaults.
DistributionSettings SettingsFor(DistributionType type) {
    DistributionSettings settings;
    settings.DistributionType = type;
    return settings;
}

// The points of one seeded call; the pooled list goes back to the pool.
std::vector<Vector2> Generate(float radius, float minDistance, int count, const DistributionSettings& settings,
                              unsigned seed = 1) {
    // Seeds right before the call, so equal arguments give equal points and two results can be
    // compared directly.
    Platform::Random::InitState(seed);
    return PointDistributionUtility::GeneratePoints(radius, minDistance, count, settings).ToList(true);
}

float Length(Vector2 p) { return std::sqrt(p.x * p.x + p.y * p.y); }
float Distance(Vector2 a, Vector2 b) { return Length({a.x - b.x, a.y - b.y}); }

// Looks at each pair once, which for 3000 points is about 4.5 million distances. The radius gets a
// small tolerance, the minimum distance none.
void ExpectInsideAndApart(const std::vector<Vector2>& points, float radius, float minDistance) {
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Scaling a point of the unit disc may land a rounding step past the edge.
        EXPECT_LE(Length(points[i]), radius * 1.000001f) << "point " << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_GE(Distance(points[i], points[j]), minDistance) << "points " << j << " and " << i;
    }
}

struct InvariantCase {
    DistributionType type;
    float radius;
    float minDistance;
    int count;
};

std::string NameOf(DistributionType type) {
    switch (type) {
        case DistributionType::BasicPoisson: return "BasicPoisson";
        case DistributionType::FastPoisson: return "FastPoisson";
        case DistributionType::BestCandidate: return "BestCandidate";
        case DistributionType::HexGridJitter: return "HexGridJitter";
    }
    // Reached for a value outside the enumeration, which a cast can produce.
    return "Unknown";
}

void PrintTo(const InvariantCase& c, std::ostream* out) {
    *out << NameOf(c.type) << " radius " << c.radius << " minDistance " << c.minDistance << " count " << c.count;
}

class PointInvariantTest : public testing::TestWithParam<InvariantCase> {};

// The crowded case asks for ten points where three fit at most: four points in a circle of radius
// 1 cannot all be more than 1.42 apart, and 1.5 is asked for. The method has to stop short instead
// of breaking the distance.
INSTANTIATE_TEST_SUITE_P(
    EveryMethod, PointInvariantTest,
    testing::Values(InvariantCase{DistributionType::BasicPoisson, 5.0f, 1.0f, 40},
                    InvariantCase{DistributionType::BasicPoisson, 3.0f, 0.25f, 400},
                    InvariantCase{DistributionType::FastPoisson, 5.0f, 1.0f, 40},
                    InvariantCase{DistributionType::FastPoisson, 3.0f, 0.25f, 400},
                    InvariantCase{DistributionType::FastPoisson, 10.0f, 0.1f, 3000},
                    InvariantCase{DistributionType::BestCandidate, 5.0f, 1.0f, 40},
                    InvariantCase{DistributionType::BestCandidate, 1.0f, 1.5f, 10},  // crowded
                    InvariantCase{DistributionType::HexGridJitter, 5.0f, 1.0f, 40},
                    InvariantCase{DistributionType::HexGridJitter, 3.0f, 0.25f, 400}),
    [](const testing::TestParamInfo<InvariantCase>& info) {
        // Gives names such as FastPoisson_400. GoogleTest needs them to be unique, so a new case
        // must not repeat a pair of method and count.
        return NameOf(info.param.type) + "_" + std::to_string(info.param.count);
    });

TEST_P(PointInvariantTest, PointsLieInsideTheCircleAndApart) {
    const InvariantCase& c = GetParam();
    for (unsigned seed : {1u, 2u, 3u}) {
        std::vector<Vector2> points = Generate(c.radius, c.minDistance, c.count, SettingsFor(c.type), seed);
        ASSERT_FALSE(points.empty());
        // An upper limit only: a method may run out of room before it reaches the count.
        EXPECT_LE(points.size(), static_cast<std::size_t>(c.count));
        ExpectInsideAndApart(points, c.radius, c.minDistance);
    }
}

TEST(PointDistributionUtilityTest, WithoutSettingsItIsBestCandidateWithTwentyCandidates) {
    DistributionSettings bestOfTwenty = SettingsFor(DistributionType::BestCandidate);
    bestOfTwenty.CandidatesPerPoint = 20;
    DistributionSettings bestOfFive = bestOfTwenty;
    bestOfFive.CandidatesPerPoint = 5;

    // Generate always passes settings, so this call without them has to seed the generator itself,
    // with the same 8 as the runs it is compared to.
    Platform::Random::InitState(8);
    std::vector<Vector2> withoutSettings = PointDistributionUtility::GeneratePoints(4.0f, 1.0f, 12).ToList(true);

    EXPECT_EQ(withoutSettings, Generate(4.0f, 1.0f, 12, bestOfTwenty, 8));
    // Shows that the number of candidates changes the result; without this the match above would
    // prove nothing about the twenty.
    EXPECT_NE(withoutSettings, Generate(4.0f, 1.0f, 12, bestOfFive, 8));
}

TEST(PointDistributionUtilityTest, ATypeOutsideTheEnumerationRunsFastPoisson) {
    DistributionSettings unknown = SettingsFor(static_cast<DistributionType>(17));
    // Both runs use the default seed 1, so the same method must give the same points.
    EXPECT_EQ(Generate(4.0f, 0.5f, 30, unknown), Generate(4.0f, 0.5f, 30, SettingsFor(DistributionType::FastPoisson)));
}

TEST(PointDistributionUtilityTest, BestCandidatePlacesNothingForACountBelowOne) {
    DistributionSettings best = SettingsFor(DistributionType::BestCandidate);
    EXPECT_TRUE(Generate(4.0f, 1.0f, 0, best).empty());
    EXPECT_TRUE(Generate(4.0f, 1.0f, -3, best).empty());

    std::vector<Vector2> one = Generate(4.0f, 1.0f, 1, best);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_LE(Length(one[0]), 4.0f);

    DistributionSettings noCandidates = best;
    noCandidates.CandidatesPerPoint = 0;
    // With no candidates to choose from, a request for three points gives the origin alone.
    EXPECT_EQ(Generate(4.0f, 1.0f, 3, noCandidates), (std::vector<Vector2>{{0.0f, 0.0f}}));
}

TEST(PointDistributionUtilityTest, PoissonMethodsPlaceTheirFirstPointWhateverTheCount) {
    for (DistributionType type : {DistributionType::BasicPoisson, DistributionType::FastPoisson}) {
        // The count is not looked at before the first point is placed, so a request for none still
        // gives one. Callers that want nothing must not call these methods.
        EXPECT_EQ(Generate(4.0f, 1.0f, 0, SettingsFor(type)).size(), 1u) << static_cast<int>(type);
        DistributionSettings noAttempts = SettingsFor(type);
        // Without attempts no neighbour is ever found, so 50 requested points shrink to the first
        // one.
        noAttempts.MaxAttempts = 0;
        EXPECT_EQ(Generate(4.0f, 1.0f, 50, noAttempts).size(), 1u) << static_cast<int>(type);
    }
    // The hexagonal grid also gives one point for a count of zero; only best candidate returns an
    // empty list.
    EXPECT_EQ(Generate(4.0f, 1.0f, 0, SettingsFor(DistributionType::HexGridJitter)).size(), 1u);
}

TEST(PointDistributionUtilityTest, FastPoissonInACircleOfRadiusZeroGivesTheOrigin) {
    // A radius of zero is valid as long as the distance is positive; with both at zero the sampler
    // refuses, as the next test shows.
    EXPECT_EQ(Generate(0.0f, 1.0f, 10, SettingsFor(DistributionType::FastPoisson)),
              (std::vector<Vector2>{{0.0f, 0.0f}}));
}

TEST(PointDistributionUtilityTest, FastPoissonRefusesAGridItCannotMake) {
    struct Case {
        float radius;
        float minDistance;
    };
    // Negative radius, distances that are not positive, NaN and infinity. The last pair is finite
    // but far too fine: cells one distance wide would number two billion along each side.
    for (Case c : {Case{-1.0f, 1.0f}, Case{1.0f, 0.0f}, Case{1.0f, -1.0f}, Case{0.0f, 0.0f}, Case{1.0f, NaN},
                   Case{Infinity, 1.0f}, Case{1.0e6f, 1.0e-3f}}) {
        // Calls the sampler directly, with a new one for each pair, so a refusal cannot affect the
        // next case.
        FastPoissonSampler sampler;
        EXPECT_THROW(sampler.Generate(c.radius, c.minDistance, 10), Platform::ArgumentException)
            << c.radius << " " << c.minDistance;
    }
}

// With no jitter every point sits on a row a whole number of row heights above the lowest one,
// a whole number of spacings from the left edge, odd rows shifted half a spacing outwards from
// the middle row.
TEST(PointDistributionUtilityTest, HexGridWithoutJitterLiesOnShiftedRows) {
    const float radius = 3.0f;
    const float minDistance = 0.5f;
    // These two lines repeat the grid's own formulas and must change with them. Here the spacing
    // is 0.55 and the row height about 0.476, the height of an equilateral triangle with that
    // side.
    const float spacing = minDistance * 1.1f;
    const float rowHeight = spacing * 1.7320508f * 0.5f;
    DistributionSettings hex = SettingsFor(DistributionType::HexGridJitter);
    hex.JitterAmount = 0.0f;

    // The circle has an area of about 28.3 and each grid place takes about 0.262, so some 108
    // places fit. The count of 1000 therefore does not cut the grid short.
    std::vector<Vector2> points = Generate(radius, minDistance, 1000, hex);

    ASSERT_GT(points.size(), 50u);
    int shifted = 0;
    for (Vector2 p : points) {
        float rowsUp = (p.y + radius) / rowHeight;
        EXPECT_NEAR(rowsUp, std::round(rowsUp), 1e-3f) << p.x << ", " << p.y;
        // Counts rows from the middle, unlike rowsUp, which counts from the lower edge. The
        // seventh row above the lowest has y = 0.334, which is 0.70 row heights, and so rounds to
        // row 1, an odd one.
        float row = std::nearbyint(p.y / rowHeight);
        // The remainder keeps the sign of the row: 0.5 for odd rows above the middle, -0.5 for odd
        // rows below it, and 0 for even rows.
        float shift = std::fmod(row, 2.0f) * 0.5f;
        float columns = (p.x + radius) / spacing - shift;
        EXPECT_NEAR(columns, std::round(columns), 1e-3f) << p.x << ", " << p.y;
        if (shift != 0.0f) ++shifted;
    }
    // Makes sure some odd rows were seen, or the check of the shift would have tested nothing.
    EXPECT_GT(shifted, 0);
    ExpectInsideAndApart(points, radius, minDistance);
}

TEST(PointDistributionUtilityTest, HexGridGivesNothingWhereItsGridWouldNeverEnd) {
    struct Case {
        float radius;
        float minDistance;
    };
    // A step that is not positive would never reach the far edge, and bounds that are NaN or
    // infinite give no usable end. The fast Poisson sampler throws for such input; this method
    // returns an empty list.
    for (Case c : {Case{-1.0f, 1.0f}, Case{NaN, 1.0f}, Case{Infinity, 1.0f}, Case{3.0f, 0.0f}, Case{3.0f, -1.0f},
                   Case{3.0f, NaN}, Case{3.0f, Infinity}}) {
        EXPECT_TRUE(Generate(c.radius, c.minDistance, 10, SettingsFor(DistributionType::HexGridJitter)).empty())
            << c.radius << " " << c.minDistance;
    }
}

// Far from the origin a step below the floats' resolution no longer moves the grid along.
TEST(PointDistributionUtilityTest, HexGridEndsWhenItsStepIsLostToRounding) {
    // Near one billion, neighbouring floats are 64 apart, so adding a step of about 1.1 gives the
    // same number again. That the call returns at all is the main point of this test.
    std::vector<Vector2> points = Generate(1.0e9f, 1.0f, 10, SettingsFor(DistributionType::HexGridJitter));
    EXPECT_LE(points.size(), 10u);
}

TEST(PointDistributionUtilityTest, PooledMethodsAllocateNothingOnceThePoolIsWarm) {
    if (!AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    // One round of calls, as a game frame might make them. Each list is disposed of before the
    // next call, so the pool can hand it out again.
    auto frame = [] {
        std::size_t placed = 0;
        for (DistributionType type :
             {DistributionType::BasicPoisson, DistributionType::BestCandidate, DistributionType::HexGridJitter}) {
            PointDistributionUtility::Points points =
                PointDistributionUtility::GeneratePoints(2.0f, 0.5f, 12, SettingsFor(type));
            placed += static_cast<std::size_t>(points.Count());
            points.Dispose();
        }
        return placed;
    };
    // Fixes the random numbers for all three rounds, so the test does the same work on each run.
    Platform::Random::InitState(3);
    frame();
    frame();  // the pooled lists have grown to what a call needs

    ASSERT_TRUE(AllocationCounter::Start());
    std::size_t placed = frame();
    EXPECT_EQ(AllocationCounter::Stop(), 0);
    // Checked after counting has stopped. It shows that the round really placed points, so the
    // zero above does not come from doing nothing.
    EXPECT_GT(placed, 0u);
}

}  // namespace
