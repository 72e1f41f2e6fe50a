#pragma once
// The store's in-app update service on the simulated device:
// "com.google.android.play.core.appupdate.AppUpdateManagerFactory" with its static
// create(Context), which gives an "...appupdate.AppUpdateManager" whose getAppUpdateInfo() gives a
// task (GmsTask.h). The task succeeds with an "...appupdate.AppUpdateInfo" whose
// updateAvailability() is the device profile's updateAvailability (UPDATE_NOT_AVAILABLE 1,
// UPDATE_AVAILABLE 2), or, when the profile names updateCheckFailure, fails with that text.

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class AppUpdateManager {
public:
    static constexpr std::string_view FactoryClassName = "com.google.android.play.core.appupdate.AppUpdateManagerFactory";
    static constexpr std::string_view ClassName = "com.google.android.play.core.appupdate.AppUpdateManager";
    static constexpr std::string_view InfoClassName = "com.google.android.play.core.appupdate.AppUpdateInfo";
    static constexpr int UPDATE_NOT_AVAILABLE = 1;
    static constexpr int UPDATE_AVAILABLE = 2;

    static std::shared_ptr<const JavaClass> MakeFactoryClass();
};

}  // namespace Platform
