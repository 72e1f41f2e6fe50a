#pragma once
// The text form of a log message of any type: texts as they are, a null text or nullptr as the
// empty text, booleans as "True"/"False", numbers in the invariant form, exceptions as
// "<type>: <message>", anything else that fmt can format as fmt formats it.

#include <fmt/format.h>

#include <concepts>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/app/Debug.h"
#include "platform/lang/FloatText.h"

namespace Velmo::Ostrel::Core::Internal {

inline std::string MessageText(std::string_view text) { return std::string(text); }
inline std::string MessageText(const char* text) { return text ? std::string(text) : std::string(); }
inline std::string MessageText(std::nullptr_t) { return {}; }
inline std::string MessageText(bool value) { return value ? "True" : "False"; }
inline std::string MessageText(float value) { return Platform::FloatText::ToString(value); }
inline std::string MessageText(std::exception_ptr exception) {
    return exception ? Platform::DescribeException(exception) : std::string();
}

template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
std::string MessageText(T value) {
    return std::to_string(value);
}

template <typename T>
    requires(!std::is_convertible_v<const T&, std::string_view> && !std::is_arithmetic_v<T> &&
             !std::is_same_v<T, std::exception_ptr> && !std::is_null_pointer_v<T> && !std::is_invocable_v<const T&> &&
             fmt::is_formattable<T>::value)
std::string MessageText(const T& value) {
    return fmt::format("{}", value);
}

inline std::string MessageText(double value) { return fmt::format("{}", value); }

// A message made only for a line that is written: a function that gives its text.
template <typename MakeText>
    requires std::is_invocable_r_v<std::string, const MakeText&>
std::string MessageText(const MakeText& makeText) {
    return makeText();
}

}  // namespace Velmo::Ostrel::Core::Internal
