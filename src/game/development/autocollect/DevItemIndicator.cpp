/*
 * Hangs a small red sprite under a target object and destroys it when its time is up. A static
 * pointer names the dot on show; Show replaces it, and both the timer and the destruction callback
 * clear it, so that it does not keep pointing at a destroyed component.
 */
#include "game/development/autocollect/DevItemIndicator.h"

#include <memory>
#include <vector>

#include "game/main/Game.h"
#include "platform/loop/Time.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace ZuvodoRazidav::Development::AutoCollect {

namespace {
// A white 4 x 4 texture taken whole, pivot in the centre, 4 pixels a unit: one unit across.
std::shared_ptr<Platform::Sprite> MakeDotSprite() {
    auto texture = std::make_shared<Platform::Texture2D>(4, 4);
    const std::vector<Platform::Color32> white(16, Platform::Color32{255, 255, 255, 255});
    texture->SetPixels32(white);
    texture->Apply();
    auto sprite = std::make_shared<Platform::Sprite>();
    sprite->name = "DevItemIndicator";
    sprite->texture = std::move(texture);
    sprite->rect = Platform::Rect{0, 0, 4, 4};
    sprite->pivot = {0.5f, 0.5f};
    sprite->pixelsPerUnit = 4;
    return sprite;
}
}  // namespace

void DevItemIndicator::Show(Platform::GameObject& target) {
    if (_activeIndicator) Platform::Destroy(_activeIndicator->GetGameObject());
    Platform::GameObject* dot = Platform::GameObject::Create("DevItemIndicator");
    Platform::Transform* transform = dot->GetTransform();
    // As a child of the item, the dot moves with it and is destroyed with it, possibly before its
    // time is up.
    transform->SetParent(target.GetTransform(), false);
    transform->SetLocalPosition({0, 0, 0});
    // The scale is relative to the item: on an unscaled one the one-unit sprite becomes 0.6
    // across, on one scaled by 2 it becomes 1.2.
    transform->SetLocalScale({SIZE, SIZE, 1});
    auto* renderer = dot->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(MakeDotSprite());
    renderer->SetColor(Platform::Color{1, 0, 0, 1});
    renderer->SetSortingLayerID(Main::Game::ForegroundLayer());
    renderer->SetSortingOrder(SortingOrder);
    _activeIndicator = dot->AddComponent<DevItemIndicator>();
}

void DevItemIndicator::Update() {
    _elapsed += static_cast<float>(Platform::Time::DeltaTime());
    if (_elapsed < DURATION) return;
    // Cleared before the destruction is requested, so Active stops returning this dot at once.
    if (_activeIndicator == this) _activeIndicator = nullptr;
    Platform::Destroy(GetGameObject());
}

void DevItemIndicator::OnDestroy() {
    // The comparison matters when Show has already stored a newer dot: the end of the old one must
    // not clear the pointer to its successor.
    if (_activeIndicator == this) _activeIndicator = nullptr;
}

}  // namespace ZuvodoRazidav::Development::AutoCollect
