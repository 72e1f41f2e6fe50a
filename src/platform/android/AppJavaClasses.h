#pragma once
// The Java classes the simulated device starts with: the player activity, the app's own Java
// side and the Android framework classes that scripts make by name. A new Java class of the device is added to the list in AppJavaClasses.cpp.

#include <memory>
#include <vector>

#include "platform/android/JavaClass.h"

namespace Platform {

class AppJavaClasses {
public:
    static std::vector<std::shared_ptr<const JavaClass>> Make();
};

}  // namespace Platform
