#pragma once
// The fast Poisson sampler's acceleration grid: square cells of side minDistance / sqrt(2),
// centred on the origin and covering the circle's bounding square, so that a cell holds at most
// one accepted point and every point too near a candidate lies within two cells of it. A cell
// keeps the last point stored in it.

#include <cstddef>
#include <vector>

#include "platform/math/Vector2.h"

namespace Kivo::Core::Tools::PointDistribution {

class PoissonGrid {
public:
    static constexpr float SQRT_TWO = 1.4142135f;
    // The most cells a grid may have (2 GiB of points): a larger one is refused rather than
    // left to exhaust memory.
    static constexpr float MaxCells = 268435456.0f;

    // ceiling(2 * circleRadius / cellSize) cells across and down. A count that is negative, not
    // a number, infinite or above MaxCells in all is refused with ArgumentException: so for a
    // negative circleRadius with a positive minDistance, and for a minDistance of 0 or less
    // with a positive circleRadius.
    PoissonGrid(float circleRadius, float minDistance);

    float CellSize() const { return _cellSize; }
    int Width() const { return _gridWidth; }
    int Height() const { return _gridHeight; }

    // Stores the point in its cell, replacing what the cell held; a point outside the grid is
    // not stored.
    void Add(Platform::Vector2 point);

    // Whether a stored point of the 5 x 5 cells around the point's cell lies strictly nearer
    // than minDistance to it.
    bool HasPointNearerThan(Platform::Vector2 point, float minDistance) const;

private:
    struct CellSpan {
        int first = 0;
        int last = -1;
    };

    static int CellCount(float circleRadius, float cellSize);
    // The cells within two of value's cell along one axis, clipped to 0 .. count - 1; empty
    // when none is.
    static CellSpan Around(float value, int count);
    float CellCoordinate(float value, int count) const;
    // Where cell (i, j) lies in _grid.
    std::size_t Index(int i, int j) const;

    float _cellSize;
    int _gridWidth;
    int _gridHeight;
    // Row-major by x, then y. Empty cells hold a point that is not a number: no accepted point
    // can be one, where (-1, -1) could be a real point.
    std::vector<Platform::Vector2> _grid;
};

}  // namespace Kivo::Core::Tools::PointDistribution
