#pragma once
// Android's audio manager on the simulated device ("android.media.AudioManager"), as the
// activity's getSystemService("audio") gives it: getStreamVolume(stream) and
// getStreamMaxVolume(stream) answer the device profile's musicVolume and musicMaxVolume for the
// music stream (the class's static int STREAM_MUSIC); any other stream throws AndroidJavaException
// (java.lang.IllegalArgumentException), as the device simulates no other.

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"
#include "platform/android/JavaInstance.h"

namespace Platform {

class AndroidAudioManager {
public:
    static constexpr std::string_view ClassName = "android.media.AudioManager";
    static constexpr std::string_view ServiceName = "audio";
    static constexpr int STREAM_MUSIC = 3;

    static std::shared_ptr<const JavaClass> MakeClass();
    static std::shared_ptr<JavaInstance> MakeInstance();
};

}  // namespace Platform
