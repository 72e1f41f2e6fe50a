#include "platform/android/AndroidSettings.h"

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/android/AndroidJavaException.h"
#include "platform/render/Screen.h"

namespace Platform {

namespace {

std::atomic<int> screenBrightness{AndroidSettings::DefaultScreenBrightness};

JavaValue SystemGetInt(const JavaArguments& args) {
    args.ExpectCount(3);
    if (args.IsNull(0)) throw AndroidJavaException("java.lang.NullPointerException", "getInt: resolver");
    if (args.Get<std::shared_ptr<JavaInstance>>(0) != AndroidSettings::ContentResolver())
        throw AndroidJavaException("java.lang.IllegalArgumentException", "getInt: not a content resolver");
    return JavaValue(static_cast<std::int32_t>(AndroidSettings::GetInt(args.Get<std::string>(1), args.Get<std::int32_t>(2))));
}

}  // namespace

std::shared_ptr<const JavaClass> AndroidSettings::MakeSystemClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(SystemClassName));
    javaClass->Statics().AddMethod("getInt", &SystemGetInt);
    return javaClass;
}

const std::shared_ptr<JavaInstance>& AndroidSettings::ContentResolver() {
    static const std::shared_ptr<JavaInstance> resolver =
        std::make_shared<JavaInstance>(std::string(ContentResolverClassName));
    return resolver;
}

int AndroidSettings::GetInt(std::string_view name, int defaultValue) {
    if (name == AccelerometerRotation) return Screen::SystemAutoRotation() ? 1 : 0;
    if (name == ScreenBrightnessName) return screenBrightness.load();
    return defaultValue;
}

void AndroidSettings::SetScreenBrightness(int value) { screenBrightness.store(value); }

void AndroidSettings::Reset() { screenBrightness.store(DefaultScreenBrightness); }

}  // namespace Platform
