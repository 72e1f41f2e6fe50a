#pragma once
// The Java classes of the simulated device, by full name. It starts with the app's own classes
// (AppJavaClasses); tests and later parts of the device add theirs with Register.

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class JavaClassRegistry {
public:
    // Adds the class, replacing one of the same name.
    static void Register(std::shared_ptr<const JavaClass> javaClass);
    // The class of that name, or nullptr.
    static std::shared_ptr<const JavaClass> Find(std::string_view name);
    // The class as a script reaches it: off Android there is no bridge (InvalidOperationException);
    // a class the device does not have throws AndroidJavaException java.lang.ClassNotFoundException.
    static std::shared_ptr<const JavaClass> FindOnDevice(std::string_view name);
    // The app's own classes alone again (tests run many in one process).
    static void Reset();
};

}  // namespace Platform
