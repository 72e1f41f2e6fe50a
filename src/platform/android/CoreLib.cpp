#include "platform/android/CoreLib.h"

#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/JavaHashMap.h"
#include "platform/android/PlayerActivity.h"

namespace Platform {

std::shared_ptr<const JavaClass> CoreLib::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("GetAllIntentExtras", [](const JavaArguments& args) {
        args.ExpectCount(1);
        PlayerActivity::ExpectContext(args, 0);
        const auto& extras = AndroidDevice::Profile().intentExtras;
        if (!extras) return JavaValue(JavaNull{});
        return JavaValue(JavaHashMap::Make(*extras));
    });
    return javaClass;
}

}  // namespace Platform
