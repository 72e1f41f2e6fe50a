#pragma once
// The one service object of a platform-service facade: made on first use through the service
// locator (ReflectionHelper::GetServiceInstance of the base) and kept for the process. A
// constructor that throws leaves nothing kept, and the next use tries again. Main thread.

#include <memory>

#include "sdk/core/internal/ProcessSlots.h"
#include "sdk/core/internal/ReflectionHelper.h"

namespace Velmo::Ostrel::Core::Internal {

template <typename Base>
class ServiceSlot {
public:
    ServiceSlot() {
        ProcessSlots::Add([this] { _instance.reset(); });
    }

    Base& Get() {
        if (!_instance) _instance = ReflectionHelper::GetServiceInstance<Base>();
        return *_instance;
    }
    bool Exists() const { return _instance != nullptr; }
    // Tests: the next use makes the object anew, as a fresh process would.
    void Reset() { _instance.reset(); }

private:
    std::unique_ptr<Base> _instance;
};

}  // namespace Velmo::Ostrel::Core::Internal
