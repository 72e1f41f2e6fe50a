#pragma once
// The activity's resources on the simulated device ("android.content.res.Resources"), from the
// device profile: getConfiguration() gives an "android.content.res.Configuration" with the int
// field "uiMode" (UI_MODE_TYPE_NORMAL with UI_MODE_NIGHT_YES in night mode, else UI_MODE_NIGHT_NO),
// the float field "fontScale" and the int field "densityDpi"; getDisplayMetrics() gives the
// display's metrics (AndroidDisplayMetrics.h). The Configuration class holds the static int fields
// UI_MODE_NIGHT_MASK, UI_MODE_NIGHT_YES and UI_MODE_NIGHT_NO.

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidResources {
public:
    static constexpr std::string_view ClassName = "android.content.res.Resources";
    static constexpr std::string_view ConfigurationClassName = "android.content.res.Configuration";
    static constexpr int UI_MODE_TYPE_NORMAL = 0x01;
    static constexpr int UI_MODE_NIGHT_MASK = 0x30;
    static constexpr int UI_MODE_NIGHT_NO = 0x10;
    static constexpr int UI_MODE_NIGHT_YES = 0x20;

    // The Configuration class with its constants.
    static std::shared_ptr<const JavaClass> MakeConfigurationClass();
    static std::shared_ptr<JavaInstance> MakeInstance();
};

}  // namespace Platform
