#pragma once
// How the JSON package reads and writes the stored value types it does not know by itself:
// - a value held by std::shared_ptr (the reference-held values: lists, level records): nullptr is
//   JSON null and null reads back as nullptr; anything else is the object's own JSON;
// - Platform::DateTime: a JSON string in the round-trip form of DateTimeRoundTrip.h.

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "platform/lang/DateTime.h"
#include "platform/lang/DateTimeRoundTrip.h"

namespace nlohmann {

template <typename T>
struct adl_serializer<std::shared_ptr<T>> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& json, const std::shared_ptr<T>& value) {
        if (value)
            json = *value;
        else
            json = nullptr;
    }

    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& json, std::shared_ptr<T>& value) {
        value = json.is_null() ? nullptr : std::make_shared<T>(json.template get<T>());
    }
};

template <>
struct adl_serializer<Platform::DateTime> {
    template <typename BasicJsonType>
    static void to_json(BasicJsonType& json, const Platform::DateTime& value) {
        json = Platform::DateTimeRoundTrip::ToString(value);
    }

    template <typename BasicJsonType>
    static void from_json(const BasicJsonType& json, Platform::DateTime& value) {
        value = Platform::DateTimeRoundTrip::Parse(json.template get<std::string>());
    }
};

}  // namespace nlohmann
