#include "platform/android/PreciseLocalePlugin.h"

#include <string>

#include "platform/android/AndroidDevice.h"

namespace Platform {

std::shared_ptr<const JavaClass> PreciseLocalePlugin::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("getRegion", [](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(AndroidDevice::Profile().region);
    });
    return javaClass;
}

}  // namespace Platform
