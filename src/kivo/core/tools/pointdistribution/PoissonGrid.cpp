/*
 * Sorts points into square cells, so a distance test reads at most 25 cells however many points
 * are stored. Add and HasPointNearerThan both reach a cell through CellCoordinate and Index and
 * must go on sharing them, or a stored point would be looked for in the wrong cell. The search
 * reaches a fixed two cells each way, which suits a query distance no larger than the
 * constructor's minDistance.
 */
#include "kivo/core/tools/pointdistribution/PoissonGrid.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "kivo/core/tools/pointdistribution/PointGeometry.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools::PointDistribution {

namespace {

constexpr float Empty = std::numeric_limits<float>::quiet_NaN();

}  // namespace

PoissonGrid::PoissonGrid(float circleRadius, float minDistance)
    : _cellSize(minDistance / SQRT_TWO),
      _gridWidth(CellCount(circleRadius, _cellSize)),
      _gridHeight(_gridWidth),
      _grid(static_cast<std::size_t>(_gridWidth) * static_cast<std::size_t>(_gridHeight), {Empty, Empty}) {}

int PoissonGrid::CellCount(float circleRadius, float cellSize) {
    // Kept as a float until the limit is checked, so the product cannot overflow an int. 16384
    // cells across is the most: 16384 * 16384 is exactly MaxCells.
    float cells = std::ceil(2.0f * circleRadius / cellSize);
    // Written so that a count that is not a number fails too.
    if (!(cells >= 0.0f && cells * cells <= MaxCells))
        throw Platform::ArgumentException("The point grid's size is negative, not finite or too large.");
    return static_cast<int>(cells);
}

void PoissonGrid::Add(Platform::Vector2 point) {
    float cx = std::floor(CellCoordinate(point.x, _gridWidth));
    float cy = std::floor(CellCoordinate(point.y, _gridHeight));
    // Compared before the casts below, because converting a float that int cannot hold is
    // undefined; a coordinate that is not a number fails too.
    bool inside = cx >= 0.0f && cx < static_cast<float>(_gridWidth) && cy >= 0.0f &&
                  cy < static_cast<float>(_gridHeight);
    if (!inside) return;
    _grid[Index(static_cast<int>(cx), static_cast<int>(cy))] = point;
}

bool PoissonGrid::HasPointNearerThan(Platform::Vector2 point, float minDistance) const {
    CellSpan columns = Around(CellCoordinate(point.x, _gridWidth), _gridWidth);
    CellSpan rows = Around(CellCoordinate(point.y, _gridHeight), _gridHeight);
    for (int i = columns.first; i <= columns.last; ++i) {
        for (int j = rows.first; j <= rows.last; ++j) {
            Platform::Vector2 held = _grid[Index(i, j)];
            if (std::isnan(held.x)) continue;
            if (PointGeometry::IsTooNear(point, held, minDistance)) return true;
        }
    }
    return false;
}

std::size_t PoissonGrid::Index(int i, int j) const {
    return static_cast<std::size_t>(i) * static_cast<std::size_t>(_gridHeight) + static_cast<std::size_t>(j);
}

float PoissonGrid::CellCoordinate(float value, int count) const {
    // Shifts the origin to the grid's middle: with 20 cells of side 1, -10 gives 0, 0 gives 10 and
    // 9.5 gives 19.5, which is cell 19.
    return (value + _cellSize * static_cast<float>(count) * 0.5f) / _cellSize;
}

PoissonGrid::CellSpan PoissonGrid::Around(float value, int count) {
    float cell = std::floor(value);
    // The computed value has to stay the first argument: std::max and std::min then pass on one
    // that is not a number, where swapped arguments would turn it into the whole axis. With 20
    // cells, cell 0 gives 0 to 2, and cell 25 gives 23 to 19, which is empty.
    float first = std::max(cell - 2.0f, 0.0f);
    float last = std::min(cell + 2.0f, static_cast<float>(count - 1));
    // Also empty when the coordinate is not a number, or too far out to be an index.
    if (!(first <= last)) return {};
    return {static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace Kivo::Core::Tools::PointDistribution
