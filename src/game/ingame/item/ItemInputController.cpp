/*
 * Finds the item under the pointer and passes it a click, a press or a release. Update turns the
 * screen point into a world point, GetItemClickListener widens a physics query around it until
 * something tappable is hit, and ChooseAmong settles overlapping hits. The held item sits in one
 * class-wide slot that Update fills on a long press and empties on a release or drag. Pooled
 * storage is given back by hand, on the normal path and on the throwing one.
 */
#include "game/ingame/item/ItemInputController.h"

#include <algorithm>
#include <utility>

#include "game/config/GameConfig.h"
#include "game/haptic/HapticPatternConfigExtensions.h"
#include "game/main/Game.h"
#include "kivo/core/tools/pool/PooledArray.h"
#include "kivo/core/tools/pool/PooledList.h"
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "platform/loop/LoopPhases.h"
#include "platform/object/TypeName.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace ZuvodoRazidav::InGame::Item {

using Kivo::Core::Tools::PooledArray;
using Kivo::Core::Tools::PooledList;
using Kivo::Core::Utilities::Engine::PlayerLoopUtilities;
using Platform::Collider2D;

namespace {

// Searches upwards from the collider, so one on a child object still reaches its item's listener.
// Null when there is no collider or no listener.
ItemInputListener* ListenerOf(const Collider2D* collider) {
    return collider ? collider->GetGameObject()->GetComponentInParent<ItemInputListener>() : nullptr;
}

bool IsActiveHit(const ItemInputListener* listener) {
    return listener && listener->IsActive() && listener->IsInteractable();
}

// Counts colliders, not items: two colliders under one listener count twice, which does not matter
// as the callers only compare the result with zero.
int CountCollectibles(const std::vector<Collider2D*>& hits) {
    return static_cast<int>(std::ranges::count_if(hits, [](const Collider2D* hit) { return IsActiveHit(ListenerOf(hit)); }));
}

// Whether a goes before b: an interactable item before one that is not, then the one drawn in
// front (the higher sorting order).
bool GetDefaultSortComparison(const ItemInputListener* a, const ItemInputListener* b) {
    // Two equal items give false both ways round, as std::sort requires. For example, interactable
    // items of order 3 and 7 and a non-interactable one of order 9 sort as 7, 3, 9.
    const bool aInteractable = a->IsInteractable(), bInteractable = b->IsInteractable();
    if (aInteractable != bInteractable) return aInteractable;
    return a->ItemInstance().LevelItemData().SortingOrder() > b->ItemInstance().LevelItemData().SortingOrder();
}

// Tests for an active listener on a living object, not for interactability; that is left to the
// sort, so a non-interactable item is returned only when no usable interactable one stands before
// it.
ItemInputListener* FindInteractable(std::span<ItemInputListener* const> sorted) {
    for (ItemInputListener* listener : sorted)
        if (listener->IsActive() && listener->GetGameObject() && listener->GetGameObject()->IsAlive()) return listener;
    return nullptr;
}

// The winner among the hits of one query.
ItemInputListener* ChooseAmong(const std::vector<Collider2D*>& hits) {
    if (hits.empty()) return nullptr;
    // A lone hit needs no array or sort. It has to be active but not interactable, the same rule
    // that the sorted path ends with.
    if (hits.size() == 1) {
        ItemInputListener* listener = ListenerOf(hits.front());
        return listener && listener->IsActive() ? listener : nullptr;
    }
    const PooledArray<ItemInputListener*> listeners(static_cast<int>(hits.size()));
    int count = 0;
    for (const Collider2D* hit : hits)
        if (ItemInputListener* listener = ListenerOf(hit)) listeners[count++] = listener;
    ItemInputListener* result = nullptr;
    try {
        // Hits without a listener were skipped, so only the first count slots are filled: three
        // hits, one of them without a listener, give a span of two. Sorting beyond that would hand
        // unfilled slots to the comparison.
        const std::span<ItemInputListener*> sorted = listeners.InnerArray().first(static_cast<std::size_t>(count));
        std::sort(sorted.begin(), sorted.end(), GetDefaultSortComparison);
        result = FindInteractable(sorted);
    } catch (...) {
        listeners.Dispose();
        throw;
    }
    listeners.Dispose();
    return result;
}

}  // namespace

