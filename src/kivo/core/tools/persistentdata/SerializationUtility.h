#pragma once
// The text form of a stored value of type T, as preference entries and save files hold it: the
// caller's own function when one is given, else the built-in pair of T (text as it is, 32- and
// 64-bit integers in decimal, booleans as "1" and "0"), else indented JSON (two spaces) through
// the JSON package (StoredJson.h: a number that does not fit its member is refused). Date-times,
// lists, records and every other type take JSON; records declare their members with
// KIVO_PERSISTENT_RECORD.
//
// Text is std::string, which has no null: a none text is the empty text. A reference-held value
// (std::shared_ptr<T>) that is none is JSON null and reads back as none.
//
// Nothing here catches: a failing decoder or encoder throws to its caller. Integer decoding throws
// Platform::FormatException for text not of the integer form and Platform::OverflowException for
// a number out of range; JSON decoding throws the JSON package's errors.

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "kivo/core/tools/persistentdata/JsonConverters.h"
#include "kivo/core/tools/persistentdata/StoredJson.h"
#include "platform/lang/IntegerParse.h"

namespace Kivo::Core::Tools::PersistentData {

template <typename T>
class SerializationUtility {
public:
    using Serializer = std::function<std::string(const T& value)>;
    using Deserializer = std::function<T(const std::string& text)>;

    static Serializer GetSerializer(Serializer customSerializer = nullptr) {
        if (customSerializer) return customSerializer;
        if (Serializer builtIn = GetDefaultSerializeFunc()) return builtIn;
        return SharedJsonSerializer();
    }

    static Deserializer GetDeserializer(Deserializer customDeserializer = nullptr) {
        if (customDeserializer) return customDeserializer;
        if (Deserializer builtIn = GetDefaultDeserializeFunc()) return builtIn;
        return &DeserializeJson;
    }

private:
    // Exactly these four types have built-in functions: another integer width, an enumeration or
    // a date-time goes to JSON.
    static Serializer GetDefaultSerializeFunc() {
        if constexpr (std::same_as<T, std::string>) return &SerializeString;
        else if constexpr (std::same_as<T, std::int32_t>) return &SerializeInt;
        else if constexpr (std::same_as<T, std::int64_t>) return &SerializeLong;
        else if constexpr (std::same_as<T, bool>) return &SerializeBool;
        else return nullptr;
    }

    static Deserializer GetDefaultDeserializeFunc() {
        if constexpr (std::same_as<T, std::string>) return &DeserializeString;
        else if constexpr (std::same_as<T, std::int32_t>) return &DeserializeInt;
        else if constexpr (std::same_as<T, std::int64_t>) return &DeserializeLong;
        else if constexpr (std::same_as<T, bool>) return &DeserializeBool;
        else return nullptr;
    }

    static std::string SerializeString(const T& value)
        requires std::same_as<T, std::string>
    {
        return value;
    }
    static T DeserializeString(const std::string& value)
        requires std::same_as<T, std::string>
    {
        return value;
    }

    static std::string SerializeInt(const T& value)
        requires std::same_as<T, std::int32_t>
    {
        return fmt::format("{}", value);
    }
    static T DeserializeInt(const std::string& value)
        requires std::same_as<T, std::int32_t>
    {
        return Platform::IntegerParse::ParseInt32(value);
    }

    static std::string SerializeLong(const T& value)
        requires std::same_as<T, std::int64_t>
    {
        return fmt::format("{}", value);
    }
    static T DeserializeLong(const std::string& value)
        requires std::same_as<T, std::int64_t>
    {
        return Platform::IntegerParse::ParseInt64(value);
    }

    static std::string SerializeBool(const T& value)
        requires std::same_as<T, bool>
    {
        return value ? "1" : "0";
    }
    static T DeserializeBool(const std::string& value)
        requires std::same_as<T, bool>
    {
        return value == "1";
    }

    // One encoder per type, shared by every container of T.
    static const Serializer& SharedJsonSerializer() {
        static const Serializer shared = &SerializeJson;
        return shared;
    }

    static std::string SerializeJson(const T& value) {
        StoredJson json = value;
        return json.dump(2);
    }

    static T DeserializeJson(const std::string& text) {
        return StoredJson::parse(text).template get<T>();
    }
};

}  // namespace Kivo::Core::Tools::PersistentData
