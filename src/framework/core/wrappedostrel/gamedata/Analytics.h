#pragma once
// The framework's facade over the SDK's analytics: bound on first use to the bridge's wrapper (by
// its name WrapperTypeName) or, without the bridge, to its placeholder.

#include <exception>
#include <string_view>

namespace Tamber::Runtime::WrappedOstrel::GameData {

class Analytics {
public:
    Analytics() = delete;

    static constexpr std::string_view WrapperTypeName =
        "Velmo.Tamber.Ostrel.AnalyticsWrapper, Tamber.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // Reports a caught failure as a non-fatal one.
    static void LogException(std::exception_ptr exception);

    // Unbinds the facade, so that its next use binds again.
    static void ResetForTests();
};

}  // namespace Tamber::Runtime::WrappedOstrel::GameData
