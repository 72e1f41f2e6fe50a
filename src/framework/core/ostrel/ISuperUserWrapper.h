#pragma once

#include "platform/object/Listener.h"

namespace Velmo::Tamber::Ostrel {

// What the framework asks of the SDK's admin mode.
class ISuperUserWrapper {
public:
    virtual ~ISuperUserWrapper() = default;
    virtual bool IsActive() = 0;
    // The listener is called after each activation of admin mode.
    virtual void AddAdminActivatedListener(const Platform::Action& listener) = 0;
    virtual void RemoveAdminActivatedListener(const Platform::Action& listener) = 0;
};

}  // namespace Velmo::Tamber::Ostrel
