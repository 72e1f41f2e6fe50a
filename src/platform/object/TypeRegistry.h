#pragma once
// Run-time type lookup: the classes of this build by the names they are looked up with. A class of
// a library's core module is found by its full name ("Velmo.Ostrel.Core.Internal.LogPlaceholder");
// a class of another module by its assembly-qualified name, the full name followed by ", ", the
// module and ", " ModuleVersion ("Velmo.Ostrel.Data.FirebaseAnalyticsManager, Ostrel.Data.Core,
// Version=1.0.0.0, ...").
//
// A library hands in the function that registers its built-in classes (AddBuiltInTypes); the
// registry runs each such function once, before it looks anything up, adds or takes anything out,
// so a test's change is never undone by a later fill. Thread-safe.

#include <memory>
#include <string>
#include <string_view>

#include "platform/object/RegisteredType.h"

namespace Platform {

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
    // A class that is not made by name (a vendor SDK's entry type): present only.
    static void RegisterName(std::string_view fullName, std::string_view module = {});
    // Takes a class out of the build (a test's build without it); returns whether it was there.
    static bool Unregister(std::string_view qualifiedName);

    // The class registered under that name, or nullptr.
    static std::shared_ptr<const RegisteredType> Find(std::string_view qualifiedName);

    // A library's built-in classes: the function registers them, once, before the registry's next
    // operation. A function handed in again is not run again.
    static void AddBuiltInTypes(void (*registerTypes)());

    // The classes of this build again, and no other (tests run many in one process).
    static void ResetForTests();

private:
    static void Add(RegisteredType type, std::string_view module);
};

}  // namespace Platform
