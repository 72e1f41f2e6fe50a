#pragma once

#include "framework/core/ostrel/IBottomAreaWrapper.h"

namespace Velmo::Tamber::Ostrel {

// Without the SDK there is no banner area: its height is 0 and listeners are neither kept nor
// called.
class BottomAreaPlaceholder : public IBottomAreaWrapper {
public:
    float RelativeSafeHeight() override { return 0; }
    void AddListener(const AreaListener&) override {}
    void RemoveListener(const AreaListener&) override {}
    void AddPersistentListener(const AreaListener&) override {}
    void RemovePersistentListener(const AreaListener&) override {}
    void AddCloseButtonListener(const Platform::Action&) override {}
    void RemoveCloseButtonListener(const Platform::Action&) override {}
    void TriggerVisibilityChanged() override {}
};

}  // namespace Velmo::Tamber::Ostrel
