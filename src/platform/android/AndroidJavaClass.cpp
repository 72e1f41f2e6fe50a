#include "platform/android/AndroidJavaClass.h"

#include "platform/android/JavaClassRegistry.h"

namespace Platform {

AndroidJavaClass::AndroidJavaClass(std::string_view className)
    : _name(className), _reference(JavaClassRegistry::FindOnDevice(className)) {}

const std::shared_ptr<const JavaClass>& AndroidJavaClass::Target() const {
    // The failure's text is made only for a failure: a call that succeeds builds none.
    static const std::string unused;
    if (!_reference.IsReleased() && !_reference.IsNull()) return _reference.Target(unused);
    return _reference.Target("The AndroidJavaClass " + _name);
}

}  // namespace Platform
