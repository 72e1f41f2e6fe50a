/*
 * Keeps one pool of running tweens per tween type and routes each handle-based call to the pool
 * named by the handle's type. The pool then finds the tween by slot and, for most calls, also
 * checks the generation. Once per frame the tick stores the time, then lets each pool advance its
 * tweens and finish the ended ones before it turns to the next pool. A map for lookup and a list
 * for order describe the same pools and must change together.
 */
#include "kivo/systems/tweensystem/main/TweenAdmin.h"

#include <fmt/format.h>

#include <unordered_map>
#include <vector>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "platform/loop/LoopPhases.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::TweenSystem::Main {

namespace {

// Every TypeId of one type refers to that type's one name string, so its address is a cheap hash.
struct TypeIdHash {
    std::size_t operator()(const Platform::TypeId& type) const noexcept {
        return std::hash<const void*>()(&type.FullName());
    }
};

struct Pools {
    // Plain pointers into the pools that the list below owns. They stay good when the list grows,
    // because only its unique_ptrs move, not the pools.
    std::unordered_map<Platform::TypeId, TweenContainerBase*, TypeIdHash> TweenContainers;
    // The same pools in the order they were made: the order of the tick.
    std::vector<std::unique_ptr<TweenContainerBase>> TweenContainersList;
    bool ticking = false;
};

// Made on first use and kept for the process.
Pools& State() {
    static auto* pools = new Pools();
    return *pools;
}

}  // namespace

const Core::Logging::DomainLogger& TweenAdmin::Logger() {
    static const Core::Logging::DomainLogger logger("TweenAdmin", Platform::Color{0.8f, 0.76f, 1.0f, 1.0f});
    return logger;
}

TweenHandle TweenAdmin::AddTween(const std::shared_ptr<ITween>& tween) {
    if (!tween) throw Platform::ArgumentException("AddTween needs a tween; the pointer is empty.");
    TweenHandle handle = AddToPool<ITween>(tween);
    tween->Initialize();
    return handle;
}

bool TweenAdmin::IsTweenActive(const TweenHandle& handle) {
    TweenContainerBase* pool = FindPool(handle.Type);
    return pool != nullptr && pool->IsTweenActive(handle.Index, handle.Generation);
}

// Only the slot goes on to the pool, not the generation, so the handle must have been checked as
// current just before. With an old handle the callback would join whichever tween now holds that
// slot. The same holds for AddOnCancel.
void TweenAdmin::AddOnComplete(const TweenHandle& handle, std::function<void()> onComplete) {
    RequirePool(handle.Type).AddOnComplete(handle.Index, std::move(onComplete));
}

void TweenAdmin::AddOnCancel(const TweenHandle& handle, std::function<void()> onCancel) {
    RequirePool(handle.Type).AddOnCancel(handle.Index, std::move(onCancel));
}

void TweenAdmin::CancelTween(const TweenHandle& handle) {
    RequirePool(handle.Type).CancelTween(handle.Index, handle.Generation);
}

void TweenAdmin::AddCancellationToken(const TweenHandle& handle, const Platform::CancellationToken& token) {
    RequirePool(handle.Type).AddCancellationToken(handle.Index, handle.Generation, token);
}

void TweenAdmin::SetPaused(const TweenHandle& handle, bool paused) {
    RequirePool(handle.Type).SetPaused(handle.Index, handle.Generation, paused);
}

bool TweenAdmin::IsPaused(const TweenHandle& handle) {
    return RequirePool(handle.Type).IsPaused(handle.Index, handle.Generation);
}

float TweenAdmin::TotalLength(const TweenHandle& handle) {
    // Duration plus delay: 2 and 0.5 give 2.5. A handle whose tween has ended gives 0.
    return RequirePool(handle.Type).TotalLength(handle.Index, handle.Generation);
}

