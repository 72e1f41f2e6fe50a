#pragma once
// A uniform grid over the world boxes of the colliders, so a query looks only at the colliders
// whose boxes share its cell instead of at every collider. It is rebuilt whole from a list of
// boxes (a build keeps its storage, so rebuilding allocates nothing once the grid has held its
// largest load). Boxes that are not finite, or that would cover too many cells, are kept aside
// and looked at by every query.

#include <algorithm>
#include <span>
#include <vector>

#include "platform/math/Vector2.h"

namespace Platform {
class Collider2D;
}

namespace Platform::Detail {

class ColliderGrid {
public:
    struct Entry {
        Vector2 min;
        Vector2 max;
        Collider2D* collider = nullptr;
    };

    void Build(std::span<const Entry> entries);

    // Each collider whose box holds the point.
    template <typename Visit>
    void ForEachAt(Vector2 point, Visit&& visit) const {
        auto holds = [point](const Entry& e) {
            return point.x >= e.min.x && point.x <= e.max.x && point.y >= e.min.y && point.y <= e.max.y;
        };
        if (HasCells() && InGrid(point, point)) {
            int cell = Row(point.y) * _cols + Column(point.x);
            for (int i = _cellStart[cell]; i < _cellStart[cell + 1]; ++i)
                if (holds(_binned[i].entry)) visit(_binned[i].entry.collider);
        }
        for (const Entry& e : _aside)
            if (holds(e)) visit(e.collider);
    }

    // Each collider whose box meets the area, once.
    template <typename Visit>
    void ForEachIn(Vector2 min, Vector2 max, Visit&& visit) const {
        auto meets = [min, max](const Entry& e) {
            return e.min.x <= max.x && e.max.x >= min.x && e.min.y <= max.y && e.max.y >= min.y;
        };
        if (HasCells() && InGrid(min, max)) {
            int c0 = Column(min.x), c1 = Column(max.x), r0 = Row(min.y), r1 = Row(max.y);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c) {
                    int cell = r * _cols + c;
                    for (int i = _cellStart[cell]; i < _cellStart[cell + 1]; ++i) {
                        const Binned& b = _binned[i];
                        // A box in several cells is reported from the first cell it shares with the area.
                        if (c != std::max(c0, b.column) || r != std::max(r0, b.row)) continue;
                        if (meets(b.entry)) visit(b.entry.collider);
                    }
                }
        }
        for (const Entry& e : _aside)
            if (meets(e)) visit(e.collider);
    }

private:
    struct Binned {
        Entry entry;
        int column = 0;  // of the box's lower-left cell
        int row = 0;
    };

    bool HasCells() const { return _cols > 0; }
    // Whether the area meets the grid at all.
    bool InGrid(Vector2 min, Vector2 max) const {
        return max.x >= _min.x && min.x <= _max.x && max.y >= _min.y && min.y <= _max.y;
    }
    int Column(float x) const;
    int Row(float y) const;
    void ChooseCells(std::span<const Entry> entries);
    bool Covers(const Entry& e, int& c0, int& c1, int& r0, int& r1) const;

    int _cols = 0;
    int _rows = 0;
    Vector2 _min;
    Vector2 _max;
    float _columnsPerUnit = 0;
    float _rowsPerUnit = 0;
    std::vector<int> _cellStart;  // cell i holds _binned[_cellStart[i] .. _cellStart[i + 1])
    std::vector<Binned> _binned;
    std::vector<Entry> _aside;
    std::vector<int> _cursor;  // build scratch
};

}  // namespace Platform::Detail
