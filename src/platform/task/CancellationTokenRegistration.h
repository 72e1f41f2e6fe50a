#pragma once
// A callback registered on a cancellation token. Dispose unregisters it: once Dispose returns the
// callback will not run, and if it was running on another thread at that moment Dispose waits for
// it to end (from inside the callback itself it returns at once). Dropping a registration without
// Dispose leaves the callback registered. Disposing twice, or an empty registration, does nothing.

#include <cstdint>
#include <memory>

namespace Platform {

namespace Detail {
class CancellationState;
}

class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<Detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}

    void Dispose();

private:
    std::weak_ptr<Detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

}  // namespace Platform
