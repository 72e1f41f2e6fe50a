/*
 * Keeps one process-wide map from full class name to class, filled with the app's classes on first
 * use. Register, Find and Reset lock it for their whole access, and FindOnDevice adds the platform
 * check and the Java exception on top of Find.
 */
#include "platform/android/JavaClassRegistry.h"

#include <map>
#include <mutex>
#include <string>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/AppJavaClasses.h"
#include "platform/app/Application.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

using ClassMap = std::map<std::string, std::shared_ptr<const JavaClass>, std::less<>>;

struct Registry {
    std::mutex mutex;
    ClassMap classes;

    Registry() { Fill(); }

    // Takes no lock itself: the constructor runs before anyone else can reach the map, and Reset
    // already holds the mutex, which cannot be locked twice by one thread.
    void Fill() {
        classes.clear();
        for (auto& javaClass : AppJavaClasses::Make()) classes[javaClass->Name()] = std::move(javaClass);
    }
};

Registry& Instance() {
    static Registry registry;
    return registry;
}

}  // namespace

void JavaClassRegistry::Register(std::shared_ptr<const JavaClass> javaClass) {
    if (!javaClass) throw ArgumentException("JavaClassRegistry::Register needs a class.");
    Registry& registry = Instance();
    std::lock_guard lock(registry.mutex);
    // std::move is only a cast; the pointer is emptied inside the assignment, after Name() has
    // given the key.
    registry.classes[javaClass->Name()] = std::move(javaClass);
}

std::shared_ptr<const JavaClass> JavaClassRegistry::Find(std::string_view name) {
    Registry& registry = Instance();
    std::lock_guard lock(registry.mutex);
    auto found = registry.classes.find(name);
    // The caller shares ownership, so a class it found stays alive after Reset or a replacement.
    return found == registry.classes.end() ? nullptr : found->second;
}

std::shared_ptr<const JavaClass> JavaClassRegistry::FindOnDevice(std::string_view name) {
    // Checked before the lookup, so off Android an unknown name also gives the platform error.
    RuntimePlatform platform = Application::Platform();
    if (platform != RuntimePlatform::Android)
        throw InvalidOperationException("The Java bridge exists only on Android; this is " +
                                        std::string(RuntimePlatformName(platform)) + ".");
    std::shared_ptr<const JavaClass> found = Find(name);
    if (!found) throw AndroidJavaException("java.lang.ClassNotFoundException", name);
    return found;
}

void JavaClassRegistry::Reset() {
    Registry& registry = Instance();
    std::lock_guard lock(registry.mutex);
    registry.Fill();
}

}  // namespace Platform
