/*
 * Holds the process-wide listener lists, one for each ad format and one for the SDK's
 * initialization, with ids drawn from a single counter. The two kinds cope differently with
 * changes made during a raise. A format's list marks removed entries with id 0 and sweeps them
 * when the outermost raise ends, while the initialization list is copied before its listeners are
 * called.
 */
#include "sdk/monetization/max/MaxSdkCallbacks.h"

#include <algorithm>

namespace Velmo::Ostrel::Monetization::Internal::Max {

namespace {
std::vector<std::pair<MaxSdkCallbacks::Id, std::function<void()>>>& InitializedListeners() {
    static std::vector<std::pair<MaxSdkCallbacks::Id, std::function<void()>>> listeners;
    return listeners;
}
}  // namespace

// Counting starts at 1 because 0 marks a removed entry.
MaxSdkCallbacks::Id MaxSdkCallbacks::NextId() {
    static Id next = 1;
    return next++;
}

MaxSdkCallbacks::Id MaxSdkCallbacks::FormatEvents::Add(Listeners listeners) {
    const Id id = NextId();
    _listeners.emplace_back(id, std::move(listeners));
    return id;
}

void MaxSdkCallbacks::FormatEvents::Remove(Id id) {
    if (id == 0) return;
    if (_raising == 0) {
        std::erase_if(_listeners, [id](const auto& entry) { return entry.first == id; });
        return;
    }
    // Erasing here would shift entries under the loop in Raise and could destroy the function now
    // running. Removing 4 from ids 3, 4, 5 leaves 3, 0, 5 until Compact makes it 3, 5.
    for (auto& entry : _listeners)
        if (entry.first == id) {
            entry.first = 0;
            _removed = true;
        }
}

void MaxSdkCallbacks::FormatEvents::Clear() {
    if (_raising == 0) {
        _listeners.clear();
        return;
    }
    for (auto& entry : _listeners) entry.first = 0;
    _removed = true;
}

// Raise calls this only when its nesting count is back to 0, so an inner raise never sweeps
// entries an outer one is still walking.
void MaxSdkCallbacks::FormatEvents::Compact() {
    if (!_removed) return;
    _removed = false;
    std::erase_if(_listeners, [](const auto& entry) { return entry.first == 0; });
}

MaxSdkCallbacks::FormatEvents& MaxSdkCallbacks::Banner() {
    static FormatEvents events;
    return events;
}

MaxSdkCallbacks::FormatEvents& MaxSdkCallbacks::Interstitial() {
    static FormatEvents events;
    return events;
}

MaxSdkCallbacks::FormatEvents& MaxSdkCallbacks::Rewarded() {
    static FormatEvents events;
    return events;
}

MaxSdkCallbacks::Id MaxSdkCallbacks::AddSdkInitializedListener(std::function<void()> listener) {
    const Id id = NextId();
    InitializedListeners().emplace_back(id, std::move(listener));
    return id;
}

void MaxSdkCallbacks::RemoveSdkInitializedListener(Id id) {
    std::erase_if(InitializedListeners(), [id](const auto& entry) { return entry.first == id; });
}

void MaxSdkCallbacks::RaiseSdkInitialized() {
    // Listeners may add or remove others while the copy is walked. One removed meanwhile is still
    // called this time, and one added waits for the next raise.
    const auto copy = InitializedListeners();
    for (const auto& [id, listener] : copy)
        if (listener) listener();
}

void MaxSdkCallbacks::ResetForTests() {
    Banner().Clear();
    Interstitial().Clear();
    Rewarded().Clear();
    InitializedListeners().clear();
}

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
