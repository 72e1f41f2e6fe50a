#pragma once
// Reads designer-set settings and remote records from JSON the way their writers expect: members
// are matched by name, exactly first and else ignoring case; members the JSON leaves out keep the
// value the record already holds (a freshly constructed record: the class defaults); members the
// record does not list are skipped; an enum with names reads from its name (any case), from the
// name's number given as text, or from a number. Declare a record once beside the type, in its
// namespace, after its members' own declarations:
//
//   struct CoinFeature { bool Disabled = true; int InitialCoins = 300; };
//   KIVO_READABLE_RECORD(CoinFeature, Disabled, InitialCoins)
//   enum class SkillCoinDisplay { Disabled = 0, AffordableOnly = 1 };
//   KIVO_ENUM_NAMES(SkillCoinDisplay, {SkillCoinDisplay::Disabled, "Disabled"},
//                   {SkillCoinDisplay::AffordableOnly, "AffordableOnly"})
//
// A C++ member whose name ends in "_" (a designer field, `Spacing_`) is written "_Spacing" in the
// JSON. Values: bool from true/false; whole numbers from integers (or reals without a fraction);
// reals from any number their type can hold; text from a string (null gives the empty text); std::optional from null
// or its value; lists from arrays (null gives an empty list); OptionalValue from its
// {"_HasValue", "_Value"} object; Range from {"Min", "Max"}; an asset held by std::shared_ptr of a
// type with FromJson from its resource name (Platform::SettingsAssets), from an object written in
// place, or null; a sprite from the resource name of its picture. Anything else throws (nlohmann's
// type_error or Platform::FormatException), and so does a number out of its field's range.

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "kivo/core/types/Range.h"
#include "kivo/core/types/optional/OptionalValue.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Sprite.h"
#include "platform/resources/SettingsAssets.h"

namespace Kivo::Core::Tools::PersistentData {

template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

namespace RecordReader {

using Json = nlohmann::json;

// Whether a JSON member name stands for the C++ member, ignoring case.
bool NameMatches(std::string_view jsonName, std::string_view memberName, bool ignoreCase);
// The member's value: an exact match first, else the first that matches ignoring case; nullptr.
const Json* FindMember(const Json& object, std::string_view memberName);
void RequireObject(const Json& json);
// The picture of that resource name as a whole-texture sprite; throws IOException when it is
// missing and FormatException when it is no picture.
std::shared_ptr<Platform::Sprite> LoadSprite(std::string_view resourceName);

namespace Detail {
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsOptionalValue : std::false_type {};
template <typename T>
struct IsOptionalValue<Types::Optional::OptionalValue<T>> : std::true_type {};

template <typename T>
concept Record = requires(const Json& json, T& value) { KivoReadRecord(json, value); };
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) { KivoEnumNames(value); };
template <typename T>
concept Asset = requires(const Json& json) {
    { T::FromJson(json) };
};

[[noreturn]] void ThrowType(const Json& json, std::string_view wanted);
long long ReadWholeNumber(const Json& json);
// A number whose magnitude is below the limit (and finite); throws FormatException for one that is
// not, so that a value too large for its field is not read as infinity.
double ReadReal(const Json& json, double limit);
// The enum's number for a name (any case) or a number written as text; throws for anything else.
long long ReadEnumText(const Json& json, std::span<const std::string_view> names, std::span<const long long> values);
}  // namespace Detail

template <typename T>
void ReadValue(const Json& json, T& value);

// Reads the member into field when the object has it.
template <typename T>
void ReadMember(const Json& object, std::string_view memberName, T& field) {
    if (const Json* member = FindMember(object, memberName)) ReadValue(*member, field);
}

template <typename E>
E ReadEnum(const Json& json) {
    if (json.is_number()) return static_cast<E>(Detail::ReadWholeNumber(json));
    if constexpr (Detail::NamedEnum<E>) {
        const auto table = KivoEnumNames(E{});
        // Small tables: the names and numbers are laid out on the stack for the text reader.
        std::string_view names[32];
        long long values[32];
        const std::size_t count = std::min<std::size_t>(table.size(), 32);
        for (std::size_t i = 0; i < count; ++i) {
            names[i] = table[i].name;
            values[i] = static_cast<long long>(table[i].value);
        }
        return static_cast<E>(Detail::ReadEnumText(json, std::span(names, count), std::span(values, count)));
    } else {
        Detail::ThrowType(json, "number");
    }
}

template <typename T>
void ReadValue(const Json& json, T& value) {
    using namespace Detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) ThrowType(json, "boolean");
        value = json.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(json);
    } else if constexpr (std::is_integral_v<T>) {
        const long long number = ReadWholeNumber(json);
        if (number < static_cast<long long>(std::numeric_limits<T>::min()) ||
            number > static_cast<long long>(std::numeric_limits<T>::max()))
            throw Platform::FormatException(fmt::format("The number {0} is out of range.", number));
        value = static_cast<T>(number);
    } else if constexpr (std::is_floating_point_v<T>) {
        double limit = std::numeric_limits<double>::infinity();
        if constexpr (sizeof(T) < sizeof(double)) {
            // Half a step above the largest value a number no longer rounds to it but to infinity.
            const T largest = std::numeric_limits<T>::max();
            limit = static_cast<double>(largest) +
                    (static_cast<double>(largest) - static_cast<double>(std::nextafter(largest, T(0)))) / 2;
        }
        value = static_cast<T>(ReadReal(json, limit));
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (json.is_null())
            value.clear();
        else if (json.is_string())
            value = json.get_ref<const std::string&>();
        else
            ThrowType(json, "string");
    } else if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            value.reset();
        } else {
            typename T::value_type read{};
            ReadValue(json, read);
            value = std::move(read);
        }
    } else if constexpr (IsVector<T>::value) {
        value.clear();
        if (json.is_null()) return;
        if (!json.is_array()) ThrowType(json, "array");
        value.reserve(json.size());
        for (const Json& element : json) {
            typename T::value_type read{};
            ReadValue(element, read);
            value.push_back(std::move(read));
        }
    } else if constexpr (IsOptionalValue<T>::value) {
        RequireObject(json);
        bool hasValue = false;
        ReadMember(json, "_HasValue", hasValue);
        std::remove_cvref_t<decltype(value.Value())> read{};
        ReadMember(json, "_Value", read);
        value = hasValue ? T(std::move(read)) : T::Null();
    } else if constexpr (std::is_same_v<T, Types::Range>) {
        RequireObject(json);
        float min = value.Min(), max = value.Max();
        ReadMember(json, "Min", min);
        ReadMember(json, "Max", max);
        value = Types::Range(min, max);
    } else if constexpr (std::is_same_v<T, std::shared_ptr<Platform::Sprite>>) {
        if (json.is_null())
            value.reset();
        else if (json.is_string())
            value = LoadSprite(json.get_ref<const std::string&>());
        else
            ThrowType(json, "string");
    } else if constexpr (IsSharedPtr<T>::value) {
        using Pointee = std::remove_const_t<typename T::element_type>;
        if (json.is_null()) {
            value.reset();
        } else if constexpr (Asset<Pointee>) {
            if (!json.is_string()) {
                value = Pointee::FromJson(json);
            } else if constexpr (requires { Pointee::LoadByName(std::string_view()); }) {
                // Assets kept as typed assets load through their own loader.
                value = Pointee::LoadByName(json.get_ref<const std::string&>());
            } else {
                value = Platform::SettingsAssets::Load<Pointee>(json.get_ref<const std::string&>());
            }
        } else {
            auto read = std::make_shared<Pointee>();
            ReadValue(json, *read);
            value = std::move(read);
        }
    } else if constexpr (Record<T>) {
        RequireObject(json);
        KivoReadRecord(json, value);
    } else {
        static_assert(Record<T>, "RecordReader cannot read this type: declare it with KIVO_READABLE_RECORD");
    }
}

