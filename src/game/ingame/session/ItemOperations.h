#pragma once
// Turns a level's placement records into scene objects: sprite items from the game's sprite-item
// template, template items in a holder, each with its collider, shadow, sorting and depth; and the
// level background. Mirrored sprite items draw with the renderer's horizontal flip, mirrored
// template items get a negative x scale. Depth follows sorting: z = (highest order - order) x 0.1,
// so the item drawn in front lies nearest the camera. Main thread only (the gathering lists are
// shared).

#include <functional>
#include <memory>
#include <span>

#include "game/ingame/data/ItemData.h"
#include "game/ingame/data/LevelItemData.h"
#include "kivo/core/tools/pool/PooledArray.h"
#include "platform/physics2d/PolygonCollider2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

namespace ZuvodoRazidav::InGame::Session {

class ItemOperations {
public:
    static constexpr float ITEM_Z_POS_INCREMENT = 0.1f;

    // A sprite renderer or a particle system, whichever it was made from: both have a place in the
    // draw order. The default value holds neither and must not be used.
    class Sortable {
    public:
        Sortable() = default;
        explicit Sortable(Platform::SpriteRenderer* renderer) : _place(renderer), _isSpriteRenderer(true) {}
        explicit Sortable(Platform::ParticleSystem* particles) : _place(particles), _isSpriteRenderer(false) {}

        bool IsSpriteRenderer() const { return _isSpriteRenderer; }
        int SortingOrder() const { return _place->SortingOrder(); }
        void SetSortingOrder(int order) const { _place->SetSortingOrder(order); }
        void SetSortingLayerID(int id) const { _place->SetSortingLayerID(id); }

    private:
        Platform::SortingPlace* _place = nullptr;
        bool _isSpriteRenderer = false;
    };

    using ObjectFilter = std::function<bool(const Platform::GameObject&)>;

    ItemOperations() = delete;

    // The item's scene object: the holder of a template item, the sprite object of a sprite item.
    // Replacements come from the item's modification for this session; either may be none. An
    // item without item data throws NullReferenceException, a sprite item without the game's
    // sprite-item template InvalidOperationException.
    static Platform::GameObject* CreateLevelItem(const Data::LevelItemData& levelItemData, bool setSortingOrder,
                                                 int maxSortingOrder,
                                                 const std::shared_ptr<const Platform::Prefab>& templateOverride = nullptr,
                                                 const std::shared_ptr<const Platform::Sprite>& spriteOverride = nullptr);
    // A holder on the item layer at the item's place, with the template built under it turned and
    // scaled as the item (x scale negated when flipped); an animator on the instance restarts its
    // state at a random point.
    static Platform::GameObject* InstantiateItemTemplate(const Data::LevelItemData& levelItemData, bool isLevelEditor,
                                                         const std::shared_ptr<const Platform::Prefab>& templateOverride = nullptr);
    // The collider's paths become the sprite's physics outlines, mirrored about x = 0 when
    // flipped (x negated, point order reversed to keep the winding). No sprite: the error
    // "Sprite is null" and the collider stays as it was.
    static void SetPolygonColliderPath(Platform::PolygonCollider2D& collider, const Platform::Sprite* sprite,
                                       bool isFlippedX);
    static void SetPosZForSortingOrder(int sortingOrder, Platform::GameObject& object, int maxSortingOrder);
    // At the origin on the map layer, named after the sprite; a missing sprite gives an unnamed,
    // empty background.
    static Platform::GameObject* CreateLevelBackground(const std::shared_ptr<const Platform::Sprite>& backgroundSprite,
                                                       bool isFlipped);

    // Moves every renderer below the object (inactive ones included) to the base order and up,
    // keeping their relative order (equal orders keep sprite renderers before particle systems,
    // each in tree order), on the item data's sorting layer, or the item layer without one.
    static void SetObjectSortingOrder(Platform::GameObject& object, int sortingOrder, const Data::ItemData* itemData);
    // Sprite renderers, then particle systems, on and below root (inactive ones included) whose
    // objects pass the filter (all without one). The caller disposes the array.
    static Kivo::Core::Tools::PooledArray<Sortable> GetSortablesPooled(const Platform::GameObject& root,
                                                                       const ObjectFilter& filter = {});
    // The i-th of the first length sortables gets order sortingOrder + i and the layer.
    static void SetSortablesSortingOrder(std::span<const Sortable> sortables, int length, int sortingOrder,
                                         int sortingLayerID);

private:
    static Platform::GameObject* CreateSpriteItem(const Data::LevelItemData& levelItemData,
                                                  const std::shared_ptr<const Platform::Sprite>& spriteOverride);
    static void GiveTemplateItemColliders(Platform::GameObject& holder, const Data::ItemData& itemData);
    static void CreateShadow(Platform::GameObject& item, const Data::LevelItemData& levelItemData);
    static Platform::SpriteRenderer* InstantiateSpriteObject(Platform::Vector3 position, float rotation);
};

}  // namespace ZuvodoRazidav::InGame::Session
