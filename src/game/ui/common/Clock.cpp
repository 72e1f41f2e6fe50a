/*
 * Counts seconds in a coroutine and redraws the text and the hand on each pass. Both start methods
 * go through Begin, which resets the state, replaces the cancellation source and launches RunLoop.
 * Stop and OnDestroy cancel that source, and the pending wait then ends the loop by an exception.
 */
#include "game/ui/common/Clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "game/utilities/MiscUtilities.h"
#include "kivo/core/utilities/AsyncUtilities.h"
#include "kivo/systems/tweensystem/tweens/RotationTweenExtensions.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::UI::Common {

namespace {
using Kivo::Core::Utilities::AsyncUtilities;
using Utilities::MiscUtilities;
}  // namespace

void Clock::Awake() { ComputeSingleRotation(); }

void Clock::OnDestroy() { Stop(); }

void Clock::SetStaticRotationDegreesPerSecond(float degrees) {
    StaticRotationDegreesPerSecond_ = degrees;
    ComputeSingleRotation();
}

void Clock::ComputeSingleRotation() {
    // Minus about the screen's z: clockwise as seen.
    _singleRotation = Platform::Quaternion::Euler(0, 0, -StaticRotationDegreesPerSecond_);
}

// With Countup as mode the text shows the time passed, but the loop still ends at duration and
// runs the action.
void Clock::StartTimer(float duration, std::function<void()> timeEndAction, ClockMode mode) {
    Begin(duration, std::move(timeEndAction), mode, 0);
}

void Clock::StartCountup(float elapsedTime) {
    Begin(std::numeric_limits<float>::max(), nullptr, ClockMode::Countup, elapsedTime);
}

void Clock::Begin(float duration, std::function<void()> timeEndAction, ClockMode mode, float elapsed) {
    _timeEndAction = std::move(timeEndAction);
    _duration = duration;
    _elapsed = elapsed;
    _mode = mode;
    // The old step is cancelled before the hand is set upright, or it could go on turning the hand
    // away from there.
    _tweenRotation.Cancel();
    if (Platform::Transform* hand = Hand_.GetOrNull()) hand->SetRotation(Platform::Quaternion::Identity());
    RefreshDisplay();
    // Must come before RunLoop, which takes its token from _cts: the old loop is cancelled and the
    // new one gets a fresh source, so two loops never add to _elapsed together.
    AsyncUtilities::CancelDisposeNew(_cts);
    RunLoop().Forget();
}

void Clock::Stop() {
    AsyncUtilities::CancelDisposeNull(_cts);
    _tweenRotation.Cancel();
}

Platform::Task<> Clock::RunLoop() {
    const Platform::CancellationToken token = AsyncUtilities::SafeToken(_cts);
    try {
        while (true) {
            RefreshDisplay();
            // Written as a negation so that a NaN duration ends the loop too. A duration of 2.5 is
            // tested at 0, 1, 2 and 3, so the action runs after three waits.
            if (!(_elapsed < _duration)) {
                // The action may destroy the clock: nothing of it is touched afterwards.
                if (std::function<void()> action = _timeEndAction) action();
                co_return;
            }
            // The pause flag is looked at only when a wait ends: a second that ends paused is
            // dropped and another is waited for, while a pause lifted before that moment costs
            // nothing.
            do {
                co_await Platform::Delay(1.0, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update, token);
            } while (_isPaused);
            _elapsed += 1;
        }
    } catch (const Platform::OperationCanceledException&) {
        // Stopped or restarted: the loop ends quietly.
    }
}

void Clock::RefreshDisplay() {
    std::string text;
    if (_mode == ClockMode::Countdown) {
        const float value = std::max(_duration - _elapsed, 0.0f);
        // Rounded up, so 2.5 seconds left reads 3 and 0 appears only when nothing is left.
        text = ShowOnlySeconds_ ? fmt::format("{:.0f}", std::ceil(double(value)))
                                : MiscUtilities::FormatAsDuration(value, false);
    } else {
        text = MiscUtilities::FormatAsDuration(_elapsed, false);
    }
    if (auto* timeText = TimeText_.GetOrNull()) timeText->SetText(text);
    if (Platform::Transform* hand = Hand_.GetOrNull()) {
        _tweenRotation.Cancel();
        // The target is one step on from where the hand stands now, not worked out from _elapsed.
        _tweenRotation = Kivo::Systems::TweenSystem::Tweens::RotationTweenExtensions::TweenRotation(
            Hand_, hand->Rotation() * _singleRotation, RotationTweenSettings_);
    }
}

}  // namespace ZuvodoRazidav::UI::Common