void TweenAdmin::Seek(const TweenHandle& handle, float time) {
    RequirePool(handle.Type).Seek(handle.Index, handle.Generation, time);
}

TweenHandle TweenAdmin::HandleOf(const std::shared_ptr<ITween>& tween) {
    // Looked up first because PoolOf would create the pool, and a mere query should not.
    if (!tween || FindPool(Platform::TypeId::Of<ITween>()) == nullptr) return {};
    TweenContainer<ITween>& pool = PoolOf<ITween>();
    // A linear search by object identity; an object added twice yields its lowest active slot.
    const int index = pool.IndexOf(tween);
    if (index < 0) return {};
    return TweenHandle(Platform::TypeId::Of<ITween>(), index, pool.GenerationAt(index));
}

void TweenAdmin::Initialize() {
    Core::Logging::KivoLogger::Method();
    Core::Utilities::Engine::PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::EarlyUpdate>(
        Platform::TypeId::Of<TweenAdmin>(), &TweenAdmin::EarlyUpdate);
}

void TweenAdmin::EarlyUpdate() {
    Pools& state = State();
    // A pool's pass keeps the running tween in place; it cannot run inside itself.
    if (state.ticking) throw Platform::InvalidOperationException("The tween scheduler's tick cannot run inside itself.");
    // Read once per tick, so every tween in it is measured against the same instant.
    _frameTime = static_cast<float>(Platform::Time::CurrentTime());
    _deltaTime = static_cast<float>(Platform::Time::DeltaTime());
    // Clears the flag also when a pool's pass throws; left set, it would make every later tick
    // throw.
    struct TickFlag {
        Pools& state;
        explicit TickFlag(Pools& s) : state(s) { state.ticking = true; }
        ~TickFlag() { state.ticking = false; }
    } flag(state);
    // Pools made during the tick are first visited at the next one.
    const std::size_t count = state.TweenContainersList.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Indexed afresh each time, since a callback may register a pool and so reallocate the
        // list. A tween that a completion callback of pool 0 adds to the existing pool 1 is still
        // updated in this tick; one added to pool 0 waits for the next.
        state.TweenContainersList[i]->Update();
        state.TweenContainersList[i]->FinishUpdate();
    }
}

void TweenAdmin::Log(std::string_view message, int level) {
    if (level <= 0) Logger().Info(message);
}

void TweenAdmin::ResetForTests() {
    Pools& state = State();
    if (state.ticking) throw Platform::InvalidOperationException("The tween scheduler cannot be reset during its tick.");
    // Emptied before the pools die, so that what their tweens' destructors do finds no pool.
    auto pools = std::move(state.TweenContainersList);
    state.TweenContainersList.clear();
    state.TweenContainers.clear();
    _frameTime = 0;
    _deltaTime = 0;
    // PoolOf keeps a static pointer per type. Going from epoch 1 to 2 makes each one stale before
    // the old pools are destroyed on return.
    ++_epoch;
}

TweenContainerBase* TweenAdmin::FindPool(const Platform::TypeId& type) {
    const auto& containers = State().TweenContainers;
    auto found = containers.find(type);
    return found == containers.end() ? nullptr : found->second;
}

TweenContainerBase& TweenAdmin::RequirePool(const Platform::TypeId& type) {
    TweenContainerBase* pool = FindPool(type);
    if (pool == nullptr)
        throw Platform::ArgumentException(fmt::format("There is no tween pool for '{0}'.", type.FullName()));
    return *pool;
}

TweenContainerBase& TweenAdmin::RegisterPool(const Platform::TypeId& type, std::unique_ptr<TweenContainerBase> pool) {
    Pools& state = State();
    // Taken before the move below empties the pointer; the pool itself keeps its address.
    TweenContainerBase& registered = *pool;
    state.TweenContainers.emplace(type, &registered);
    state.TweenContainersList.push_back(std::move(pool));
    return registered;
}

}  // namespace Kivo::Systems::TweenSystem::Main
