#pragma once
// What the mediation modules' service lookups share. A module finds its locator for the running
// platform by type name: the prefix + the platform's name ("Android", "IOS" or "Placeholder", as
// the SDK's service resolution names it) in the module prefix + that name, else the bare name;
// and makes its services by their full names, writing "Instance created: " + the simple name to
// the engine console.

#include <memory>
#include <string>
#include <string_view>

#include "platform/object/Exceptions.h"
#include "platform/object/ReflectedObject.h"
#include "platform/object/TypeName.h"

namespace Velmo::Ostrel::Monetization::Internal {

class ModuleServiceLookup {
public:
    ModuleServiceLookup() = delete;

    // The module's locator for this platform, or nullptr when no such class is in the build (or
    // what is found is no Locator).
    template <typename Locator>
    static std::unique_ptr<Locator> FindLocator(std::string_view typePrefix, std::string_view modulePrefix) {
        return As<Locator>(FindLocatorObject(typePrefix, modulePrefix));
    }

    // A new object of the class with that full name. Throws InvalidOperationException when the class
    // is not in the build and InvalidCastException when it is no T.
    template <typename T>
    static std::unique_ptr<T> Create(const std::string& fullName) {
        std::unique_ptr<T> made = As<T>(CreateObject(fullName));
        if (!made) throw Platform::InvalidCastException("The service " + fullName + " is no " + Platform::TypeNameOf<T>() + ".");
        return made;
    }

private:
    static std::unique_ptr<Platform::ReflectedObject> FindLocatorObject(std::string_view typePrefix,
                                                                        std::string_view modulePrefix);
    static std::unique_ptr<Platform::ReflectedObject> CreateObject(const std::string& fullName);

    template <typename T>
    static std::unique_ptr<T> As(std::unique_ptr<Platform::ReflectedObject> made) {
        T* typed = dynamic_cast<T*>(made.get());
        if (!typed) return nullptr;
        made.release();
        return std::unique_ptr<T>(typed);
    }
};

}  // namespace Velmo::Ostrel::Monetization::Internal
