#pragma once
// The framework's facade over the SDK's banner area: bound on first use to the bridge's wrapper (by
// its name WrapperTypeName) or, without the bridge, to its placeholder.

#include <string_view>

#include "framework/core/ostrel/IBottomAreaWrapper.h"

namespace Velmo::Tamber::Ostrel {

class BottomArea {
public:
    using AreaListener = IBottomAreaWrapper::AreaListener;

    BottomArea() = delete;

    static constexpr std::string_view WrapperTypeName =
        "Velmo.Tamber.Ostrel.BottomAreaWrapper, Tamber.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static float RelativeSafeHeight();
    static void AddListener(const AreaListener& listener);
    static void RemoveListener(const AreaListener& listener);
    static void AddPersistentListener(const AreaListener& listener);
    static void RemovePersistentListener(const AreaListener& listener);
    static void AddCloseButtonListener(const Platform::Action& listener);
    static void RemoveCloseButtonListener(const Platform::Action& listener);
    static void TriggerVisibilityChanged();

    // Unbinds the facade, so that its next use binds again.
    static void ResetForTests();
};

}  // namespace Velmo::Tamber::Ostrel
