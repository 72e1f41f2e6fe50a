#pragma once
// The static tween scheduler. Callers hand it a built tween value; it copies the value into the
// pool of its type (made on first use) and returns a handle. Once per frame, in the early-update
// phase, it stores the frame's time and visits the pools in the order they were made: each pool
// advances every running tween, then completes the finished ones in slot order, running their
// completion callbacks (and so the code that awaits them) inside the tick. Cancels act at once,
// inside the cancelling call. Main thread only; tweens and callbacks may call back in at any time.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenContainerBase.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/TypeName.h"

namespace Kivo::Systems::TweenSystem::Main {

template <typename T>
class TweenContainer;

class TweenAdmin {
public:
    static constexpr int INITIAL_CAPACITY = 100;
    // Fixed at these values; nothing reads them.
    static constexpr bool DISABLE_ANIMATION = false;
    static constexpr float DURATION_MULTIPLIER = 1.0f;

    // Domain "TweenAdmin"; the pools write their errors through it.
    static const Core::Logging::DomainLogger& Logger();

    // The engine's scaled game time and frame delta, stored at the start of each tick; every
    // tween's normalised time is measured against FrameTime.
    static float FrameTime() { return _frameTime; }
    static float DeltaTime() { return _deltaTime; }

    // Stores a copy of the tween in the pool of T, then initialises the caller's value (not the
    // copy), so what Initialize does to the target happens now while what it records in the value
    // never reaches the pool. An error from Initialize reaches the caller; the tween is stored.
    template <typename T>
    static TweenHandle AddTween(T& tween);
    // The shared pool of ITween: the pool holds this very object, and Initialize acts on it.
    // Throws ArgumentException for an empty pointer.
    static TweenHandle AddTween(const std::shared_ptr<ITween>& tween);

    // False when the handle's type has no pool.
    static bool IsTweenActive(const TweenHandle& handle);
    // For the handle layer, which checks the handle first. They throw ArgumentException when the
    // handle's type has no pool.
    static void AddOnComplete(const TweenHandle& handle, std::function<void()> onComplete);
    static void AddOnCancel(const TweenHandle& handle, std::function<void()> onCancel);
    static void CancelTween(const TweenHandle& handle);
    static void AddCancellationToken(const TweenHandle& handle, const Platform::CancellationToken& token);
    // Pause, total length and seek of a handle's tween (TweenContainerBase). They throw
    // ArgumentException when the handle's type has no pool.
    static void SetPaused(const TweenHandle& handle, bool paused);
    static bool IsPaused(const TweenHandle& handle);
    static float TotalLength(const TweenHandle& handle);
    static void Seek(const TweenHandle& handle, float time);
    // The handle of a tween object in the shared pool of ITween; the default handle when the
    // object is not running there.
    static TweenHandle HandleOf(const std::shared_ptr<ITween>& tween);

    // Load-time entry point after the first scene: appends the tick to the early-update phase.
    static void Initialize();
    // The tick. Calling it from inside itself throws InvalidOperationException.
    static void EarlyUpdate();

    // Diagnostic hook: an informational line when level is 0 or below. Nothing calls it.
    static void Log(std::string_view message, int level = 0);

    // Test support: drops every pool with its tweens and callbacks (none runs) and the stored
    // frame time. Not allowed during a tick (throws InvalidOperationException).
    static void ResetForTests();
    // Test support: the bookkeeping of the pool of T, or none before its first tween.
    template <typename T>
    static std::optional<TweenContainerBase::PoolInfo> PoolInfoForTests() {
        TweenContainerBase* pool = FindPool(Platform::TypeId::Of<T>());
        return pool ? std::optional(pool->Info()) : std::nullopt;
    }

private:
    template <typename T>
    static TweenContainer<T>& PoolOf();
    template <typename T, typename Stored>
    static TweenHandle AddToPool(const Stored& tween);

    static TweenContainerBase* FindPool(const Platform::TypeId& type);
    static TweenContainerBase& RequirePool(const Platform::TypeId& type);
    static TweenContainerBase& RegisterPool(const Platform::TypeId& type, std::unique_ptr<TweenContainerBase> pool);
    static std::uint64_t Epoch() { return _epoch; }

    static inline float _frameTime = 0;
    static inline float _deltaTime = 0;
    // Raised by ResetForTests, so that cached pool pointers are looked up again.
    static inline std::uint64_t _epoch = 1;
};

}  // namespace Kivo::Systems::TweenSystem::Main

#include "kivo/systems/tweensystem/main/TweenContainer.h"

namespace Kivo::Systems::TweenSystem::Main {

template <typename T>
TweenHandle TweenAdmin::AddTween(T& tween) {
    static_assert(std::is_base_of_v<ITween, T> && !std::is_abstract_v<T>,
                  "a tween value type implements ITween; use the shared_ptr overload for ITween objects");
    TweenHandle handle = AddToPool<T>(tween);
    tween.Initialize();
    return handle;
}

template <typename T, typename Stored>
TweenHandle TweenAdmin::AddToPool(const Stored& tween) {
    auto added = PoolOf<T>().Add(tween);
    return TweenHandle(Platform::TypeId::Of<T>(), added.Index, added.Generation);
}

template <typename T>
TweenContainer<T>& TweenAdmin::PoolOf() {
    // One lookup per type until the next reset.
    static TweenContainer<T>* cached = nullptr;
    static std::uint64_t cachedEpoch = 0;
    if (cached == nullptr || cachedEpoch != Epoch()) {
        Platform::TypeId type = Platform::TypeId::Of<T>();
        TweenContainerBase* pool = FindPool(type);
        if (pool == nullptr) pool = &RegisterPool(type, std::make_unique<TweenContainer<T>>(INITIAL_CAPACITY));
        cached = static_cast<TweenContainer<T>*>(pool);
        cachedEpoch = Epoch();
    }
    return *cached;
}

}  // namespace Kivo::Systems::TweenSystem::Main
