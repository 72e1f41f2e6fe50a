#pragma once
// One placed item of a level while it is played. A value: copies (in the session's list and
// index, in the item's listener, in closures) all refer to the same scene objects. Equal by the
// level item id alone. Collected once its scene object is gone: Collect, SetCollected and Destroy
// destroy it at once, so IsCollected is true in the same frame. Only interactable items get an
// ItemInputListener on their scene object. Main thread.

#include <cstddef>
#include <functional>
#include <string>
#include <unordered_map>

#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelItemData.h"
#include "game/ingame/data/SimpleGuid.h"
#include "kivo/core/tools/pool/ParticlePool.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::InGame::Item {

class ItemInputListener;

class ItemInstance {
public:
    // The session's index of its instances, shared by all of them.
    using ItemDictionary = std::unordered_map<Data::SimpleGuid, ItemInstance>;
    using ClickCallback = std::function<void(const ItemInstance& item, Platform::Vector3 worldPosition)>;

    // Holds nothing; reads as collected.
    ItemInstance() = default;
    // An interactable item gets its listener here, and the listener's clicks reach onClick (when
    // given) with a copy of this instance. The shadow object and the particle pool may be none.
    ItemInstance(Platform::GameObject* sceneObject, Data::LevelItemData levelItemData, ItemDictionary* itemDictionary,
                 ClickCallback onClick, Platform::GameObject* shadowObject, Kivo::Core::Tools::ParticlePool* particlePool);

    const Data::LevelItemData& LevelItemData() const { return _levelItemData; }
    // None once destroyed.
    Platform::GameObject* SceneObject() const { return _sceneObject.GetOrNull(); }
    const std::shared_ptr<Data::ItemData>& ItemData() const { return _levelItemData.GetItemData(); }
    // None for an item that takes no taps, and once the item's object is gone.
    ItemInputListener* InputListener() const;
    bool IsCollected() const { return !_sceneObject.IsAlive(); }
    const std::string& Name() const { return _name; }
    ItemDictionary* Dictionary() const { return _itemDictionary; }

    // Stops taps, plays the collect particle and destroys the item.
    void Collect() const;
    // Stops taps and destroys the item without an effect (collected in an earlier play).
    void SetCollected() const;
    // The item's object now; the shadow object, when there is one, at the end of the frame.
    void Destroy() const;
    // The collect particle at the item, scaled to the larger side of its first sprite's bounds but
    // never below the item bar's CollectParticleMinSize.
    void CreateInteractionObject() const;

    bool Equals(const ItemInstance& other) const { return _levelItemData.Id() == other._levelItemData.Id(); }
    friend bool operator==(const ItemInstance& a, const ItemInstance& b) { return a.Equals(b); }
    std::size_t GetHashCode() const { return _levelItemData.Id().GetHashCode(); }
    // "ItemInstance: {name} {id}".
    std::string ToString() const;

private:
    void StopTaps() const;

    ItemDictionary* _itemDictionary = nullptr;
    Data::LevelItemData _levelItemData;
    std::string _name;
    Platform::Ref<Platform::GameObject> _sceneObject;
    // An ItemInputListener (held by its base: the listener's own header needs this one).
    Platform::Ref<Platform::Component> _itemInputListener;
    Platform::Ref<Platform::GameObject> _shadowObject;
    Kivo::Core::Tools::ParticlePool* _particlePool = nullptr;
};

}  // namespace ZuvodoRazidav::InGame::Item

template <>
struct std::hash<ZuvodoRazidav::InGame::Item::ItemInstance> {
    std::size_t operator()(const ZuvodoRazidav::InGame::Item::ItemInstance& item) const { return item.GetHashCode(); }
};
