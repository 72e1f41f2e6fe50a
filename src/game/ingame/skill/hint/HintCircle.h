#pragma once
// A circle sprite sized to one item and put on it. Nothing in the game makes one: the hint's
// highlight is HintView.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace ZuvodoRazidav::InGame::Item {
class ItemInstance;
}

namespace ZuvodoRazidav::InGame::Skill::Hint {

class HintCircle : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> Circle_;

    // The circle scaled alike on all axes to the larger side of the item sprite's bounds, and this
    // object moved onto the item's object.
    void Initialize(const Item::ItemInstance& itemInstance);
};

}  // namespace ZuvodoRazidav::InGame::Skill::Hint
