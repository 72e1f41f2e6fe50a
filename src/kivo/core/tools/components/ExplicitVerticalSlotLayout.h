#pragma once
// Explicit vertical positions for the children of a container, chosen by how many of them are
// active by themselves: the first layout whose slot count matches gives each active child, in
// child order, the y of its anchored position (its x stays).
//
// Logged errors: "Layout container is not set." without a live container; "No matching layout
// found for child count {0}." and then "No active layout found for current child count {0}."
// when no layout matches; "Layout for {0} slots has no anchored position for slot {1}." for each
// slot of the matching layout without a position (the slots with one are placed).

#include <utility>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"

namespace Kivo::Core::Tools::Components {

struct ExplicitVerticalSlotLayout {
    struct VerticalContentListLayout {
        // The number of active children the layout is for.
        int SlotCount = 0;
        // The anchored y of each slot.
        std::vector<float> AnchoredPositions;
    };

    ExplicitVerticalSlotLayout() = default;
    ExplicitVerticalSlotLayout(Platform::RectTransform* container, std::vector<VerticalContentListLayout> layouts)
        : Container_(container), Layouts_(std::move(layouts)) {}

    void SetContainer(Platform::RectTransform* container) { Container_ = container; }
    void ApplyLayout();

private:
    Platform::Ref<Platform::RectTransform> Container_;
    std::vector<VerticalContentListLayout> Layouts_;
    std::vector<Platform::RectTransform*> _children;
};

}  // namespace Kivo::Core::Tools::Components
