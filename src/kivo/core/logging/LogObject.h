#pragma once
// The "object" a log call prints: a text, none, or any value fmt can format (made into its text
// at the call). None prints as empty text. bool prints as the system does, "True" or "False".
// It lives for the call only: take it as const LogObject&.

#include <fmt/format.h>

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Kivo::Core::Logging {

class LogObject {
public:
    LogObject(std::nullopt_t) noexcept {}
    LogObject(std::nullptr_t) noexcept {}
    LogObject(const char* text) noexcept : _hasValue(text != nullptr), _text(text ? text : "") {}
    LogObject(std::string_view text) noexcept : _hasValue(true), _text(text) {}
    LogObject(const std::string& text) noexcept : _hasValue(true), _text(text) {}

    // Only a real bool: a pointer must not print as "True".
    template <std::same_as<bool> B>
    LogObject(B value) noexcept : _hasValue(true), _text(value ? "True" : "False") {}

    template <typename T>
        requires(fmt::is_formattable<T>::value && !std::is_convertible_v<const T&, std::string_view> &&
                 !std::is_same_v<T, bool> && !std::is_same_v<T, std::nullptr_t>)
    LogObject(const T& value) : _hasValue(true), _owned(fmt::format("{}", value)), _text(_owned) {}

    template <typename T>
    LogObject(const std::optional<T>& value) {
        if (!value) return;
        _hasValue = true;
        _owned = std::string(LogObject(*value).Text());
        _text = _owned;
    }

    LogObject(const LogObject&) = delete;
    LogObject& operator=(const LogObject&) = delete;

    bool HasValue() const { return _hasValue; }
    // Empty for none.
    std::string_view Text() const { return _text; }

private:
    bool _hasValue = false;
    std::string _owned;
    std::string_view _text;
};

}  // namespace Kivo::Core::Logging
