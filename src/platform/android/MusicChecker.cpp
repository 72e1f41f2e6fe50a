/*
 * Builds a Java class whose two static methods are joined by one atomic flag: init sets it, and
 * isOtherMusicPlaying throws while it is unset. The flag belongs to the process and not to the
 * class object, so making the class again does not clear it; Reset does.
 */
#include "platform/android/MusicChecker.h"

#include <atomic>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/AndroidJavaException.h"
#include "platform/android/PlayerActivity.h"

namespace Platform {

namespace {
std::atomic<bool> initialised{false};
}  // namespace

void MusicChecker::Reset() { initialised.store(false); }

std::shared_ptr<const JavaClass> MusicChecker::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("init", [](const JavaArguments& args) {
        args.ExpectCount(1);
        // Comes before the flag is set: if the context is refused with an exception, the flag
        // keeps its old value.
        PlayerActivity::ExpectContext(args, 0);
        initialised.store(true);
        return JavaValue(JavaNull{});
    });
    javaClass->Statics().AddMethod("isOtherMusicPlaying", [](const JavaArguments& args) {
        args.ExpectCount(0);
        if (!initialised.load()) throw AndroidJavaException("java.lang.IllegalStateException", "MusicChecker.init was not called");
        return JavaValue(AndroidDevice::Profile().otherMusicPlaying);
    });
    return javaClass;
}

}  // namespace Platform
