#pragma once
// A log message of any type on its way to the SDK's logger, not yet made into text: the logger
// tests its level first and makes the text only for a line it writes, each kind its own way. Texts,
// nullptr, booleans, integers, floating-point numbers and exceptions keep their kind; a value of
// any other type that fmt can format is kept by reference and formatted when the line is written,
// so the message lives only as long as the call it is passed to.

#include <fmt/format.h>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Velmo::Tamber::Ostrel {

class LogMessage {
public:
    // A value of another type, formatted on demand.
    class Formatted {
    public:
        template <typename T>
        explicit Formatted(const T& value) : _value(&value), _format(&FormatValue<T>) {}
        std::string Text() const { return _format(_value); }

    private:
        template <typename T>
        static std::string FormatValue(const void* value) {
            return fmt::format("{}", *static_cast<const T*>(value));
        }

        const void* _value;
        std::string (*_format)(const void*);
    };

    using Value = std::variant<std::string_view, std::nullptr_t, bool, std::int64_t, std::uint64_t, float, double,
                               std::exception_ptr, Formatted>;

    LogMessage(std::string_view text) : _value(text) {}
    LogMessage(const std::string& text) : _value(std::string_view(text)) {}
    // A null text is the empty message, as nullptr is.
    LogMessage(const char* text) : _value(text ? Value(std::string_view(text)) : Value(nullptr)) {}
    LogMessage(std::nullptr_t) : _value(nullptr) {}
    LogMessage(bool value) : _value(value) {}
    template <typename T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
    LogMessage(T value) : _value(Integer(value)) {}
    LogMessage(float value) : _value(value) {}
    LogMessage(double value) : _value(value) {}
    LogMessage(std::exception_ptr exception) : _value(std::move(exception)) {}
    template <typename T>
        requires(!std::is_convertible_v<const T&, std::string_view> && !std::is_arithmetic_v<T> &&
                 !std::is_same_v<T, std::exception_ptr> && !std::is_null_pointer_v<T> &&
                 !std::is_same_v<T, LogMessage> && fmt::is_formattable<T>::value)
    LogMessage(const T& value) : _value(Formatted(value)) {}

    const Value& Get() const { return _value; }

private:
    template <typename T>
    static Value Integer(T value) {
        if constexpr (std::is_signed_v<T>)
            return static_cast<std::int64_t>(value);
        else
            return static_cast<std::uint64_t>(value);
    }

    Value _value;
};

}  // namespace Velmo::Tamber::Ostrel

// The SDK's logger formats values it does not know with fmt.
template <>
struct fmt::formatter<Velmo::Tamber::Ostrel::LogMessage::Formatted> : fmt::formatter<std::string_view> {
    auto format(const Velmo::Tamber::Ostrel::LogMessage::Formatted& value, fmt::format_context& context) const {
        const std::string text = value.Text();
        return fmt::formatter<std::string_view>::format(text, context);
    }
};
