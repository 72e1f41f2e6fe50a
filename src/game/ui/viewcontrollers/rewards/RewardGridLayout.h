#pragma once
// Where the reward popup puts its icons: up to one row of _MaxItemsPerRow, else _Rows rows, the last
// row centred; the more icons, the tighter and smaller. Positions are relative to the container's
// centre.

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

class RewardGridLayout : public Platform::Component {
public:
    static constexpr float ITEM_SIZE = 100.0f;

    std::vector<Platform::Vector2> CalculatePositions(int itemCount) const;
    float CalculateScale(int itemCount) const;

    // --- Designer settings ---
    void SetMaxItemsPerRow(int count) { MaxItemsPerRow_ = count; }
    void SetRows(int rows) { Rows_ = rows; }
    void SetStaticYSpacing(float spacing) { StaticYSpacing_ = spacing; }
    void SetXSpacingRange(float minSpacing, float maxSpacing) {
        MinXSpacing_ = minSpacing;
        MaxXSpacing_ = maxSpacing;
    }
    void SetScaleRange(float minScale, float maxScale) {
        MinScale_ = minScale;
        MaxScale_ = maxScale;
    }

private:
    struct Grid {
        int columns;
        int rows;
    };
    Grid GridFor(int itemCount) const;
    float XSpacing(int itemCount, int columns) const;

    int MaxItemsPerRow_ = 3;
    int Rows_ = 2;
    float StaticYSpacing_ = 100;
    float MinXSpacing_ = 20;
    float MaxXSpacing_ = 150;
    float MinScale_ = 0.5f;
    float MaxScale_ = 1;
};

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
