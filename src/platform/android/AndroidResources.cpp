#include "platform/android/AndroidResources.h"

#include <cstdint>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidDisplayMetrics.h"

namespace Platform {

namespace {

JavaValue GetConfiguration(const JavaArguments& args) {
    args.ExpectCount(0);
    const DeviceProfile& device = AndroidDevice::Profile();
    auto configuration = std::make_shared<JavaInstance>(std::string(AndroidResources::ConfigurationClassName));
    const std::int32_t uiMode = AndroidResources::UI_MODE_TYPE_NORMAL |
                                (device.nightMode ? AndroidResources::UI_MODE_NIGHT_YES : AndroidResources::UI_MODE_NIGHT_NO);
    const float fontScale = device.fontScale;
    const std::int32_t densityDpi = device.densityDpi;
    configuration->Members().AddField("uiMode", [uiMode] { return JavaValue(uiMode); });
    configuration->Members().AddField("fontScale", [fontScale] { return JavaValue(fontScale); });
    configuration->Members().AddField("densityDpi", [densityDpi] { return JavaValue(densityDpi); });
    return JavaValue(configuration);
}

JavaValue GetDisplayMetrics(const JavaArguments& args) {
    args.ExpectCount(0);
    return JavaValue(AndroidDisplayMetrics::Make(AndroidDisplayMetrics::Current()));
}

}  // namespace

std::shared_ptr<const JavaClass> AndroidResources::MakeConfigurationClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ConfigurationClassName));
    javaClass->Statics().AddField("UI_MODE_NIGHT_MASK", [] { return JavaValue(std::int32_t{UI_MODE_NIGHT_MASK}); });
    javaClass->Statics().AddField("UI_MODE_NIGHT_YES", [] { return JavaValue(std::int32_t{UI_MODE_NIGHT_YES}); });
    javaClass->Statics().AddField("UI_MODE_NIGHT_NO", [] { return JavaValue(std::int32_t{UI_MODE_NIGHT_NO}); });
    return javaClass;
}

std::shared_ptr<JavaInstance> AndroidResources::MakeInstance() {
    auto resources = std::make_shared<JavaInstance>(std::string(ClassName));
    resources->Members().AddMethod("getConfiguration", &GetConfiguration);
    resources->Members().AddMethod("getDisplayMetrics", &GetDisplayMetrics);
    return resources;
}

}  // namespace Platform
