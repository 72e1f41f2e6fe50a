#include "platform/android/AndroidJavaClass.h"

#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/app/Application.h"
#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

std::shared_ptr<const JavaClass> FindOnDevice(std::string_view className) {
    RuntimePlatform platform = Application::Platform();
    if (platform != RuntimePlatform::Android)
        throw InvalidOperationException("The Java bridge exists only on Android; this is " +
                                        std::string(RuntimePlatformName(platform)) + ".");
    std::shared_ptr<const JavaClass> found = JavaClassRegistry::Find(className);
    if (!found) throw AndroidJavaException("java.lang.ClassNotFoundException", className);
    return found;
}

}  // namespace

AndroidJavaClass::AndroidJavaClass(std::string_view className)
    : _name(className), _reference(FindOnDevice(className)) {}

const std::shared_ptr<const JavaClass>& AndroidJavaClass::Target() const {
    return _reference.Target("The AndroidJavaClass " + _name);
}

}  // namespace Platform
