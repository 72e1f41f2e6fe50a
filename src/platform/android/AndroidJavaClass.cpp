#include "platform/android/AndroidJavaClass.h"

#include "platform/android/JavaClassRegistry.h"

namespace Platform {

AndroidJavaClass::AndroidJavaClass(std::string_view className)
    : _name(className), _reference(JavaClassRegistry::FindOnDevice(className)) {}

const std::shared_ptr<const JavaClass>& AndroidJavaClass::Target() const {
    return _reference.Target("The AndroidJavaClass " + _name);
}

}  // namespace Platform
