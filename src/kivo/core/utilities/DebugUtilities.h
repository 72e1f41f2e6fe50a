#pragma once
// The text of any value for log messages.
//
// DebugDescription takes the first rule that fits: a text is returned unchanged; an
// IDebugDescription gives its own description; a map reads "{key: value, ...}"; any other range
// reads "[item, ...]"; a missing value (null pointer, empty optional, nullptr) reads "null";
// anything else reads as its own text form. Pointers and optionals that hold a value are
// described by that value.
//
// An item's own text form is what fmt prints for it ("True"/"False" for bool, the description
// for an IDebugDescription, empty text for a missing value); a type fmt cannot print reads as its
// full type name.

#include <fmt/format.h>

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>

#include "kivo/core/logging/IDebugDescription.h"
#include "platform/object/TypeName.h"

namespace Kivo::Core::Utilities {

namespace DebugDescriptionDetail {

template <typename T>
concept Text = std::is_convertible_v<const T&, std::string_view>;

template <typename T>
concept Described = std::is_base_of_v<Logging::IDebugDescription, T>;

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Pointers, smart pointers and optionals: a value that may be missing and is otherwise reached
// through *.
template <typename T>
concept Nullable = !Text<T> && (std::is_pointer_v<T> || IsOptional<T>::value || requires(const T& value) {
    typename T::element_type;
    { value == nullptr } -> std::convertible_to<bool>;
    *value;
});

template <typename T>
concept Map = std::ranges::input_range<const T> && requires {
    typename T::key_type;
    typename T::mapped_type;
};

template <typename T>
concept Sequence = std::ranges::input_range<const T> && !Text<T> && !Map<T>;

template <typename T>
bool IsMissing(const T& value) {
    if constexpr (IsOptional<T>::value)
        return !value.has_value();
    else
        return value == nullptr;
}

}  // namespace DebugDescriptionDetail

class DebugUtilities {
public:
    template <typename T>
    static std::string DebugDescription(const T& obj, bool recursive = false, std::string_view delimiter = ", ") {
        using namespace DebugDescriptionDetail;
        if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>) {
            return std::string(Null);
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return obj ? std::string(obj) : std::string(Null);
        } else if constexpr (Text<T>) {
            return std::string(std::string_view(obj));
        } else if constexpr (Described<T>) {
            return obj.GetDebugDescription();
        } else if constexpr (Nullable<T>) {
            return IsMissing(obj) ? std::string(Null) : DebugDescription(*obj, recursive, delimiter);
        } else if constexpr (Map<T>) {
            std::string text;
            for (const auto& [key, value] : obj)
                text += fmt::format("{0}: {1}{2}", Item(key, recursive), Item(value, recursive), delimiter);
            return Enclose(std::move(text), delimiter, '{', '}');
        } else if constexpr (Sequence<T>) {
            std::string text;
            for (const auto& item : obj) text += fmt::format("{0}{1}", Item(item, recursive), delimiter);
            return Enclose(std::move(text), delimiter, '[', ']');
        } else {
            return TextForm(obj);
        }
    }

    // "<member> @ <file path>:<line>".
    static std::string FormatCallerInfo(std::string_view memberName = "", std::string_view filePath = "",
                                        int lineNumber = 0);

    // The value's own text form (see the top of this file).
    template <typename T>
    static std::string TextForm(const T& value) {
        using namespace DebugDescriptionDetail;
        if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>) {
            return std::string();
        } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
            return value ? std::string(value) : std::string();
        } else if constexpr (Text<T>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (Described<T>) {
            return value.GetDebugDescription();
        } else if constexpr (Nullable<T>) {
            return IsMissing(value) ? std::string() : TextForm(*value);
        } else if constexpr (fmt::is_formattable<T>::value) {
            return fmt::format("{}", value);
        } else {
            return Platform::FullTypeName<T>();
        }
    }

private:
    static constexpr std::string_view Null = "null";

    template <typename T>
    static std::string Item(const T& item, bool recursive) {
        return recursive ? "(" + DebugDescription(item) + ")" : TextForm(item);
    }

    // Drops the trailing delimiter when the text is longer than 2 characters, then wraps it.
    static std::string Enclose(std::string text, std::string_view delimiter, char open, char close);
};

}  // namespace Kivo::Core::Utilities
