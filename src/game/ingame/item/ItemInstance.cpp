/*
 * Ties a level item's data to its scene object from creation to removal. The constructor gives
 * interactable items a tap listener and routes its clicks to the callback. Collect and
 * SetCollected both switch taps off before destroying the objects, but only Collect shows the
 * particle. The scene object, shadow and listener may already be gone, so each use checks for null
 * first.
 */
#include "game/ingame/item/ItemInstance.h"

#include <algorithm>
#include <utility>

#include "game/config/GameConfig.h"
#include "game/ingame/item/ItemInputListener.h"
#include "game/ingame/itembar/ItemBarConfig.h"
#include "game/main/Game.h"
#include "kivo/core/logging/KivoLogger.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace ZuvodoRazidav::InGame::Item {

ItemInstance::ItemInstance(Platform::GameObject* sceneObject, Data::LevelItemData levelItemData,
                           ItemDictionary* itemDictionary, ClickCallback onClick, Platform::GameObject* shadowObject,
                           Kivo::Core::Tools::ParticlePool* particlePool)
    : _itemDictionary(itemDictionary),
      _levelItemData(std::move(levelItemData)),
      _sceneObject(sceneObject),
      _shadowObject(shadowObject),
      _particlePool(particlePool) {
    if (!sceneObject) throw Platform::ArgumentNullException("sceneObject");
    if (ItemData()) _name = ItemData()->Name();
    if (!ItemData() || !ItemData()->IsInteractable()) return;
    auto* listener = sceneObject->AddComponent<ItemInputListener>();
    _itemInputListener = Platform::Ref<Platform::Component>(listener);
    // The listener stores a copy of this instance, so the name and the listener reference have to
    // be set before this call.
    listener->Initialize(*this);
    if (onClick)
        listener->DidClick.Add([self = *this, onClick = std::move(onClick)](Platform::Vector3 position) {
            onClick(self, position);
        });
}

ItemInputListener* ItemInstance::InputListener() const {
    return static_cast<ItemInputListener*>(_itemInputListener.GetOrNull());
}

void ItemInstance::StopTaps() const {
    if (ItemInputListener* listener = InputListener()) listener->SetIsActive(false);
}

void ItemInstance::Collect() const {
    StopTaps();
    // Has to come before Destroy, since the particle takes its position and size from the scene
    // object.
    CreateInteractionObject();
    Destroy();
}

void ItemInstance::SetCollected() const {
    StopTaps();
    Destroy();
}

void ItemInstance::Destroy() const {
    if (Platform::GameObject* object = _sceneObject.GetOrNull()) Platform::DestroyImmediate(object);
    if (Platform::GameObject* shadow = _shadowObject.GetOrNull()) {
        Kivo::Core::Logging::KivoLogger::Info("Destroying shadow for: " + _name, nullptr, std::nullopt, "ItemInstance");
        Platform::Destroy(shadow);
    }
}

void ItemInstance::CreateInteractionObject() const {
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    Platform::GameObject* object = _sceneObject.GetOrNull();
    if (!_particlePool || !config || !config->CollectParticle() || !object) return;
    const Kivo::Core::Tools::ParticlePool::ParticleInstance particle = _particlePool->Get(config->CollectParticle());
    Platform::GameObject* root = particle.Root();
    if (!root) return;
    root->GetTransform()->SetPosition(object->GetTransform()->Position());

    const float minSize = config->ItemBar() ? config->ItemBar()->CollectParticleMinSize()
                                            : ItemBar::ItemBarConfig().CollectParticleMinSize();
    float size = 0;
    if (const auto* renderer = object->GetComponentInChildren<Platform::SpriteRenderer>()) {
        const Platform::Vector3 bounds = renderer->GetBounds().Size();
        size = std::max(bounds.x, bounds.y);
    }
    // The particle is scaled to the sprite's longer side, but never below the minimum. With a
    // minimum of 1, a sprite of 2.5 by 0.8 gives 2.5 and one of 0.4 by 0.3 gives 1; without a
    // sprite renderer the size is still 0 and also becomes 1.
    size = std::max(size, minSize);
    root->GetTransform()->SetLocalScale({size, size, size});

    // A system that plays on awake starts by itself, so only the others are started by hand.
    if (Platform::ParticleSystem* system = particle.ParticleSystem(); system && !system->PlayOnAwake()) system->Play();
}

std::string ItemInstance::ToString() const { return "ItemInstance: " + _name + " " + _levelItemData.Id().ToString(); }

}  // namespace ZuvodoRazidav::InGame::Item