ItemInputController::ItemInputController(Kivo::Core::Tools::ParticlePool* particlePool, FailTapCallback onFailTap)
    : _particlePool(particlePool), _onFailTap(std::move(onFailTap)) {
    // The loop is given a binding to this object's address, so the step has to be removed before
    // the object goes; the destructor sees to that through Dispose.
    PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::Update>(
        Platform::TypeId::Of<ItemInputController>(), Platform::UpdateFunction::Bind<&ItemInputController::Update>(this));
    _hooked = true;
}

ItemInputController::~ItemInputController() { Dispose(); }

void ItemInputController::Dispose() {
    if (_hooked) PlayerLoopUtilities::RemoveFromPlayerLoop(Platform::UpdateFunction::Bind<&ItemInputController::Update>(this));
    _hooked = false;
    // The slot is shared by all controllers, so disposing one drops whatever hold is current.
    _downItem = {};
}

ItemInputListener* ItemInputController::DownItem() { return _downItem.HasValue() ? _downItem.Value().GetOrNull() : nullptr; }

ItemInputListener* ItemInputController::GetItemClickListener(float x, float y) {
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    if (!config) return nullptr;
    Platform::ContactFilter2D filter;
    filter.SetLayerMask(config->ItemLayerMask());
    filter.useTriggers = false;
    const Platform::Vector2 point{x, y};

    const PooledList<Collider2D*> hits = PooledList<Collider2D*>::New();
    std::vector<Collider2D*>& list = *hits.InnerList();
    ItemInputListener* result = nullptr;
    try {
        Platform::Physics2D::OverlapPoint(point, filter, list);
        // Widening stops only at a hit that is both active and interactable, so touching an inert
        // item directly still leads to the circle queries. After the extended radius the list goes
        // on whatever the count, and an active but non-interactable item can then still be the
        // result.
        if (CountCollectibles(list) == 0) {
            Platform::Physics2D::OverlapCircle(point, config->GetItemHitRadiusInWorldUnits(), filter, list);
            if (CountCollectibles(list) == 0)
                Platform::Physics2D::OverlapCircle(point, config->GetItemHitRadiusExtendedInWorldUnits(), filter, list);
        }
        result = ChooseAmong(list);
    } catch (...) {
        hits.Dispose();
        throw;
    }
    hits.Dispose();
    return result;
}

void ItemInputController::Update() {
    if (!_isActive) return;
    const Kivo::Systems::InputSystem::InputState input = Kivo::Systems::InputSystem::InputAdmin::FrameInput();
    const Platform::Camera* camera = Main::Game::Camera();
    if (!camera) return;
    const Platform::Vector3 world = camera->ScreenToWorldPoint({input.Position().x, input.Position().y, 0});

    const bool click = input.Click();
    if (click || input.DidDownNoDrag()) {
        if (ItemInputListener* listener = GetItemClickListener(world.x, world.y)) {
            if (click) {
                listener->OnPointerClick(world);
            } else {
                _downItem = listener;
                listener->OnPointerDown();
            }
        } else if (click && !_downItem.HasValue()) {
            // Only a click gets here: a long press over empty space does nothing, and a click
            // while an item is still held is not counted as a miss.
            OnEmptyTap(world);
        }
    }
    // Comes after the click handling so that a click in the frame that ends a long press still
    // sees the held item; clearing the slot first would turn a near miss into an empty tap. The
    // click may also have destroyed the item, hence the null check before OnPointerUp.
    if ((input.DidUp() || input.Dragged()) && _downItem.HasValue()) {
        if (ItemInputListener* held = _downItem.Value().GetOrNull()) held->OnPointerUp();
        _downItem = {};
    }
}

void ItemInputController::OnEmptyTap(Platform::Vector3 worldPoint) const {
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    if (_particlePool && config->FailTapParticle()) {
        const auto particle = _particlePool->Get(config->FailTapParticle());
        if (Platform::GameObject* root = particle.Root()) root->GetTransform()->SetPosition({worldPoint.x, worldPoint.y, 0});
    }
    if (config->AudioLibrary() && Main::Game::AudioSession())
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(config->AudioLibrary()->DefaultEmptyClick(),
                                                                 Main::Game::AudioSession());
    if (const std::shared_ptr<Config::HapticConfig>& haptic = config->Haptic())
        Haptic::HapticPatternConfigExtensions::TryPlay(haptic->EmptyClick());
    // Runs even when no particle, sound or haptic is set up, and gets the world point as computed,
    // whereas the particle was placed at z 0.
    if (_onFailTap) _onFailTap(worldPoint);
}

void ItemInputController::ResetForTests() { _downItem = {}; }

}  // namespace ZuvodoRazidav::InGame::Item
