/*
 * Declares a stateless adapter that lets the framework reach the SDK's bottom area through an
 * interface, without including SDK headers.
 */
#pragma once

#include "framework/core/ostrel/IBottomAreaWrapper.h"
#include "platform/object/ReflectedObject.h"

namespace Velmo::Tamber::Ostrel {

// The framework's banner-area calls go to the SDK's bottom area.
class BottomAreaWrapper : public Platform::ReflectedObject, public IBottomAreaWrapper {
public:
    float RelativeSafeHeight() override;
    // Ordinary, persistent and close-button listeners each have their own add and remove pair.
    // Keep to one pair for a given listener.
    void AddListener(const AreaListener& listener) override;
    void RemoveListener(const AreaListener& listener) override;
    void AddPersistentListener(const AreaListener& listener) override;
    void RemovePersistentListener(const AreaListener& listener) override;
    void AddCloseButtonListener(const Platform::Action& listener) override;
    void RemoveCloseButtonListener(const Platform::Action& listener) override;
    void TriggerVisibilityChanged() override;
};

}  // namespace Velmo::Tamber::Ostrel
