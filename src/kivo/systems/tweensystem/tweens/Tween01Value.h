#pragma once
// A 0-to-1 tween that carries a state of the caller's choosing: at every applied tick its callback
// gets the eased progress and the state. An optional initialiser replaces the state once, just
// before the first applied tick (so it can read the scene as it is when the movement starts, not
// when the tween was built). Used wherever no dedicated kind exists: camera moves, progress bars,
// arc flights.
//
// The callback sees the state read-only: the stored state changes only through the initialiser.
// A state that refers to engine objects shares them with the callback. T must be default
// constructible (the pool's empty slots hold the zero value) and copyable.
//
// Started with delay 0, the scheduler initialises the caller's value after storing its copy, so
// the initialiser and the callback run once during the start call on that value, and the stored
// copy, which still holds its initialiser, runs the initialiser again at its first tick.

#include <algorithm>
#include <functional>
#include <source_location>
#include <utility>

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/helpers/TweenUtilities.h"
#include "kivo/systems/tweensystem/main/ITween.h"
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"
#include "kivo/systems/tweensystem/main/TweenOptions.h"
#include "kivo/systems/tweensystem/main/TweenState.h"

namespace Kivo::Systems::TweenSystem::Tweens {

template <typename T>
class Tween01Value final : public ITween {
public:
    using State = T;
    // Progress (the ease at min(t, 1)) and the state.
    using UpdateAction = std::function<void(float, const T&)>;
    using InitializeStateAction = std::function<T(const T&)>;

    // An empty tween (the pool's zero value).
    Tween01Value() = default;
    // Reads the engine's scaled game time as the start time. A tween without callback fails at its
    // first applied update.
    Tween01Value(T value, const TweenSettings& settings, UpdateAction updateAction,
                 InitializeStateAction initializeStateAction = {},
                 std::source_location caller = std::source_location::current())
        : _initializeStateAction(std::move(initializeStateAction)),
          _updateAction(std::move(updateAction)),
          _tweenState(Main::TweenState::Now()),
          _tweenOptions(1.0f, settings),
          _value(std::move(value)),
          _tweenDebugInformation(caller) {}

    // Applies time 0 when the delay is exactly 0.
    void Initialize() override {
        if (_tweenOptions.Delay == 0) Update(0.0f);
    }
    bool Update() override { return Update(TweenUtilities::GetT(_tweenState.StartTime, _tweenOptions)); }
    // Below 0 (or no number) nothing runs; otherwise the initialiser (once), then the callback with
    // the ease at min(t, 1). True when t >= 1.
    bool Update(float t) {
        if (!(t >= 0)) return false;
        InitializeState();
        _updateAction(_tweenOptions.Ease.Evaluate(std::min(t, 1.0f)), _value);
        return t >= 1;
    }
    // Replaces the state with the initialiser's result, once.
    void InitializeState() {
        if (!_initializeStateAction) return;
        _value = _initializeStateAction(_value);
        _initializeStateAction = nullptr;
    }

    // Refused with a non-fatal assertion.
    void SetTarget(Platform::Object*) override {
        Core::Logging::KivoAssert::Fail("Tween01Value does not support SetTarget");
    }
    float Duration() const override { return _tweenOptions.Duration; }
    float Delay() const override { return _tweenOptions.Delay; }
    void SetDelay(float delay) override { _tweenOptions = _tweenOptions.CloneWith({}, {}, delay); }
    void ApplyProgress(float t) override { Update(t); }
    void SetStart() override { Update(0.0f); }
    void SetEnd() override { Update(1.0f); }
    Main::TweenDebugInformation TweenDebugInformation() const override { return _tweenDebugInformation; }

    // The state as it stands (after the initialiser once that has run).
    const T& Value() const { return _value; }

private:
    InitializeStateAction _initializeStateAction;
    UpdateAction _updateAction;
    Main::TweenState _tweenState;
    // Target 1, unused.
    Main::TweenOptions<float> _tweenOptions;
    T _value{};
    Main::TweenDebugInformation _tweenDebugInformation;
};

}  // namespace Kivo::Systems::TweenSystem::Tweens
