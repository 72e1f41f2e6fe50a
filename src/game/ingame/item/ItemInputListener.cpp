/*
 * Keeps one item's tap state and answers from its copy of the item data; missing data reads as
 * neither collectible nor interactable. The pressed mark changes only on collectible items.
 */
#include "game/ingame/item/ItemInputListener.h"

#include <fmt/format.h>

#include <iterator>
#include <string>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::InGame::Item {

bool ItemInputListener::IsCollectable() const {
    const auto& itemData = _itemInstance.ItemData();
    return itemData && itemData->IsCollectible();
}

bool ItemInputListener::IsInteractable() const {
    const auto& itemData = _itemInstance.ItemData();
    return itemData && itemData->IsInteractable();
}

void ItemInputListener::OnPointerDown() {
    if (IsCollectable() && !_isDown) _isDown = true;
}

void ItemInputListener::OnPointerUp() {
    if (IsCollectable()) _isDown = false;
}

void ItemInputListener::OnPointerClick(Platform::Vector3 worldPosition) {
    // One kept line for every item's click, so a tap allocates nothing.
    thread_local std::string line;
    line.clear();
    fmt::format_to(std::back_inserter(line), "Item clicked: {0}, isCollectable: {1}", GetGameObject()->Name(),
                   IsCollectable() ? "True" : "False");
    Kivo::Core::Logging::KivoLogger::Info(std::string_view(line));
    OnPointerUp();
    // Raised last, after the mark is cleared: a subscriber may collect the item and so destroy
    // this object, and no member is touched afterwards.
    if (DidClick.HasSubscribers()) DidClick.Invoke(worldPosition);
}

void ItemInputListener::SimulateClick(Platform::Vector3 worldPosition) {
    // OnPointerClick does not test the active flag itself, so the check has to be made here.
    if (_isActive) OnPointerClick(worldPosition);
}

}  // namespace ZuvodoRazidav::InGame::Item
