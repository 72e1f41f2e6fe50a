/*
 * Builds the Java class whose one static field is given as a function, which reads the API level
 * from the device profile when it runs.
 */
#include "platform/android/BuildVersion.h"

#include <cstdint>
#include <string>

#include "platform/android/AndroidDevice.h"

namespace Platform {

std::shared_ptr<const JavaClass> BuildVersion::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddField("SDK_INT", [] { return JavaValue(std::int32_t{AndroidDevice::Profile().apiLevel}); });
    return javaClass;
}

}  // namespace Platform
