/*
 * Answers the app's volume questions from the device profile. Both method lambdas pass their
 * arguments through the same stream check, then look the profile up anew, so no volume is kept
 * here and a call without a running engine throws.
 */
#include "platform/android/AndroidAudioManager.h"

#include <cstdint>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"

namespace Platform {

namespace {

// Checks the argument count before it reads argument 0. With STREAM_MUSIC at 3, a call with 3
// returns quietly, while a call with 2 throws and names the 2 in its message.
void ExpectMusicStream(const JavaArguments& args) {
    args.ExpectCount(1);
    const std::int32_t stream = args.Get<std::int32_t>(0);
    if (stream != AndroidAudioManager::STREAM_MUSIC)
        throw AndroidJavaException("java.lang.IllegalArgumentException",
                                   "the simulated device has only the music stream, not " + std::to_string(stream));
}

}  // namespace

std::shared_ptr<const JavaClass> AndroidAudioManager::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddField("STREAM_MUSIC", [] { return JavaValue(std::int32_t{STREAM_MUSIC}); });
    return javaClass;
}

std::shared_ptr<JavaInstance> AndroidAudioManager::MakeInstance() {
    auto manager = std::make_shared<JavaInstance>(std::string(ClassName));
    manager->Members().AddMethod("getStreamVolume", [](const JavaArguments& args) {
        ExpectMusicStream(args);
        return JavaValue(std::int32_t{AndroidDevice::Profile().musicVolume});
    });
    manager->Members().AddMethod("getStreamMaxVolume", [](const JavaArguments& args) {
        ExpectMusicStream(args);
        return JavaValue(std::int32_t{AndroidDevice::Profile().musicMaxVolume});
    });
    return manager;
}

}  // namespace Platform
