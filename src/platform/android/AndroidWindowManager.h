#pragma once
// Android's window manager of the activity ("android.view.WindowManager") and its default display
// ("android.view.Display"). The display's "getMetrics"(DisplayMetrics) fills the metrics with the
// device profile's xdpi and ydpi (EngineOptions::device) and the screen's size in pixels; without
// an engine it throws AndroidJavaException (java.lang.IllegalStateException).

#include <memory>
#include <string_view>

#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidWindowManager {
public:
    static constexpr std::string_view ClassName = "android.view.WindowManager";
    static constexpr std::string_view DisplayClassName = "android.view.Display";

    // A window manager object, as the activity's "getWindowManager" gives it.
    static std::shared_ptr<JavaInstance> MakeInstance();
};

}  // namespace Platform
