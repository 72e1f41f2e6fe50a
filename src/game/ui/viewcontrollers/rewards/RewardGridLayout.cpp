/*
 * Computes icon positions and a common scale from the item count alone, keeping no state between
 * calls. The count first fixes the grid, the grid and count then fix the spacing, and both give
 * the cell size.
 */
#include "game/ui/viewcontrollers/rewards/RewardGridLayout.h"

#include <algorithm>
#include <array>

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

// Columns are rounded up so that every item has a cell: 5 items in 2 rows give (5 + 1) / 2 = 3
// columns.
RewardGridLayout::Grid RewardGridLayout::GridFor(int itemCount) const {
    if (itemCount <= MaxItemsPerRow_) return {itemCount, 1};
    // A designer's zero rows would divide by zero: one row is the least grid.
    const int rows = std::max(Rows_, 1);
    return {(itemCount + rows - 1) / rows, rows};
}

// Spacing falls linearly until 8 items, then is adjusted for the column count. By default 4 items
// in 2 columns get 20 + 0.5 * 130 = 85, times 1.2 = 102. The clamp keeps 8 items in 4 columns at
// 20, not 16.
float RewardGridLayout::XSpacing(int itemCount, int columns) const {
    if (itemCount < 2) return MaxXSpacing_;
    const float t = 1 - std::min(static_cast<float>(itemCount) / 8.0f, 1.0f);
    float spacing = MinXSpacing_ + t * (MaxXSpacing_ - MinXSpacing_);
    if (columns < 3)
        spacing *= 1.2f;
    else if (columns > 3)
        spacing *= 0.8f;
    return std::clamp(spacing, MinXSpacing_, std::max(MinXSpacing_, MaxXSpacing_));
}

std::vector<Platform::Vector2> RewardGridLayout::CalculatePositions(int itemCount) const {
    std::vector<Platform::Vector2> positions;
    if (itemCount < 1) return positions;
    const Grid grid = GridFor(itemCount);
    const float cellWidth = XSpacing(itemCount, grid.columns) + ITEM_SIZE;
    const float cellHeight = StaticYSpacing_ + ITEM_SIZE;
    const int missingInLastRow = grid.columns * grid.rows - itemCount;
    positions.reserve(static_cast<size_t>(itemCount));
    for (int i = 0; i < itemCount; ++i) {
        const int row = i / grid.columns;
        const int column = i % grid.columns;
        float x = column * cellWidth - cellWidth * (grid.columns - 1) / 2;
        // Half a cell per missing item centres the last row: 5 items have one missing, so its two
        // icons move right by half a cell.
        if (row == grid.rows - 1 && missingInLastRow > 0) x += cellWidth * missingInLastRow / 2;
        const float y = cellHeight * (grid.rows - 1) / 2 - row * cellHeight;
        positions.push_back({x, y});
    }
    return positions;
}

// With the default range, 2 to 6 items give 0.9, 0.8, 0.7, 0.65 and 0.6. The early returns keep
// the index within the table.
float RewardGridLayout::CalculateScale(int itemCount) const {
    if (itemCount <= 1) return MaxScale_;
    if (itemCount >= 7) return MinScale_;
    static constexpr std::array<float, 5> Shares{0.8f, 0.6f, 0.4f, 0.3f, 0.2f};
    return MinScale_ + (MaxScale_ - MinScale_) * Shares[static_cast<size_t>(itemCount - 2)];
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
