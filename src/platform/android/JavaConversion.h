#pragma once
// How C++ values cross the Java bridge. Arguments: bool, signed integers (up to 32 bits as int,
// 64 bits as long), float, double, texts, nullptr, AndroidJavaObject, JavaValue and interface
// proxies (std::shared_ptr of an AndroidJavaProxy), byte arrays (JavaByteArray). Results: void,
// those same types (int is std::int32_t, long is std::int64_t), std::string, where a Java null
// reads as an empty text, and JavaStringArray (String[]), where a Java null reads as no strings.
// A result of another type than asked for throws AndroidJavaException (the error named by
// errorType), as a call with the wrong JNI signature would.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/android/AndroidJavaException.h"
#include "platform/android/JavaValue.h"

namespace Platform {

class AndroidJavaObject;
class AndroidJavaProxy;

namespace JavaConversion {

// A proxy's Java object (AndroidJavaProxy::ToJavaValue).
JavaValue ProxyToJava(std::shared_ptr<AndroidJavaProxy> proxy);

template <typename T>
inline constexpr bool IsProxyPointer = false;
template <typename T>
inline constexpr bool IsProxyPointer<std::shared_ptr<T>> = std::is_base_of_v<AndroidJavaProxy, T>;

inline constexpr std::string_view MethodError = "java.lang.NoSuchMethodError";
inline constexpr std::string_view FieldError = "java.lang.NoSuchFieldError";

template <typename T>
inline constexpr bool Unsupported = false;

template <typename T>
JavaValue ToJava(const T& value) {
    if constexpr (std::is_same_v<T, JavaValue>) {
        return value;
    } else if constexpr (std::is_same_v<T, JavaByteArray>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return JavaNull{};
    } else if constexpr (std::is_same_v<T, bool> || std::is_floating_point_v<T>) {
        static_assert(!std::is_same_v<T, long double>, "Java has no long double");
        return value;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && !std::is_same_v<T, char>) {
        if constexpr (sizeof(T) <= sizeof(std::int32_t)) return static_cast<std::int32_t>(value);
        else return static_cast<std::int64_t>(value);
    } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
        if (!value) return JavaNull{};
        return std::string(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, AndroidJavaObject>) {
        return value.ToJavaValue();
    } else if constexpr (IsProxyPointer<T>) {
        return ProxyToJava(value);
    } else {
        static_assert(Unsupported<T>, "this type cannot cross the Java bridge");
    }
}

// "int", "long", ... for the error text of a result of the wrong type.
template <typename T>
std::string_view RequestedName() {
    if constexpr (std::is_same_v<T, bool>) return "boolean";
    else if constexpr (std::is_same_v<T, std::int32_t>) return "int";
    else if constexpr (std::is_same_v<T, std::int64_t>) return "long";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, double>) return "double";
    else if constexpr (std::is_same_v<T, std::string>) return "String";
    else if constexpr (std::is_same_v<T, JavaStringArray>) return "String[]";
    else if constexpr (std::is_same_v<T, JavaByteArray>) return "byte[]";
    else return "Object";
}

std::string MismatchText(std::string_view owner, std::string_view member, std::string_view requested,
                         const JavaValue& actual);

template <typename T>
T FromJava(JavaValue&& value, std::string_view errorType, std::string_view owner, std::string_view member) {
    if constexpr (std::is_void_v<T>) {
        return;
    } else if constexpr (std::is_same_v<T, JavaValue>) {
        return std::move(value);
    } else if constexpr (std::is_same_v<T, AndroidJavaObject>) {
        if (!T::CanHold(value)) throw AndroidJavaException(errorType, MismatchText(owner, member, "Object", value));
        return T::FromJavaValue(std::move(value));
    } else {
        static_assert(std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::int64_t> ||
                          std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                          std::is_same_v<T, JavaStringArray> || std::is_same_v<T, JavaByteArray>,
                      "this type cannot come back over the Java bridge");
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, JavaStringArray> ||
                      std::is_same_v<T, JavaByteArray>)
            if (std::holds_alternative<JavaNull>(value)) return T();
        if (T* typed = std::get_if<T>(&value)) return std::move(*typed);
        throw AndroidJavaException(errorType, MismatchText(owner, member, RequestedName<T>(), value));
    }
}

}  // namespace JavaConversion
}  // namespace Platform
