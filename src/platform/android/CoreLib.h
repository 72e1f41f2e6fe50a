#pragma once
// The app's core Java library, "com.velmo.corelib.CoreLib": static GetAllIntentExtras(activity)
// gives the extras of the intent that started the app or last brought it to the front as a map
// of texts (JavaHashMap.h), or null for an intent without them. A run starts with the device
// profile's intentExtras; a notification the player opens (SetIntentExtras) replaces them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class CoreLib {
public:
    static constexpr std::string_view ClassName = "com.velmo.corelib.CoreLib";

    static std::shared_ptr<const JavaClass> MakeClass();
    // The extras of the intent that brought the app to the front from now on. Thread-safe.
    static void SetIntentExtras(std::optional<std::map<std::string, std::string>> extras);
    // A new engine: the profile's extras again.
    static void Reset();
};

}  // namespace Platform
