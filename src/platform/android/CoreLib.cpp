/*
 * Answers GetAllIntentExtras from one of two sources: extras set during the run, or the device
 * profile's when none were set. The mutex guards the global that SetIntentExtras fills and Reset
 * empties. The Java method copies its choice under the lock and builds the map after releasing it.
 */
#include "platform/android/CoreLib.h"

#include <mutex>
#include <string>

#include "platform/android/AndroidDevice.h"
#include "platform/android/JavaHashMap.h"
#include "platform/android/PlayerActivity.h"

namespace Platform {

namespace {
std::mutex extrasMutex;
// Set once an intent other than the launch's brought the app to the front.
std::optional<std::optional<std::map<std::string, std::string>>> replacedExtras;
}  // namespace

std::shared_ptr<const JavaClass> CoreLib::MakeClass() {
    auto javaClass = std::make_shared<JavaClass>(std::string(ClassName));
    javaClass->Statics().AddMethod("GetAllIntentExtras", [](const JavaArguments& args) {
        args.ExpectCount(1);
        PlayerActivity::ExpectContext(args, 0);
        std::optional<std::map<std::string, std::string>> extras;
        {
            std::lock_guard lock(extrasMutex);
            // The outer optional tells whether SetIntentExtras was called, the inner whether it
            // brought extras. After SetIntentExtras(std::nullopt) the outer is set and the inner
            // empty, so the script gets null and not the profile's extras.
            extras = replacedExtras ? *replacedExtras : AndroidDevice::Profile().intentExtras;
        }
        if (!extras) return JavaValue(JavaNull{});
        return JavaValue(JavaHashMap::Make(*extras));
    });
    return javaClass;
}

void CoreLib::SetIntentExtras(std::optional<std::map<std::string, std::string>> extras) {
    std::lock_guard lock(extrasMutex);
    replacedExtras = std::move(extras);
}

void CoreLib::Reset() {
    std::lock_guard lock(extrasMutex);
    replacedExtras.reset();
}

}  // namespace Platform
