/*
 * Builds scene objects from a level's placement records and can later renumber their draw order.
 * CreateLevelItem is the way in for items: it checks the item data, takes either the template path
 * or the sprite path, and sets the depth last, which carries children such as the shadow along.
 * For sorting, GetSortablesPooled gathers sprite renderers and particle systems into a pooled
 * array, which SetObjectSortingOrder sorts and numbers from a base order. The gathering calls
 * share two static lists, so one gathering must finish before the next begins.
 */
#include "game/ingame/session/ItemOperations.h"

#include <algorithm>
#include <vector>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/AdaptiveResolution.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/object/Exceptions.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Animator.h"
#include "platform/scene/Transform.h"

namespace ZuvodoRazidav::InGame::Session {

using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Tools::AdaptiveResolution;
using Kivo::Core::Tools::PooledArray;
using Kivo::Core::Tools::PooledList;
using Platform::GameObject;
using Platform::Vector3;

namespace {

// Reused by every gathering call; main thread only.
std::vector<Platform::SpriteRenderer*>& SpriteRenderers() {
    // The list outlives the call so that its capacity is reused. Users clear it before filling it
    // and again afterwards, so no pointer to an object that may since have been destroyed stays
    // behind.
    static std::vector<Platform::SpriteRenderer*> renderers;
    return renderers;
}

std::vector<Platform::ParticleSystem*>& ParticleSystems() {
    static std::vector<Platform::ParticleSystem*> systems;
    return systems;
}

Platform::Quaternion ItemRotation(float degrees) { return Platform::Quaternion::Euler(0, 0, degrees); }

Vector3 OnPlane(Platform::Vector2 position) { return {position.x, position.y, 0}; }

// Throws instead of returning null, so callers can work with a plain reference. CreateSpriteItem
// and CreateShadow dereference the item data without a check of their own and rely on
// CreateLevelItem having come through here first.
const Data::ItemData& RequireItemData(const Data::LevelItemData& levelItemData) {
    if (!levelItemData.GetItemData())
        throw Platform::NullReferenceException("The level item " + levelItemData.Id().ToString() + " has no item data.");
    return *levelItemData.GetItemData();
}

// At full resolution the renderer keeps the material it came with. The settings are read only in
// the reduced case and must be loaded by then.
void UseHighQualityMaterialWhenReduced(Platform::SpriteRenderer& renderer) {
    if (AdaptiveResolution::IsDpiReduced()) renderer.SetMaterial(Main::Game::Config()->HighQualitySpriteMaterial());
}

// Gives the pooled arrays back however the scope is left.
struct DisposeOnExit {
    // Held by reference, so the guard must be declared after its array: locals are destroyed in
    // reverse order, and the array has to be alive still when it is disposed.
    const PooledArray<ItemOperations::Sortable>& array;
    ~DisposeOnExit() { array.Dispose(); }
};

}  // namespace

GameObject* ItemOperations::CreateLevelItem(const Data::LevelItemData& levelItemData, bool setSortingOrder,
                                            int maxSortingOrder,
                                            const std::shared_ptr<const Platform::Prefab>& templateOverride,
                                            const std::shared_ptr<const Platform::Sprite>& spriteOverride) {
    const Data::ItemData& itemData = RequireItemData(levelItemData);
    GameObject* object = nullptr;
    // The item data's own template decides the path. A templateOverride for an item without a
    // template therefore has no effect, and neither does a spriteOverride for an item that has
    // one.
    if (itemData.Template()) {
        object = InstantiateItemTemplate(levelItemData, false, templateOverride);
        object->SetName(itemData.Name());
        // Sprite items get their collider inside CreateSpriteItem, where the flip and the final
        // sprite are known. Template items may bring colliders of their own, so they are looked at
        // only after the instance exists.
        if (itemData.IsInteractable()) GiveTemplateItemColliders(*object, itemData);
    } else {
        object = CreateSpriteItem(levelItemData, spriteOverride);
    }
    // This touches depth only. A sprite item already has its record's sorting order on the
    // renderer, and the renderers within a template keep the orders they were made with until
    // SetObjectSortingOrder is called.
    if (setSortingOrder) {
        SetPosZForSortingOrder(levelItemData.SortingOrder(), *object, maxSortingOrder);
    } else {
        const Vector3 position = object->GetTransform()->Position();
        object->GetTransform()->SetPosition({position.x, position.y, 0});
    }
    return object;
}

// Prefers the colliders the template brings: each one found is moved to the item layer, and a box
// is added to the holder only if there was none. The search passes false and so leaves inactive
// objects out; a template whose colliders are all inactive gets the box as well.
void ItemOperations::GiveTemplateItemColliders(GameObject& holder, const Data::ItemData& itemData) {
    PooledList<Platform::Collider2D*> colliders = PooledList<Platform::Collider2D*>::New();
    holder.GetComponentsInChildren(false, *colliders.InnerList());
    for (Platform::Collider2D* collider : *colliders.InnerList())
        collider->GetGameObject()->SetLayer(Main::Game::ItemLayer());
    // The count is read before Dispose, because the list goes back to the pool there and its
    // content no longer belongs to this call.
    const bool none = colliders.Count() == 0;
    colliders.Dispose();
    if (!none) return;
    const Platform::Bounds bounds = itemData.Bounds();
    // Extents are half sizes, so they are doubled: extents of 0.5 by 1.5 give a box of 1 by 3.
    holder.AddComponent<Platform::BoxCollider2D>()->SetSize({2 * bounds.extents.x, 2 * bounds.extents.y});
}

// Shared by items and their shadows. Gives back the renderer instead of the object, since both
// callers go on to set sprite, layer and order; the object is reached through the renderer.
Platform::SpriteRenderer* ItemOperations::InstantiateSpriteObject(Vector3 position, float rotation) {
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    if (!config || !config->SpriteItemTemplate())
        throw Platform::InvalidOperationException("The game's settings name no sprite-item template.");
    GameObject* object = Platform::Instantiate(config->SpriteItemTemplate().get(), position, ItemRotation(rotation));
    auto* renderer = object->GetComponent<Platform::SpriteRenderer>();
    if (!renderer) {
        // The instance is already in the scene at this point, so it is removed before throwing;
        // otherwise a nameless leftover would stay at the item's place.
        Platform::DestroyImmediate(object);
        throw Platform::InvalidOperationException("The sprite-item template has no sprite renderer on its root.");
    }
    return renderer;
}

// Expects item data that has been checked already. The order of the steps matters: the sprite is
// set before the collider reads it, and the item's scale is set before the shadow becomes its
// child.
GameObject* ItemOperations::CreateSpriteItem(const Data::LevelItemData& levelItemData,
                                             const std::shared_ptr<const Platform::Sprite>& spriteOverride) {
    const Data::ItemData& itemData = *levelItemData.GetItemData();
    Platform::SpriteRenderer* renderer = InstantiateSpriteObject(OnPlane(levelItemData.Position()), levelItemData.Rotation());
    GameObject* object = renderer->GetGameObject();
    object->SetName(itemData.Name());
    // The session's replacement comes first, then the sprite the level gives this one item, then
    // the sprite of the item data.
    renderer->SetSprite(spriteOverride                    ? spriteOverride
                        : levelItemData.OverrideSprite() ? levelItemData.OverrideSprite()
                                                          : itemData.Sprite());
    UseHighQualityMaterialWhenReduced(*renderer);
    object->GetTransform()->SetLocalScale({levelItemData.Scale().x, levelItemData.Scale().y, 1});
    renderer->SetFlipX(levelItemData.IsFlipped());
    renderer->SetSortingLayerID(itemData.SortingLayerID());
    renderer->SetSortingOrder(levelItemData.SortingOrder());
    // The outline is taken from the renderer's sprite, not from the item data, so the touch area
    // matches the picture shown even when it was replaced. The flip has to be passed on because
    // SetFlipX changes only the drawing and leaves collider points alone.
    if (itemData.IsInteractable())
        SetPolygonColliderPath(*object->AddComponent<Platform::PolygonCollider2D>(), renderer->GetSprite().get(),
                               levelItemData.IsFlipped());
    if (itemData.ShadowSprite()) CreateShadow(*object, levelItemData);
    return object;
}

// The shadow is built in world space and then hung under the item. An item at (2, 3) with an
// offset of (0.1, -0.1) gets its shadow at (2.1, 2.9), whatever the item's scale.
void ItemOperations::CreateShadow(GameObject& item, const Data::LevelItemData& levelItemData) {
    const Data::ItemData& itemData = *levelItemData.GetItemData();
    const Platform::Vector2 at = levelItemData.Position() + itemData.ShadowOffset();
    Platform::SpriteRenderer* shadow = InstantiateSpriteObject(OnPlane(at), levelItemData.Rotation());
    GameObject* object = shadow->GetGameObject();
    // With true the world position survives the change of parent, so the offset is not multiplied
    // by the item's scale. As a child the shadow then follows the item when its depth is set or it
    // is moved.
    object->GetTransform()->SetParent(item.GetTransform(), true);
    object->SetName("Shadow");
    shadow->SetSprite(itemData.ShadowSprite());
    shadow->SetSortingLayerID(Main::Game::ShadowLayer());
    // One below the item's order, on the shadow layer. Orders are compared only within a sorting
    // layer, so this ranks the shadow among other shadows just as the items rank among each other.
    shadow->SetSortingOrder(levelItemData.SortingOrder() - 1);
    // A local scale of 1 is relative to the parent, so the shadow ends up with the item's scale.
    // This must follow SetParent, which with true rewrites the local scale to keep the world size.
    object->GetTransform()->SetLocalScale({1, 1, 1});
    shadow->SetFlipX(levelItemData.IsFlipped());
}

// Splits the placement over two objects: the holder carries the position and stays unrotated and
// unscaled, while the instance below it carries rotation, scale and flip.
GameObject* ItemOperations::InstantiateItemTemplate(const Data::LevelItemData& levelItemData, bool /*isLevelEditor*/,
                                                    const std::shared_ptr<const Platform::Prefab>& templateOverride) {
    const Data::ItemData& itemData = RequireItemData(levelItemData);
    GameObject* holder = GameObject::Create(itemData.Name());
    holder->SetLayer(Main::Game::ItemLayer());
    const Vector3 position = OnPlane(levelItemData.Position());
    holder->GetTransform()->SetPosition(position);

    // Both sides are shared pointers to the same type, so the reference binds to one of the two
    // without a copy and stays valid while the argument and the item data live.
    const std::shared_ptr<const Platform::Prefab>& itemTemplate = templateOverride ? templateOverride : itemData.Template();
    GameObject* instance = Platform::Instantiate(itemTemplate.get(), position, ItemRotation(levelItemData.Rotation()));
    instance->GetTransform()->SetParent(holder->GetTransform(), true);

    if (AdaptiveResolution::IsDpiReduced()) {
        std::vector<Platform::SpriteRenderer*>& renderers = SpriteRenderers();
        renderers.clear();
        // Passing true includes inactive children, so a part of the template that is switched on
        // later has the right material too.
        instance->GetComponentsInChildren(true, renderers);
        for (Platform::SpriteRenderer* renderer : renderers) UseHighQualityMaterialWhenReduced(*renderer);
        renderers.clear();
    }

    const Platform::Vector2 scale = levelItemData.Scale();
    // A flipped item with scale (2, 1.5) gets (-2, 1.5, 1). The negative scale mirrors the whole
    // tree below the instance, including child positions and colliders, which a flip on a single
    // renderer would not do.
    instance->GetTransform()->SetLocalScale({levelItemData.IsFlipped() ? -scale.x : scale.x, scale.y, 1});

    if (auto* animator = instance->GetComponent<Platform::Animator>()) {
        // A new instance has run no update yet: its current state is the one it is about to enter.
        const int current = animator->GetCurrentAnimatorStateInfo(0).shortNameHash;
        // The random start between 0 and 1 is a fraction of the state's length, so copies of one
        // item do not move in step. A current hash of 0 means no state has been entered yet, and
        // the default state is played instead.
        animator->Play(current != 0 ? current : animator->DefaultStateHash(), 0, Platform::Random::Range(0.0f, 1.0f));
    }
    return holder;
}

void ItemOperations::SetPolygonColliderPath(Platform::PolygonCollider2D& collider, const Platform::Sprite* sprite,
                                            bool isFlippedX) {
    // Returning before SetPathCount leaves the collider's present paths untouched.
    if (!sprite) {
        KivoLogger::Error("Sprite is null");
        return;
    }
    const int shapes = sprite->GetPhysicsShapeCount();
    collider.SetPathCount(shapes);
    for (int i = 0; i < shapes; ++i) {
        PooledList<Platform::Vector2> points = PooledList<Platform::Vector2>::New();
        std::vector<Platform::Vector2>& list = *points.InnerList();
        sprite->GetPhysicsShape(i, list);
        if (isFlippedX) {
            // Negating x alone would turn the outline's direction round. The points (0,0), (2,0),
            // (0,1) run counterclockwise; negated they run clockwise, and reversed to (0,1),
            // (-2,0), (0,0) they run counterclockwise again.
            for (Platform::Vector2& point : list) point.x = -point.x;
            std::reverse(list.begin(), list.end());
        }
        collider.SetPath(i, list);
        points.Dispose();
    }
}

// With a highest order of 10, an item of order 7 lies at z = 0.3 and the item of order 10 at z =
// 0. An order above the highest gives a negative z. x and y are kept.
void ItemOperations::SetPosZForSortingOrder(int sortingOrder, GameObject& object, int maxSortingOrder) {
    const Vector3 position = object.GetTransform()->Position();
    object.GetTransform()->SetPosition(
        {position.x, position.y, static_cast<float>(maxSortingOrder - sortingOrder) * ITEM_Z_POS_INCREMENT});
}

GameObject* ItemOperations::CreateLevelBackground(const std::shared_ptr<const Platform::Sprite>& backgroundSprite,
                                                  bool isFlipped) {
    GameObject* background = GameObject::Create(backgroundSprite ? backgroundSprite->name : std::string());
    auto* renderer = background->AddComponent<Platform::SpriteRenderer>();
    renderer->SetSprite(backgroundSprite);
    renderer->SetSortingLayerID(Main::Game::MapLayer());
    renderer->SetFlipX(isFlipped);
    background->GetTransform()->SetPosition({0, 0, 0});
    return background;
}

// Works in two phases: the renderers are sorted by the orders they have now, then numbered upwards
// without gaps. Orders 5, 2, 5 with a base of 10 become 11, 10, 12. No order is written until the
// sort is done, since the comparison reads them live from the components.
void ItemOperations::SetObjectSortingOrder(GameObject& object, int sortingOrder, const Data::ItemData* itemData) {
    const PooledArray<Sortable> sortables = GetSortablesPooled(object);
    const DisposeOnExit disposeSortables{sortables};
    const int length = sortables.Length();
    const PooledArray<Sortable> sorted(length);
    const DisposeOnExit disposeSorted{sorted};
    // Stable insertion by the current order.
    for (int i = 0; i < length; ++i) {
        int at = i;
        // The strict comparison stops at an equal order, which is what keeps equals in the
        // sequence they were gathered in.
        while (at > 0 && sorted[at - 1].SortingOrder() > sortables[i].SortingOrder()) {
            sorted[at] = sorted[at - 1];
            --at;
        }
        sorted[at] = sortables[i];
    }
    const int layer = itemData ? itemData->SortingLayerID() : Main::Game::ItemSortingLayer();
    SetSortablesSortingOrder(sorted.InnerArray(), length, sortingOrder, layer);
}

// The filter runs twice for each component, once to size the array and once to fill it, so it must
// give the same answer both times. It must not gather renderers itself either, because that would
// overwrite the shared lists being walked here.
PooledArray<ItemOperations::Sortable> ItemOperations::GetSortablesPooled(const GameObject& root, const ObjectFilter& filter) {
    std::vector<Platform::SpriteRenderer*>& renderers = SpriteRenderers();
    std::vector<Platform::ParticleSystem*>& systems = ParticleSystems();
    renderers.clear();
    systems.clear();
    root.GetComponentsInChildren(true, renderers);
    root.GetComponentsInChildren(true, systems);
    auto passes = [&filter](const Platform::Component* component) { return !filter || filter(*component->GetGameObject()); };
    int count = 0;
    for (auto* renderer : renderers) count += passes(renderer) ? 1 : 0;
    for (auto* system : systems) count += passes(system) ? 1 : 0;
    PooledArray<Sortable> sortables(count);
    int next = 0;
    for (auto* renderer : renderers)
        if (passes(renderer)) sortables[next++] = Sortable(renderer);
    for (auto* system : systems)
        if (passes(system)) sortables[next++] = Sortable(system);
    renderers.clear();
    systems.clear();
    return sortables;
}

void ItemOperations::SetSortablesSortingOrder(std::span<const Sortable> sortables, int length, int sortingOrder,
                                              int sortingLayerID) {
    // The length is passed apart from the span because a pooled buffer may be longer than the part
    // in use. It is checked before the first write, so a bad length changes nothing.
    if (length < 0 || static_cast<std::size_t>(length) > sortables.size())
        throw Platform::ArgumentOutOfRangeException("length");
    for (int i = 0; i < length; ++i) {
        sortables[static_cast<std::size_t>(i)].SetSortingOrder(sortingOrder + i);
        sortables[static_cast<std::size_t>(i)].SetSortingLayerID(sortingLayerID);
    }
}

}  // namespace ZuvodoRazidav::InGame::Session
