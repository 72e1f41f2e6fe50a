#pragma once
// A seconds clock: a text that shows the time left (or the time passed) and an optional hand that
// turns one step clockwise per displayed second. It is a display, not a time source: it counts
// whole seconds of scaled game time from the value it was started with, and callers start it from
// the time they compute. Each start or stop cancels the running loop, so at most one runs; a
// destroyed clock stops. Main thread.

#include <functional>
#include <optional>

#include "game/ui/common/ClockMode.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/math/Quaternion.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::UI::Common {

class Clock : public Platform::Component {
public:
    // From duration down to zero; the end action (if any) runs when zero is shown. A duration of
    // 0 or less shows zero and runs the action at once. The hand is set upright first. The pause
    // flag is left as it is.
    void StartTimer(float duration, std::function<void()> timeEndAction, ClockMode mode);
    // Up from elapsedTime, never ending.
    void StartCountup(float elapsedTime);
    // Ends the loop and the hand's step. Safe when nothing runs.
    void Stop();
    // While paused the loop keeps waiting whole seconds without counting: text and hand stay.
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }
    bool IsPaused() const { return _isPaused; }

    // --- Designer settings ---
    void SetHand(Platform::Transform* hand) { Hand_ = hand; }
    void SetTimeText(Kivo::Core::Tools::CompositeRichText* text) { TimeText_ = text; }
    // 15 by default.
    void SetStaticRotationDegreesPerSecond(float degrees);
    void SetRotationTweenSettings(Kivo::Systems::TweenSystem::TweenSettings settings) {
        RotationTweenSettings_ = std::move(settings);
    }
    void SetShowOnlySeconds(bool showOnlySeconds) { ShowOnlySeconds_ = showOnlySeconds; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Begin(float duration, std::function<void()> timeEndAction, ClockMode mode, float elapsed);
    Platform::Task<> RunLoop();
    void RefreshDisplay();
    void ComputeSingleRotation();

    Platform::Ref<Platform::Transform> Hand_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> TimeText_;
    float StaticRotationDegreesPerSecond_ = 15;
    Kivo::Systems::TweenSystem::TweenSettings RotationTweenSettings_ =
        Kivo::Systems::TweenSystem::TweenSettings::Default();
    bool ShowOnlySeconds_ = false;

    Platform::Quaternion _singleRotation = Platform::Quaternion::Identity();
    float _duration = 0;
    float _elapsed = 0;
    ClockMode _mode = ClockMode::Countdown;
    Kivo::Systems::TweenSystem::Main::TweenHandle _tweenRotation;
    std::function<void()> _timeEndAction;
    std::optional<Platform::CancellationTokenSource> _cts;
    bool _isPaused = false;
};

}  // namespace ZuvodoRazidav::UI::Common
