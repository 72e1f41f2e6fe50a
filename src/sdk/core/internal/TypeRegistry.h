#pragma once
// The SDK's stand-in for run-time type lookup: the classes of this build by the names the SDK looks
// them up with. A class of the SDK's core module is found by its full name
// ("Velmo.Ostrel.Core.Internal.LogPlaceholder"); a class of another module by its
// assembly-qualified name, the full name followed by ", ", the module and ", " ModuleVersion
// ("Velmo.Ostrel.Data.FirebaseAnalyticsManager, Ostrel.Data.Core, Version=1.0.0.0, ...").
//
// The registry fills itself with the classes of the build (BuiltInTypes.cpp) on first use: a vendor
// adapter, platform implementation or vendor SDK that lands adds one line there. Thread-safe.

#include <memory>
#include <string>
#include <string_view>

#include "sdk/core/internal/RegisteredType.h"

namespace Velmo::Ostrel::Core::Internal {

class TypeRegistry {
public:
    static constexpr std::string_view ModuleVersion = "Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

    // The full name alone for the core module (an empty module), else the assembly-qualified name.
    static std::string QualifiedName(std::string_view fullName, std::string_view module = {});

    // Registers the class under QualifiedName(its full name, module), replacing what was there.
    template <typename T>
    static void Register(std::string_view module = {}) {
        Add(RegisteredType::Of<T>(), module);
    }
    // A class outside the SDK (a vendor SDK's entry type): present, never made by the SDK.
    static void RegisterName(std::string_view fullName, std::string_view module = {});
    // Takes a class out of the build (a test's build without it); returns whether it was there.
    static bool Unregister(std::string_view qualifiedName);

    // The class registered under that name, or nullptr.
    static std::shared_ptr<const RegisteredType> Find(std::string_view qualifiedName);

    // The classes of this build again, and no other (tests run many in one process).
    static void ResetForTests();

private:
    static void Add(RegisteredType type, std::string_view module);
};

// Registers the classes of this build; TypeRegistry calls it once, on first use.
void RegisterBuiltInTypes();

}  // namespace Velmo::Ostrel::Core::Internal
