/*
 * Checks a square grid of cells laid over a circle, which answers whether a stored point lies
 * nearer to a place than a given distance. A grid is built from a radius and a minimum distance,
 * points go in through Add, and HasPointNearerThan then queries them; a query on a fresh grid
 * finds nothing.
 */
#include <gtest/gtest.h>

#include "kivo/core/tools/pointdistribution/PoissonGrid.h"

namespace {

using Kivo::Core::Tools::PointDistribution::PoissonGrid;
using Platform::Vector2;

TEST(PoissonGridTest, CoversTheCircleWithCellsOfTheMinimumDistanceOverRootTwo) {
    PoissonGrid grid(2.0f, 1.0f);
    EXPECT_FLOAT_EQ(grid.CellSize(), 1.0f / 1.4142135f);
    EXPECT_EQ(grid.Width(), 6);  // ceiling(4 / 0.7071)
    EXPECT_EQ(grid.Height(), 6);

    PoissonGrid slightlyNegative(-0.1f, 1.0f);  // rounds up to no cells at all
    EXPECT_EQ(slightlyNegative.Width(), 0);
}

TEST(PoissonGridTest, FindsOnlyPointsStrictlyNearer) {
    PoissonGrid grid(5.0f, 1.0f);
    EXPECT_FALSE(grid.HasPointNearerThan({0.0f, 0.0f}, 1.0f));

    grid.Add({1.0f, 1.0f});
    EXPECT_TRUE(grid.HasPointNearerThan({1.5f, 1.5f}, 1.0f));
    EXPECT_FALSE(grid.HasPointNearerThan({2.0f, 1.0f}, 1.0f));  // exactly the distance
    EXPECT_FALSE(grid.HasPointNearerThan({-1.0f, -1.0f}, 1.0f));
}

// (-1, -1) would be a tempting mark for an empty cell, but real points lie there too.
TEST(PoissonGridTest, APointAtMinusOneStillCounts) {
    PoissonGrid grid(3.0f, 0.5f);
    grid.Add({-1.0f, 0.25f});
    grid.Add({-1.0f, -1.0f});
    EXPECT_TRUE(grid.HasPointNearerThan({-1.0f, 0.5f}, 0.5f));
    // The offset of 0.2 on both axes puts the stored (-1, -1) about 0.28 away, well inside 0.5.
    EXPECT_TRUE(grid.HasPointNearerThan({-1.2f, -1.2f}, 0.5f));
}

TEST(PoissonGridTest, PointsOutsideTheGridAreNeitherStoredNorAnError) {
    PoissonGrid grid(1.0f, 0.5f);
    grid.Add({50.0f, 50.0f});
    EXPECT_FALSE(grid.HasPointNearerThan({50.0f, 50.0f}, 0.5f));
    EXPECT_FALSE(grid.HasPointNearerThan({1.0e30f, -1.0e30f}, 0.5f));
}

}  // namespace
