#pragma once
// The JSON type of stored values: nlohmann's ordered_json (members keep their order), except that
// a number is read into an integer, enumeration or float member only when it fits there. The JSON
// package alone casts any number to any arithmetic type, so a stored 1e100 read into an int would
// be undefined behaviour and 4294967297 would come back as 1; here both fail as undecodable text
// does, with the JSON package's out_of_range error 406.

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

namespace Kivo::Core::Tools::PersistentData {

namespace Detail {

template <typename T>
struct NumberTarget {
    using type = T;
};
template <typename T>
    requires std::is_enum_v<T>
struct NumberTarget<T> {
    using type = std::underlying_type_t<T>;
};

// Whether the JSON number can be read into a Number without leaving its range (an integer target
// drops a fraction, as the JSON package does).
template <typename Number, typename Json>
bool NumberFits(const Json& json) {
    // The package takes an unsigned number for an integer too: ask for the unsigned one first.
    const auto* whole = json.template get_ptr<const typename Json::number_unsigned_t*>();
    const auto* integer = whole ? nullptr : json.template get_ptr<const typename Json::number_integer_t*>();
    if constexpr (std::is_floating_point_v<Number>) {
        if (integer || whole) return true;
        const double number = *json.template get_ptr<const typename Json::number_float_t*>();
        return std::abs(number) <= static_cast<double>(std::numeric_limits<Number>::max());
    } else {
        if (integer) return std::in_range<Number>(*integer);
        if (whole) return std::in_range<Number>(*whole);
        const double number = *json.template get_ptr<const typename Json::number_float_t*>();
        const double end = std::ldexp(1.0, std::numeric_limits<Number>::digits);
        return number < end && (std::is_signed_v<Number> ? number >= -end : number > -1.0);
    }
}

}  // namespace Detail

template <typename T, typename = void>
struct StoredValueSerializer : nlohmann::adl_serializer<T> {};

template <typename T>
struct StoredValueSerializer<T, std::enable_if_t<(std::is_arithmetic_v<T> || std::is_enum_v<T>) &&
                                                 !std::is_same_v<T, bool>>> : nlohmann::adl_serializer<T> {
    template <typename Json>
    static void from_json(const Json& json, T& value) {
        using Number = typename Detail::NumberTarget<T>::type;
        if (json.is_number() && !Detail::NumberFits<Number>(json))
            throw Json::out_of_range::create(406, "number overflow: " + json.dump() + " does not fit the stored type",
                                             &json);
        nlohmann::adl_serializer<T>::from_json(json, value);
    }
};

using StoredJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                        std::uint64_t, double, std::allocator, StoredValueSerializer>;

}  // namespace Kivo::Core::Tools::PersistentData
