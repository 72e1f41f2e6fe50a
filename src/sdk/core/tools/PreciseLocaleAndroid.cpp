/*
 * Reads the device's region through a static call on the locale plugin's Java class.
 */
#include "sdk/core/tools/PreciseLocaleAndroid.h"

#include "platform/android/AndroidJavaClass.h"

namespace Velmo::Ostrel::Tools {

std::string PreciseLocaleAndroid::GetRegion() {
    return Platform::AndroidJavaClass(PluginClass).CallStatic<std::string>("getRegion");
}

}  // namespace Velmo::Ostrel::Tools
