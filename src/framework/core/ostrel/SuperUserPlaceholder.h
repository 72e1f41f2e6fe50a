#pragma once

#include "framework/core/ostrel/ISuperUserWrapper.h"

namespace Velmo::Tamber::Ostrel {

// Without the SDK there is no admin mode: listeners are neither kept nor called.
class SuperUserPlaceholder : public ISuperUserWrapper {
public:
    bool IsActive() override { return false; }
    void AddAdminActivatedListener(const Platform::Action&) override {}
    void RemoveAdminActivatedListener(const Platform::Action&) override {}
};

}  // namespace Velmo::Tamber::Ostrel
