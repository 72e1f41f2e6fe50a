#pragma once
// The framework's facade over the SDK's start-up: bound on first use to the bridge's wrapper (by
// its name WrapperTypeName) or, without the bridge, to its placeholder.

#include <string_view>

#include "platform/object/Listener.h"

namespace Velmo::Tamber {

class Initializer {
public:
    Initializer() = delete;

    static constexpr std::string_view WrapperTypeName =
        "Velmo.Tamber.Ostrel.InitializerWrapper, Tamber.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static void AddLoaderHoldCompletedListener(const Platform::Action& callback);

    // Unbinds the facade, so that its next use binds again.
    static void ResetForTests();
};

}  // namespace Velmo::Tamber
