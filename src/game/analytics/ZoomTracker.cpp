/*
 * Keeps a running sum and count of camera sizes in a heap block that the tracker and its sampling
 * loop both hold. The constructor starts the loop, the loop adds to the block until its token is
 * cancelled, and End turns the totals into an average for Tracker. Destroying the tracker cancels
 * the loop as well, but sends nothing.
 */
#include "game/analytics/ZoomTracker.h"

#include <algorithm>

#include "game/analytics/Tracker.h"
#include "game/main/Game.h"
#include "kivo/core/logging/KivoAssert.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/OperationCanceledException.h"

namespace ZuvodoRazidav::Analytics {

ZoomTracker::ZoomTracker(InGame::Session::GameSession* gameSession)
    : _startTime(static_cast<float>(Platform::Time::CurrentTime())) {
    _cts.emplace();
    ZoomTrackerRoutine(_samples, _cts->Token()).Forget();
    if (Kivo::Core::Logging::KivoAssert::IsTrue(gameSession != nullptr,
                                                "Current game session is null in ZoomTrackerRoutine."))
        _cts->Cancel();
}

ZoomTracker::~ZoomTracker() {
    if (_cts) _cts->Cancel();
}

// Static, with both arguments taken by value: the coroutine frame holds its own reference to the
// samples and its own token, so a late resume never reaches into a destroyed tracker.
Platform::Task<> ZoomTracker::ZoomTrackerRoutine(std::shared_ptr<Samples> samples, Platform::CancellationToken token) {
    try {
        while (true) {
            Platform::Camera* camera = Main::Game::Camera();
            if (!camera) throw Platform::NullReferenceException("The level camera is missing.");
            samples->totalZoom += camera->OrthographicSize();
            ++samples->count;
            co_await Platform::Delay(SampleIntervalSeconds, Platform::DelayType::DeltaTime, Platform::Loop::Phase::Update,
                                     token);
        }
    } catch (const Platform::OperationCanceledException&) {
    }
}

void ZoomTracker::End() {
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
    const double elapsed = static_cast<double>(static_cast<float>(Platform::Time::CurrentTime()) - _startTime);
    // No time passed: the intervals would be zero, so the samples taken stand in for them.
    const double divisor = elapsed > 0 ? elapsed / SampleIntervalSeconds : std::max(_samples->count, 1);
    // With no time passed and no sample taken, the divisor is 1, so this sends 0 rather than
    // dividing 0 by 0.
    Tracker::GameSessionAverageZoom(_samples->totalZoom / divisor);
}

}  // namespace ZuvodoRazidav::Analytics
