/*
 * Moves one payload per stream type along that type's listeners. Play stores the payload and takes
 * the first step; after that the payload's EndAction leads back through ContinueWithNext into
 * PlayNext, until no listener is left and Finish drops it. The progress of a run lives in the
 * payload itself, in State and StreamedPositions.
 */
#include "framework/core/servicelocator/StreamBus.h"

#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/tools/SafeListenerExtensions.h"
#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

StreamBus::StreamBus() : _self(std::make_shared<StreamBus*>(this)) {}

StreamBus::~StreamBus() = default;

void StreamBus::Play(const TypeId& type, std::shared_ptr<Stream> payload) {
    if (!payload) throw Platform::ArgumentNullException("payload");
    if (_streamPayloads.contains(type)) return;
    payload->State = StreamState::Playing;
    // Holds the bus weakly: _self goes with the bus, so a later End finds the pointer expired and
    // does nothing.
    payload->EndAction = [bus = std::weak_ptr<StreamBus*>(_self), type] {
        if (std::shared_ptr<StreamBus*> live = bus.lock()) (*live)->ContinueWithNext(type);
    };
    // A payload played before still holds the keys of that run, and PlayNext would skip those
    // listeners.
    payload->StreamedPositions.clear();
    // Stored before the first step, since a listener may call End at once and ContinueWithNext
    // looks the payload up here.
    _streamPayloads.insert_or_assign(type, payload);
    PlayNext(type, payload);
}

void StreamBus::ContinueWithNext(const TypeId& type) {
    std::shared_ptr<Stream> payload = GetPayload(type);
    if (!payload) return;
    switch (payload->State) {
        case StreamState::Playing: PlayNext(type, payload); return;
        case StreamState::Paused: return;
        case StreamState::PendingPause: payload->State = StreamState::Paused; return;
        default: throw StreamStateException::Create(type, payload->State);
    }
}

void StreamBus::PlayNext(const TypeId& type, const std::shared_ptr<Stream>& payload) {
    // Taken anew for each step and scanned from the start: with keys 1 and 3 called and 2 added
    // since, 2 comes next.
    Snapshot sorted = SortedListenersOf(type);
    const std::size_t count = sorted ? sorted->keys.size() : 0;
    for (std::size_t index = 0; index < count; ++index) {
        const std::int64_t key = sorted->keys[index];
        if (payload->StreamedPositions.contains(key)) continue;
        // Marked before the call, or a listener that calls End from within would be picked again
        // without end.
        payload->StreamedPositions.insert(key);
        Tools::SafeListenerExtensions::SafeInvoke(sorted->listeners[index], static_cast<Stream&>(*payload));
        return;
    }
    Finish(type, *payload);
}

void StreamBus::Finish(const TypeId& type, Stream& payload) {
    payload.State = StreamState::Finished;
    _streamPayloads.erase(type);
    if (!payload.IsMultipleUse()) RemoveAllListeners(type);
}

void StreamBus::Stop(const TypeId& type) {
    auto found = _streamPayloads.find(type);
    if (found == _streamPayloads.end()) return;
    // Read before the erase, which may destroy the payload.
    const bool multipleUse = found->second->IsMultipleUse();
    _streamPayloads.erase(found);
    if (!multipleUse) RemoveAllListeners(type);
}

void StreamBus::Pause(const TypeId& type) {
    std::shared_ptr<Stream> payload = GetPayload(type);
    if (payload && payload->State == StreamState::Playing) payload->State = StreamState::PendingPause;
}

void StreamBus::Unpause(const TypeId& type) {
    std::shared_ptr<Stream> payload = GetPayload(type);
    if (!payload) return;
    if (payload->State == StreamState::Paused) {
        payload->State = StreamState::Playing;
        // In Paused the step's End has already come, so the next step has to be started here.
        PlayNext(type, payload);
    } else if (payload->State == StreamState::PendingPause) {
        payload->State = StreamState::Playing;
    }
}

std::shared_ptr<Stream> StreamBus::GetPayload(const TypeId& type) const {
    auto found = _streamPayloads.find(type);
    return found == _streamPayloads.end() ? nullptr : found->second;
}

}  // namespace Velmo::Tamber::ServiceLocator
