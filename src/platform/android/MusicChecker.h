#pragma once
// The app's music check on its Java side, "com.velmo.musicchecker.MusicChecker": static
// init(activity) readies it for the engine's run, and static isOtherMusicPlaying() then tells
// whether another app plays music (the device profile's otherMusicPlaying); asked before init it
// throws AndroidJavaException (java.lang.IllegalStateException).

#include <memory>
#include <string_view>

#include "platform/android/JavaClass.h"

namespace Platform {

class MusicChecker {
public:
    static constexpr std::string_view ClassName = "com.velmo.musicchecker.MusicChecker";

    static std::shared_ptr<const JavaClass> MakeClass();
    // A new engine: init has not been called.
    static void Reset();
};

}  // namespace Platform
