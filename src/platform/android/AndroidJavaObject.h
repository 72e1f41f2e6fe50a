#pragma once
// A script's reference to an object on the Java side: instance calls and fields by name, with
// arguments and results converted as JavaConversion.h says. Released by Dispose or when it goes
// away; move-only, as each holds one reference. A default-made one is a Java null; one made from a
// class name is a new object of that class (`new android.util.DisplayMetrics()`), which off
// Android throws InvalidOperationException and for a class the device does not have
// AndroidJavaException (java.lang.ClassNotFoundException).
//
// A missing method or field, or a result of another type than asked for, throws
// AndroidJavaException naming "<class>.<member>"; calls on a Java null throw
// NullReferenceException, after Dispose ObjectDisposedException.

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/android/JavaConversion.h"
#include "platform/android/JavaInstance.h"
#include "platform/android/JavaReference.h"
#include "platform/android/JavaValue.h"

namespace Platform {

class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    explicit AndroidJavaObject(std::shared_ptr<JavaInstance> instance) : _reference(std::move(instance)) {}
    template <typename... A>
    explicit AndroidJavaObject(std::string_view className, const A&... args)
        : AndroidJavaObject(Construct(className, std::array<JavaValue, sizeof...(A)>{JavaConversion::ToJava(args)...})) {}

    void Dispose() { _reference.Release(); }
    bool IsNull() const { return _reference.IsNull(); }
    const std::string& ClassName() const { return Target()->ClassName(); }

    // Call("m", args...) for a void method, Call<T>("m", args...) for a result of type T.
    template <typename R = void, typename... A>
    R Call(std::string_view method, const A&... args) const {
        std::shared_ptr<JavaInstance> target = Target();
        const std::array<JavaValue, sizeof...(A)> values{JavaConversion::ToJava(args)...};
        return JavaConversion::FromJava<R>(target->Members().Call(target->ClassName(), method, values),
                                           JavaConversion::MethodError, target->ClassName(), method);
    }

    template <typename T>
    T Get(std::string_view field) const {
        std::shared_ptr<JavaInstance> target = Target();
        return JavaConversion::FromJava<T>(target->Members().Get(target->ClassName(), field),
                                           JavaConversion::FieldError, target->ClassName(), field);
    }

    template <typename T>
    void Set(std::string_view field, const T& value) const {
        std::shared_ptr<JavaInstance> target = Target();
        target->Members().Set(target->ClassName(), field, JavaConversion::ToJava(value));
    }

    // As an argument of another call: the object, or a Java null.
    JavaValue ToJavaValue() const;

    // Results: a Java object or null becomes an AndroidJavaObject holding its own reference.
    static bool CanHold(const JavaValue& value);
    static AndroidJavaObject FromJavaValue(JavaValue&& value);

private:
    static std::shared_ptr<JavaInstance> Construct(std::string_view className, std::span<const JavaValue> args);
    const std::shared_ptr<JavaInstance>& Target() const;

    JavaReference<JavaInstance> _reference;
};

}  // namespace Platform
