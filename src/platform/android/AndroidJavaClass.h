#pragma once
// A script's reference to a class on the Java side, found by its full name: static calls and
// static fields, with arguments and results as for AndroidJavaObject. Move-only; released by
// Dispose or when it goes away.
//
// Making one throws InvalidOperationException off Android (the bridge exists only there) and
// AndroidJavaException (java.lang.ClassNotFoundException) for a class the device does not have.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/JavaClass.h"
#include "platform/android/JavaConversion.h"
#include "platform/android/JavaReference.h"

namespace Platform {

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string_view className);

    void Dispose() { _reference.Release(); }
    const std::string& Name() const { return _name; }

    // CallStatic("m", args...) for a void method, CallStatic<T>("m", args...) for a result.
    template <typename R = void, typename... A>
    R CallStatic(std::string_view method, const A&... args) const {
        std::shared_ptr<const JavaClass> target = Target();
        const std::array<JavaValue, sizeof...(A)> values{JavaConversion::ToJava(args)...};
        return JavaConversion::FromJava<R>(target->Statics().Call(_name, method, values), JavaConversion::MethodError,
                                           _name, method);
    }

    template <typename T>
    T GetStatic(std::string_view field) const {
        std::shared_ptr<const JavaClass> target = Target();
        return JavaConversion::FromJava<T>(target->Statics().Get(_name, field), JavaConversion::FieldError, _name,
                                           field);
    }

private:
    const std::shared_ptr<const JavaClass>& Target() const;

    std::string _name;
    JavaReference<const JavaClass> _reference;
};

}  // namespace Platform
