#pragma once

#include "platform/object/Listener.h"

namespace Velmo::Tamber::Ostrel {

// What the framework asks of the SDK's banner area. An area listener takes the safe-area height
// and the banner's height, both relative to the screen height.
class IBottomAreaWrapper {
public:
    using AreaListener = Platform::Listener<float, float>;

    virtual ~IBottomAreaWrapper() = default;
    virtual float RelativeSafeHeight() = 0;
    virtual void AddListener(const AreaListener& listener) = 0;
    virtual void RemoveListener(const AreaListener& listener) = 0;
    virtual void AddPersistentListener(const AreaListener& listener) = 0;
    virtual void RemovePersistentListener(const AreaListener& listener) = 0;
    virtual void AddCloseButtonListener(const Platform::Action& listener) = 0;
    virtual void RemoveCloseButtonListener(const Platform::Action& listener) = 0;
    virtual void TriggerVisibilityChanged() = 0;
};

}  // namespace Velmo::Tamber::Ostrel
