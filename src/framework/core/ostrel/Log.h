#pragma once
// The framework's facade over the SDK's logger: bound on first use to the bridge's wrapper (by its
// name WrapperTypeName) or, without the bridge, to its placeholder. It adds nothing to the text.

#include <string_view>

namespace Velmo::Tamber::Ostrel {

class Log {
public:
    Log() = delete;

    static constexpr std::string_view WrapperTypeName =
        "Velmo.Tamber.Ostrel.LogWrapper, Tamber.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static void Error(std::string_view tag, std::string_view message);

    // Unbinds the facade, so that its next use binds again.
    static void ResetForTests();
};

}  // namespace Velmo::Tamber::Ostrel
