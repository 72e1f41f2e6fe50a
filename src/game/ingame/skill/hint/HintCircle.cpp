/*
 * Fits a circle to an item's sprite and moves it onto the item; the two steps are independent, so
 * a missing sprite or circle still lets the move happen.
 */
#include "game/ingame/skill/hint/HintCircle.h"

#include <algorithm>

#include "game/ingame/data/ItemData.h"
#include "game/ingame/item/ItemInstance.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::InGame::Skill::Hint {

void HintCircle::Initialize(const Item::ItemInstance& itemInstance) {
    const auto& itemData = itemInstance.ItemData();
    if (Platform::Transform* circle = Circle_.GetOrNull(); circle && itemData && itemData->Sprite()) {
        const Platform::Vector3 size = itemData->Sprite()->GetBounds().Size();
        // A sprite of 2 by 3 units gives the scale 3 on each axis.
        const float side = std::max(size.x, size.y);
        circle->SetLocalScale({side, side, side});
    }
    if (const Platform::GameObject* item = itemInstance.SceneObject())
        GetTransform()->SetPosition(item->GetTransform()->Position());
}

}  // namespace ZuvodoRazidav::InGame::Skill::Hint
