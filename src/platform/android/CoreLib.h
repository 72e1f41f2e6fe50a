#pragma once
// The app's core Java library, "com.velmo.corelib.CoreLib": static GetAllIntentExtras(activity)
// gives the launch intent's extras as a map of texts (JavaHashMap.h), or null for a launch without
// them (the device profile's intentExtras).

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class CoreLib {
public:
    static constexpr std::string_view ClassName = "com.velmo.corelib.CoreLib";

    static std::shared_ptr<const JavaClass> MakeClass();
};

}  // namespace Platform
