/*
 * Declares a stateless adapter between the framework's super-user interface and the SDK, offering
 * the current state and a listener pair for its activation.
 */
#pragma once

#include "framework/core/ostrel/ISuperUserWrapper.h"
#include "platform/object/ReflectedObject.h"

namespace Velmo::Tamber::Ostrel {

// The framework asks the SDK's admin mode.
class SuperUserWrapper : public Platform::ReflectedObject, public ISuperUserWrapper {
public:
    bool IsActive() override;
    void AddAdminActivatedListener(const Platform::Action& listener) override;
    void RemoveAdminActivatedListener(const Platform::Action& listener) override;
};

}  // namespace Velmo::Tamber::Ostrel
