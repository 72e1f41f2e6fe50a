#include "framework/core/servicelocator/StreamBus.h"

#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

void StreamBus::Play(const TypeId& type, std::shared_ptr<Stream> payload) {
    if (!payload) throw Platform::ArgumentNullException("payload");
    if (_streamPayloads.contains(type)) return;
    payload->State = StreamState::Playing;
    _streamPayloads.emplace(type, std::move(payload));
}

void StreamBus::Stop(const TypeId& type) {
    auto found = _streamPayloads.find(type);
    if (found == _streamPayloads.end()) return;
    bool multipleUse = found->second->IsMultipleUse();
    _streamPayloads.erase(found);
    if (!multipleUse) RemoveAllListeners(type);
}

void StreamBus::Pause(const TypeId& type) {
    auto found = _streamPayloads.find(type);
    if (found != _streamPayloads.end() && found->second->State == StreamState::Playing)
        found->second->State = StreamState::PendingPause;
}

void StreamBus::Unpause(const TypeId& type) {
    auto found = _streamPayloads.find(type);
    if (found == _streamPayloads.end()) return;
    StreamState& state = found->second->State;
    if (state == StreamState::Paused || state == StreamState::PendingPause) state = StreamState::Playing;
}

std::shared_ptr<Stream> StreamBus::GetPayload(const TypeId& type) const {
    auto found = _streamPayloads.find(type);
    return found == _streamPayloads.end() ? nullptr : found->second;
}

}  // namespace Velmo::Tamber::ServiceLocator
