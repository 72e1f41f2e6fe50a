/*
 * Gives the Java side its view of the running engine, looked up at each call. A missing engine is
 * an exception for the profile but an empty path for a file, which callers must test before
 * writing.
 */
#include "platform/android/AndroidDevice.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/app/Engine.h"

namespace Platform {

const DeviceProfile& AndroidDevice::Profile() {
    const Engine* engine = Engine::TryInstance();
    if (!engine) throw AndroidJavaException("java.lang.IllegalStateException", "the device is not running");
    return engine->Options().device;
}

std::filesystem::path AndroidDevice::DataFile(std::string_view relative) {
    const Engine* engine = Engine::TryInstance();
    if (!engine || engine->Options().persistentDataPath.empty()) return {};
    return engine->Options().persistentDataPath / "android" / relative;
}

}  // namespace Platform
