#pragma once
// The player's Java class: the activity the app runs in. Its static field "currentActivity" is the
// one activity object of the simulated device, whose "getAssets" gives the asset manager of the
// packaged files (AndroidAssetManager.h), "getWindowManager" the window manager with the display
// and its metrics (AndroidWindowManager.h), "getWindow" its window (AndroidWindow.h) and
// "startActivity"(Intent) starts what the intent asks for (ActivityStarts.h) and "runOnUiThread"
// (a "java.lang.Runnable" proxy) runs it on the UI thread (AndroidUiThread.h). The activity and the
// application ("android.app.Application", whose own "getApplicationContext" is itself) both
// answer "getPackageName" (the app's package), "getApplicationContext", "getContentResolver"
// (AndroidSettings.h), "getPackageManager" (AndroidPackageManager.h), "getResources"
// (AndroidResources.h) and "getSystemService"(name): the audio manager for "audio"
// (AndroidAudioManager.h), null for any other service.

#include <memory>
#include <string_view>

#include "platform/android/JavaArguments.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class PlayerActivity {
public:
    static constexpr std::string_view ClassName = "com.spyglade.platform.PlayerActivity";
    static constexpr std::string_view ApplicationClassName = "android.app.Application";

    static std::shared_ptr<const JavaClass> MakeClass();
    // The current activity, the same object for the whole process.
    static const std::shared_ptr<JavaInstance>& Current();
    // The application context, the same object for the whole process.
    static const std::shared_ptr<JavaInstance>& Application();

    // For methods that take an android.content.Context: throws AndroidJavaException
    // (java.lang.NullPointerException for a null, java.lang.IllegalArgumentException for an object
    // that is no context) unless the argument is the activity or the application.
    static void ExpectContext(const JavaArguments& args, std::size_t index);
};

}  // namespace Platform
