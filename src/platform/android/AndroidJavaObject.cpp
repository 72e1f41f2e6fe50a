#include "platform/android/AndroidJavaObject.h"

#include <variant>

#include "platform/android/JavaClassRegistry.h"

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

std::shared_ptr<JavaInstance> AndroidJavaObject::Construct(std::string_view className, std::span<const JavaValue> args) {
    return JavaClassRegistry::FindOnDevice(className)->Construct(args);
}

const std::shared_ptr<JavaInstance>& AndroidJavaObject::Target() const { return _reference.Target(What); }

}  // namespace Platform
