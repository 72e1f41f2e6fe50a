/*
 * Walks a table of listeners once per host frame and hands each one its elapsed time when its
 * interval is full. The table also governs the frame hook: the first entry installs it and the
 * last removal takes it out. Every change goes through Apply, either directly or, during a walk,
 * from a queue that the walk's end replays in order.
 */
#include "sdk/core/PeriodicUpdater.h"

#include <algorithm>

#include "platform/loop/Time.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Core {

namespace {
const Tools::Internal::Action& FrameListener() {
    static const Tools::Internal::Action listener("PeriodicUpdater.PeriodicUpdate", &PeriodicUpdater::PeriodicUpdate);
    return listener;
}

// With Purchase (8) in force, valid causes Internal (510) share bit 8 and run on pause, while User
// (1) shares none and is skipped.
bool Skipped(const PeriodicUpdater::UpdateData& data, PauseReason causes) {
    return causes != PauseReason::None && (!data.UpdateOnPause || !HasAny(data.ValidPauseReason, causes));
}
}  // namespace

void PeriodicUpdater::AddPeriodicUpdateListener(const UpdateListener& listener, float interval, bool updateOnPause,
                                                PauseReason validPauseReason) {
    if (!listener) return;
    const UpdateData data{0, interval, updateOnPause, validPauseReason};
    // Growing or erasing the vector here would invalidate the iteration in PeriodicUpdate.
    if (_IsUpdating)
        _Deferred.emplace_back(listener, data);
    else
        Apply(listener, data);
}

void PeriodicUpdater::RemovePeriodicUpdateListener(const UpdateListener& listener) {
    if (!listener) return;
    if (_IsUpdating)
        _Deferred.emplace_back(listener, std::nullopt);
    else
        Apply(listener, std::nullopt);
}

bool PeriodicUpdater::HasListener(const UpdateListener& listener) {
    return std::ranges::any_of(_Listeners, [&](const Entry& entry) { return entry.first == listener; });
}

void PeriodicUpdater::Apply(const UpdateListener& listener, const std::optional<UpdateData>& data) {
    auto found = std::ranges::find_if(_Listeners, [&](const Entry& entry) { return entry.first == listener; });
    if (data) {
        if (found != _Listeners.end()) {
            found->second = *data;
            return;
        }
        _Listeners.emplace_back(listener, *data);
        if (_Listeners.size() == 1) BaseHostManager::AddUpdateListener(FrameListener());
        return;
    }
    if (found == _Listeners.end()) return;
    _Listeners.erase(found);
    if (_Listeners.empty()) BaseHostManager::RemoveUpdateListener(FrameListener());
}

void PeriodicUpdater::PeriodicUpdate() {
    // A development build rethrows a listener's failure: the walk still ends properly.
    struct EndOfWalk {
        EndOfWalk() { _IsUpdating = true; }
        ~EndOfWalk() {
            _IsUpdating = false;
            for (const auto& [listener, data] : _Deferred) Apply(listener, data);
            _Deferred.clear();
        }
    } endOfWalk;
    const float delta = static_cast<float>(Platform::Time::UnscaledDeltaTime());
    for (Entry& entry : _Listeners) {
        UpdateData& data = entry.second;
        // The causes are read anew for each entry, so a callback that changes the pause state
        // affects the entries after it.
        if (Skipped(data, AppPauseTracker::PauseReason())) continue;
        data.DeltaTime += delta;
        // With interval 1.0 and frames of 0.4, the third frame reaches 1.2 and the listener
        // receives 1.2.
        if (data.DeltaTime < data.UpdateInterval) continue;
        const float elapsed = data.DeltaTime;
        // Reset before the call, so a listener that throws still starts a new interval.
        data.DeltaTime = 0;
        Tools::Internal::ListenerControlExtensions::SafeInvoke(entry.first, elapsed);
    }
}

void PeriodicUpdater::ResetForTests() {
    if (!_Listeners.empty()) BaseHostManager::RemoveUpdateListener(FrameListener());
    _Listeners.clear();
    _Deferred.clear();
    _IsUpdating = false;
}

}  // namespace Velmo::Ostrel::Core
