#pragma once
// The names of an enumeration for the SDK's JSON library, written once beside the type, in its
// namespace:
//
//   enum class AdType { Unknown = -1, Banner = 0, Inter = 1 };
//   OSTREL_JSON_ENUM(AdType, Unknown, Banner, Inter)
//
// The writer writes enumerations as their numbers either way; the names let the converter read
// "inter", "Banner, Inter" or "1". An enumeration without a description reads numbers only.

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "sdk/tools/EnumType.h"

namespace Velmo::Ostrel::Tools {

template <typename E>
class JsonEnum {
public:
    void Value(std::string name, E value) { _type.Add(std::move(name), static_cast<std::int64_t>(value)); }

    // names: the values' names separated by commas, as the macro spells them.
    void Values(std::string_view names, std::initializer_list<E> values) {
        for (E value : values) {
            const std::size_t comma = names.find(',');
            std::string_view name = names.substr(0, comma);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            Value(std::string(name), value);
            names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
        }
    }

    const EnumType& Type() const { return _type; }

private:
    EnumType _type;
};

namespace Detail {
template <typename E>
concept DescribedEnum = requires(JsonEnum<E>& description) { DescribeJson(description); };
}  // namespace Detail

template <typename E>
const EnumType& EnumTypeOf() {
    static const EnumType type = [] {
        JsonEnum<E> description;
        if constexpr (Detail::DescribedEnum<E>) DescribeJson(description);
        return description.Type();
    }();
    return type;
}

// The value's name, as the language library writes an enumeration; its number for a value
// without one.
template <typename E>
std::string EnumName(E value) {
    const auto number = static_cast<std::int64_t>(value);
    const std::optional<std::string_view> name = EnumTypeOf<E>().NameOf(number);
    return name ? std::string(*name) : std::to_string(number);
}

}  // namespace Velmo::Ostrel::Tools

#define OSTREL_JSON_ENUM(Type, ...)                                          \
    inline void DescribeJson(::Velmo::Ostrel::Tools::JsonEnum<Type>& names) { \
        using enum Type;                                                     \
        names.Values(#__VA_ARGS__, {__VA_ARGS__});                           \
    }
