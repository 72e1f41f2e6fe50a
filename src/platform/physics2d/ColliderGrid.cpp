/*
 * Sorts collider boxes into a uniform grid stored as one flat array with a start index per cell. A
 * build first picks the grid's extent and cell size, then counts the boxes per cell, turns the
 * counts into start positions and finally writes the entries. Boxes that can't be binned or cover
 * too many cells go to a separate list that each query scans in full.
 */
#include "platform/physics2d/ColliderGrid.h"

#include <cmath>
#include <limits>

namespace Platform::Detail {

namespace {

// Keeps the grid to at most 512 * 512 = 262144 cells, however far apart the colliders lie.
constexpr int MaxCellsPerAxis = 512;
// A box covering more cells than this (a level-sized collider) is cheaper to test on its own.
constexpr int MaxCellsPerBox = 64;
// Beyond this the grid's arithmetic would lose the cells; such boxes are kept aside.
constexpr float MaxCoordinate = 1e15f;

bool Binnable(const ColliderGrid::Entry& e) {
    auto fits = [](float v) { return std::fabs(v) <= MaxCoordinate; };  // false for NaN
    return fits(e.min.x) && fits(e.min.y) && fits(e.max.x) && fits(e.max.y) && e.min.x <= e.max.x &&
           e.min.y <= e.max.y;
}

// Clamping comes before the cast, as converting an out-of-range float to int is undefined. It also
// puts the far edge in the last cell: offset 10 at 0.4 cells per unit gives 4, which becomes 3 in
// a grid of 4.
int CellIndex(float offset, float cellsPerUnit, int cells) {
    float f = std::floor(offset * cellsPerUnit);
    return static_cast<int>(std::clamp(f, 0.0f, static_cast<float>(cells - 1)));
}

}  // namespace

int ColliderGrid::Column(float x) const { return CellIndex(x - _min.x, _columnsPerUnit, _cols); }

int ColliderGrid::Row(float y) const { return CellIndex(y - _min.y, _rowsPerUnit, _rows); }

void ColliderGrid::ChooseCells(std::span<const Entry> entries) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    Vector2 lo{inf, inf}, hi{-inf, -inf};
    double sizeSum = 0;
    int count = 0;
    for (const Entry& e : entries) {
        if (!Binnable(e)) continue;
        lo = {std::min(lo.x, e.min.x), std::min(lo.y, e.min.y)};
        hi = {std::max(hi.x, e.max.x), std::max(hi.y, e.max.y)};
        sizeSum += 0.5 * ((e.max.x - e.min.x) + (e.max.y - e.min.y));
        ++count;
    }
    _cols = _rows = 0;
    if (count == 0) return;
    float width = hi.x - lo.x, height = hi.y - lo.y;
    // About one cell per collider, but no smaller than a typical collider, so each box lands in
    // few cells.
    float cell = std::max(std::sqrt(width * height / static_cast<float>(count)), static_cast<float>(sizeSum / count));
    // Boxes that are all points on one axis-parallel line have neither area nor size; the longer
    // side then serves as the cell size, with 1 as the minimum.
    if (!(cell > 0)) cell = std::max({width, height, 1.0f});
    auto cellsAlong = [cell](float length) {
        return static_cast<int>(std::clamp(std::ceil(length / cell), 1.0f, static_cast<float>(MaxCellsPerAxis)));
    };
    _cols = cellsAlong(width);
    _rows = cellsAlong(height);
    _min = lo;
    _max = hi;
    // A grid without width has one column, and the factor 0 sends every x there without a division
    // by zero.
    _columnsPerUnit = width > 0 ? static_cast<float>(_cols) / width : 0;
    _rowsPerUnit = height > 0 ? static_cast<float>(_rows) / height : 0;
}

bool ColliderGrid::Covers(const Entry& e, int& c0, int& c1, int& r0, int& r1) const {
    if (!Binnable(e)) return false;
    c0 = Column(e.min.x);
    c1 = Column(e.max.x);
    r0 = Row(e.min.y);
    r1 = Row(e.max.y);
    // A box over 8 by 8 cells is still binned; one over 9 by 8, or 72 cells, is set aside.
    return (c1 - c0 + 1) * (r1 - r0 + 1) <= MaxCellsPerBox;
}

void ColliderGrid::Build(std::span<const Entry> entries) {
    _aside.clear();
    _binned.clear();
    ChooseCells(entries);
    // Without cells no box was binnable, so all are kept aside; queries check HasCells before they
    // touch the cell starts, which may be left from an earlier build.
    if (!HasCells()) {
        _aside.assign(entries.begin(), entries.end());
        return;
    }
    // Counts are stored one place ahead, so the running sum leaves each cell's start in its own
    // place: counts 2, 0, 1 are held as 0, 2, 0, 1 and become 0, 2, 2, 3.
    _cellStart.assign(static_cast<std::size_t>(_cols * _rows + 1), 0);
    int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
    for (const Entry& e : entries) {
        if (!Covers(e, c0, c1, r0, r1)) {
            _aside.push_back(e);
            continue;
        }
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) ++_cellStart[static_cast<std::size_t>(r * _cols + c + 1)];
    }
    for (std::size_t i = 1; i < _cellStart.size(); ++i) _cellStart[i] += _cellStart[i - 1];
    _binned.resize(static_cast<std::size_t>(_cellStart.back()));
    // The write positions advance in a copy, because queries need the starts unchanged.
    _cursor.assign(_cellStart.begin(), _cellStart.end() - 1);
    for (const Entry& e : entries) {
        // This pass must accept exactly the boxes counted above, or the entries would not match
        // their reserved slots.
        if (!Covers(e, c0, c1, r0, r1)) continue;
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                int& slot = _cursor[static_cast<std::size_t>(r * _cols + c)];
                // The lower-left cell goes with every copy so that an area query can report a box
                // from one cell only.
                _binned[static_cast<std::size_t>(slot++)] = {e, c0, r0};
            }
    }
}

}  // namespace Platform::Detail