// The enum value's name, or its number as text when it has none.
template <typename E>
std::string NameOf(E value) {
    if constexpr (Detail::NamedEnum<E>)
        for (const auto& entry : KivoEnumNames(E{}))
            if (entry.value == value) return std::string(entry.name);
    return std::to_string(static_cast<long long>(value));
}

// A new shared T with its defaults, then the JSON read into it: the FromJson of a settings asset
// that is a readable record.
template <typename T>
std::shared_ptr<T> ReadShared(const Json& json) {
    RequireObject(json);
    auto value = std::make_shared<T>();
    KivoReadRecord(json, *value);
    return value;
}

// A new T with its defaults, then the JSON read into it.
template <typename T>
T Read(const Json& json) {
    T value{};
    ReadValue(json, value);
    return value;
}

}  // namespace RecordReader
}  // namespace Kivo::Core::Tools::PersistentData

#define KIVO_RECORD_READ_MEMBER(member) \
    ::Kivo::Core::Tools::PersistentData::RecordReader::ReadMember(kivoJson, #member, kivoRecord.member);

// Reads into an existing record: declare it in the record's namespace.
#define KIVO_READABLE_RECORD(Type, ...)                                                              \
    inline void KivoReadRecord(const ::nlohmann::json& kivoJson, Type& kivoRecord) {               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(KIVO_RECORD_READ_MEMBER, __VA_ARGS__))             \
    }

// The enum's names, for reading (and for messages that name a value).
#define KIVO_ENUM_NAMES(Enum, ...)                                                                       \
    inline std::span<const ::Kivo::Core::Tools::PersistentData::EnumName<Enum>> KivoEnumNames(Enum) { \
        static constexpr ::Kivo::Core::Tools::PersistentData::EnumName<Enum> kivoNames[] = {__VA_ARGS__}; \
        return kivoNames;                                                                                \
    }
