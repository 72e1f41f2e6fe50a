#pragma once
// The player's Java class: the activity the app runs in. Its static field "currentActivity" is the
// one activity object of the simulated device, whose "getAssets" gives the asset manager of the
// packaged files (AndroidAssetManager.h) and "getWindowManager" the window manager with the
// display and its metrics (AndroidWindowManager.h).

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class PlayerActivity {
public:
    static constexpr std::string_view ClassName = "com.spyglade.platform.PlayerActivity";

    static std::shared_ptr<const JavaClass> MakeClass();
    // The current activity, the same object for the whole process.
    static const std::shared_ptr<JavaInstance>& Current();
};

}  // namespace Platform
