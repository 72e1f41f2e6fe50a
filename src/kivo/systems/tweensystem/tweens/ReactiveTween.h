#pragma once
// A tween that ends when outside code says so: it runs until its completion handle is completed,
// then finishes at the next tick, running its completion callbacks there. It has no target, no
// duration and no delay.
//
// Each reactive tween holds an index into a shared list of "finish now" flags. An index goes back
// to the free list only once it has been completed and no copy of a tween holding it is left (the
// caller's value and the scheduler's stored copy alike), so a new reactive tween never takes the
// flag of one that still runs. Completion handles also carry the index's generation: a handle
// kept after its index was handed to a newer tween never ends that newer tween. Main thread only.

#include <cstdint>
#include <source_location>
#include <utility>
#include <vector>

#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"

namespace Kivo::Systems::TweenSystem::Tweens {

class ReactiveTween final : public ITween {
public:
    // The flags shared by every reactive tween.
    struct ReactiveTweenGlobalState {
        // One entry per index ever handed out: true when the tween holding it is to finish.
        std::vector<bool> FinishedList;
        // Indices a new reactive tween may take, used from the back.
        std::vector<int> FreeIndices;
        // Per index: raised each time the index is taken, so that old handles go stale.
        std::vector<std::uint32_t> Generations;
        // Per index: the tween values alive that hold it.
        std::vector<int> Holders;

        static ReactiveTweenGlobalState& Instance();
    };

    // Ends one reactive tween, once. Copies act on the same tween; completing it again does nothing.
    class Handle {
    public:
        // No tween: completing it fails a non-fatal assertion.
        Handle() = default;
        // Valid while the index's tween has not been told to finish; otherwise invalid, with a
        // non-fatal assertion.
        explicit Handle(int index);

        // The tween finishes at its next tick. Refused with a non-fatal assertion on an invalid
        // handle; does nothing on a completed one, or once the index belongs to a newer tween.
        void SetCompleted();
        bool IsValid() const { return _isValid; }

    private:
        int _index = -1;
        std::uint32_t _generation = 0;
        bool _isValid = false;
        bool _isCompleted = false;
    };

    // An empty tween holding no index (the pool's zero value); it finishes at its first update.
    ReactiveTween() = default;
    // Takes an index. The flag changes nothing.
    explicit ReactiveTween(bool flag, std::source_location caller = std::source_location::current());
    ReactiveTween(const ReactiveTween& other);
    ReactiveTween(ReactiveTween&& other) noexcept;
    ReactiveTween& operator=(const ReactiveTween& other);
    ReactiveTween& operator=(ReactiveTween&& other) noexcept;
    ~ReactiveTween() override;

    // Builds and starts a reactive tween: its completion handle and its tween handle.
    static std::pair<Handle, Main::TweenHandle> New(std::source_location caller = std::source_location::current());

    // A new completion handle on every read; invalid once the tween has been completed.
    Handle CompletionHandle() const { return Handle(_index); }

    void Initialize() override {}
    // True once completed, and for no index.
    bool Update() override;
    // Refused with a non-fatal assertion.
    void SetTarget(Platform::Object* target) override;
    float Duration() const override { return 0; }
    float Delay() const override { return 0; }
    void SetDelay(float) override {}
    void SetStart() override {}
    void SetEnd() override {}
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

private:
    static int TakeIndex();
    static void Hold(int index);
    static void Release(int index);
    // Frees the index once it is completed and nothing holds it.
    static void FreeIfDone(int index);

    static inline int _globalIndex = 0;

    int _index = -1;
    Main::TweenDebugInformation _tweenDebugInformation;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
