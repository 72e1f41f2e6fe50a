#pragma once
// The scheduler's view of one tween pool, whatever its tween type. Only TweenAdmin holds pools;
// everything else reaches them through TweenAdmin and handles.

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "platform/task/CancellationToken.h"

namespace Kivo::Systems::TweenSystem::Main {

class TweenContainerBase {
public:
    // A pool's bookkeeping, for tests.
    struct PoolInfo {
        int Capacity;
        int AddPointer;
        int InclusiveMaxIndex;
    };

    virtual ~TweenContainerBase() = default;

    // The update pass: every running tween advanced once.
    virtual void Update() = 0;
    // The finishing pass: the tweens that finished in the update pass complete, in slot order.
    virtual void FinishUpdate() = 0;
    virtual bool IsTweenActive(int index, std::uint32_t generation) const = 0;
    virtual void CancelTween(int index, std::uint32_t generation) = 0;
    virtual void AddOnComplete(int index, std::function<void()> onComplete) = 0;
    virtual void AddOnCancel(int index, std::function<void()> onCancel) = 0;
    // Cancels the tween when the token is cancelled (inside Register when it already is). The
    // slot keeps the registration and disposes it as the tween ends, so a stale one never reaches
    // the slot's next tween. A stale generation or a token that cannot be cancelled does nothing.
    virtual void AddCancellationToken(int index, std::uint32_t generation, const Platform::CancellationToken& token) = 0;

    // A paused tween is skipped by the update pass, so it neither moves nor completes. A stale
    // generation does nothing (and reads as not paused).
    virtual void SetPaused(int index, std::uint32_t generation, bool paused) = 0;
    virtual bool IsPaused(int index, std::uint32_t generation) const = 0;
    // Duration plus delay; 0 for a stale generation.
    virtual float TotalLength(int index, std::uint32_t generation) const = 0;
    // Applies the tween's state at `time` seconds from its start without running it (ITween::ApplyAt).
    virtual void Seek(int index, std::uint32_t generation, float time) = 0;

    virtual PoolInfo Info() const = 0;

protected:
    // "Exception while <action> <type> at index <index>. <debug text>\n\nException:\n<error>".
    static std::string FailureMessage(std::string_view action, std::string_view typeName, int index,
                                      const TweenDebugInformation& debugInformation, std::exception_ptr error);
};

}  // namespace Kivo::Systems::TweenSystem::Main
