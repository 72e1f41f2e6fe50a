/*
 * Registers a class whose constructor makes an instance with two query methods; both read the
 * device profile when called, so the instance keeps no copy of it.
 */
#include "platform/android/AppDeviceClassifier.h"

#include <cstdint>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/PlayerActivity.h"

namespace Platform {

std::shared_ptr<const JavaClass> AppDeviceClassifier::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->SetConstructor([](const JavaArguments& args) {
        args.ExpectCount(0);
        auto classifier = std::make_shared<JavaInstance>(std::string(ClassName));
        classifier->Members().AddMethod("GetTotalMemory", [](const JavaArguments& call) {
            call.ExpectCount(1);
            // The context is only checked; the answer does not depend on it.
            PlayerActivity::ExpectContext(call, 0);
            return JavaValue(AndroidDevice::Profile().totalMemory);
        });
        classifier->Members().AddMethod("GetAPILevel", [](const JavaArguments& call) {
            call.ExpectCount(0);
            // The braces fix the Java type as a 32-bit int and refuse a narrowing conversion at
            // compile time.
            return JavaValue(std::int32_t{AndroidDevice::Profile().apiLevel});
        });
        return classifier;
    });
    return javaClass;
}

}  // namespace Platform
