#pragma once
// The framework's facade over the SDK's admin mode: bound on first use to the bridge's wrapper (by
// its name WrapperTypeName) or, without the bridge, to its placeholder.

#include <string_view>

#include "platform/object/Listener.h"

namespace Velmo::Tamber::Ostrel {

class SuperUser {
public:
    SuperUser() = delete;

    static constexpr std::string_view WrapperTypeName =
        "Velmo.Tamber.Ostrel.SuperUserWrapper, Tamber.Ostrel, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    static bool IsActive();
    static void AddAdminActivatedListener(const Platform::Action& listener);
    static void RemoveAdminActivatedListener(const Platform::Action& listener);

    // Unbinds the facade, so that its next use binds again.
    static void ResetForTests();
};

}  // namespace Velmo::Tamber::Ostrel
