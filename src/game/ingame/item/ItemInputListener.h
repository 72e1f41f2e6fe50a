#pragma once
// The tap component of an interactable item: whether it takes taps, its clicks (with the world
// position) and the pressed mark a long press puts on a collectible item. Main thread.

#include "game/ingame/item/ItemInstance.h"
#include "platform/math/Vector3.h"
#include "platform/object/Event.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::InGame::Item {

class ItemInputListener : public Platform::Component {
public:
    // Stores the copy of the owning instance.
    void Initialize(const ItemInstance& itemInstance) { _itemInstance = itemInstance; }

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    bool IsCollectable() const;
    bool IsInteractable() const;
    bool IsDown() const { return _isDown; }
    const Item::ItemInstance& ItemInstance() const { return _itemInstance; }

    void OnPointerDown();
    void OnPointerUp();
    // Logs "Item clicked: {name}, isCollectable: {True|False}", ends a press and raises DidClick.
    void OnPointerClick(Platform::Vector3 worldPosition);
    // A click without the screen, only while active.
    void SimulateClick(Platform::Vector3 worldPosition);

    Platform::Event<Platform::Vector3> DidClick;

private:
    Item::ItemInstance _itemInstance;
    bool _isDown = false;
    bool _isActive = true;
};

}  // namespace ZuvodoRazidav::InGame::Item
