#include "platform/android/AndroidJavaObject.h"

#include <variant>

namespace Platform {

namespace {
const std::string What = "The AndroidJavaObject";
}  // namespace

JavaValue AndroidJavaObject::ToJavaValue() const {
    if (!_reference.IsReleased() && _reference.IsNull()) return JavaNull{};
    return Target();
}

bool AndroidJavaObject::CanHold(const JavaValue& value) {
    return std::holds_alternative<JavaNull>(value) || std::holds_alternative<std::shared_ptr<JavaInstance>>(value);
}

AndroidJavaObject AndroidJavaObject::FromJavaValue(JavaValue&& value) {
    auto* object = std::get_if<std::shared_ptr<JavaInstance>>(&value);
    return object ? AndroidJavaObject(std::move(*object)) : AndroidJavaObject();
}

const std::shared_ptr<JavaInstance>& AndroidJavaObject::Target() const { return _reference.Target(What); }

}  // namespace Platform
