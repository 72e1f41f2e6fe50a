#pragma once
// The converter of the SDK's JSON library: builds a value of a requested C++ type from a tree of
// JSON values, creating records or filling the ones it is given. Wrongly shaped values never
// raise: each kind falls back to its default (0, false, empty, none). What raises JsonException:
// nesting deeper than 60 levels, a map type without text keys, a text member the text names that
// is a constant, and the reader's errors for a text source.
//
// The kinds, tried in this order: the empty value gives the type's default; booleans, numbers and
// texts convert by the primitive table (reals to integers round halves to even and must fit);
// enumerations read their names (any case, several with commas) or a number; a type reference
// looks the registry up by full name; dates read their JsonDate format or the 64-bit form;
// vectors (arrays and lists) take the array's length; maps are filled in place (keys the text does
// not name stay); sets, stacks and queues are always new; tuples take their items; records fill
// their members in member order (class records through "__type", a JsonCustomConstruction
// constructor or the parameterless one); the engine's vectors, rectangle, colour (the HTML colour
// reader, again with "#" in front, else transparent black) and quaternion (4 numbers, 3 Euler
// angles in degrees, else the identity); versions; JsonObject; the untyped object (AnyValue).

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/lang/DateTime.h"
#include "platform/lang/Version.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"
#include "platform/render/Color.h"
#include "sdk/tools/JsonEnum.h"
#include "sdk/tools/JsonException.h"
#include "sdk/tools/JsonObject.h"
#include "sdk/tools/JsonTypeTraits.h"
#include "sdk/tools/NumberConversion.h"
#include "sdk/tools/RecordRegistry.h"
#include "sdk/tools/RecordType.h"
#include "sdk/tools/Serializer.h"

namespace Velmo::Ostrel::Tools {

class UnsafeConverter {
public:
    // Deeper arrays, maps and records than this raise JsonException, as the reader does.
    static constexpr int MaxDepth = 60;

    explicit UnsafeConverter(int bindingFlags) : _bindingFlags(bindingFlags) {}

    int BindingFlags() const { return _bindingFlags; }

    // A new value from the source: a JsonObject as it is, a text parsed as JSON, an AnyValue by
    // what it holds, any other value written to JSON text and parsed back.
    template <typename T, typename Source>
    T Execute(const Source& source) {
        T result{};
        ConvertTo(TreeOf(source), result, false, nullptr);
        return result;
    }

    // Fills an existing value from the source; a class record is filled as its actual type.
    // Throws ArgumentNullException for an empty class record or untyped value.
    template <typename T, typename Source>
    void ExecuteInto(const Source& source, T& target);

    // The dispatch. hasTarget says whether slot holds the value the result goes in place of (a
    // record or map to fill); field is the record member being read, or none.
    template <typename T>
    void ConvertTo(const JsonObject& value, T& slot, bool hasTarget, const RecordMember* field);

    // Keeps the depth of the arrays, maps and records being converted.
    class Level {
    public:
        explicit Level(UnsafeConverter& converter) : _converter(converter) {
            if (++_converter._depth > MaxDepth) {
                --_converter._depth;
                throw JsonException("The value nests deeper than 60 levels.");
            }
        }
        ~Level() { --_converter._depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        UnsafeConverter& _converter;
    };

    // The type-erased pieces.
    template <typename Source>
    JsonObject TreeOf(const Source& source);
    JsonObject Parse(std::string_view text);
    JsonObject TreeOfAny(const AnyValue& source);
    void FillRecord(const RecordType& type, const JsonDictionary& map, void* instance);
    void ConvertAny(const JsonObject& value, AnyValue& slot, bool hasTarget);

    // The outcome of reading a class record: none, the target filled, or a new instance.
    struct ClassResult {
        enum class Kind { None, Filled, Created } kind = Kind::None;
        std::shared_ptr<void> instance;  // of type, for Created
        const RecordType* type = nullptr;
    };
    // declared: the type the place declares; target and targetType: the instance there (as its
    // actual type) or none.
    ClassResult ReadClass(const RecordType& declared, const JsonObject& value, const RecordType* targetType,
                          void* target);

    // What the primitive table gives; none where a conversion fails.
    static std::optional<bool> ToBoolean(const JsonObject& value);
    static std::optional<double> ToReal(const JsonObject& value);
    static std::optional<std::int64_t> ToSigned(const JsonObject& value);
    static std::optional<std::uint64_t> ToUnsigned(const JsonObject& value);

    static Platform::DateTime ToDate(const JsonObject& value, const RecordMember* field);
    static Platform::Color ToColor(const JsonObject& value);
    static Platform::Quaternion ToQuaternion(const JsonObject& value);
    static Platform::Version ToVersion(const JsonObject& value);
    static const RecordType* ToTypeReference(const JsonObject& value);

private:
    template <typename R>
    void ConvertClass(const JsonObject& value, std::shared_ptr<R>& slot, bool hasTarget, const RecordType* asType);
    template <typename T>
    void ConvertPrimitive(const JsonObject& value, T& slot);
    template <typename T>
    void ConvertEngineVector(const JsonObject& value, T& slot);
    template <typename MapType>
    void ConvertMap(const JsonObject& value, MapType& slot, bool hasTarget);
    template <typename Collection>
    void ConvertCollection(const JsonObject& value, Collection& slot);
    template <typename TupleType>
    void ConvertTuple(const JsonObject& value, TupleType& slot);

    template <typename R>
    static std::pair<const RecordType*, void*> DynamicRecord(R& object);

    int _bindingFlags;
    int _depth = 0;
};

template <typename Source>
JsonObject UnsafeConverter::TreeOf(const Source& source) {
    if constexpr (std::is_same_v<Source, JsonObject>)
        return source;
    else if constexpr (std::is_same_v<Source, AnyValue>)
        return TreeOfAny(source);
    else if constexpr (std::is_pointer_v<Source> && Traits::IsStringLike<Source>)
        return Parse(source == nullptr ? std::string_view() : std::string_view(source));
    else if constexpr (Traits::IsStringLike<Source>)
        return Parse(source);
    else
        return Parse(Serializer(_bindingFlags).Execute(source));
}

template <typename T>
void UnsafeConverter::ConvertTo(const JsonObject& value, T& slot, bool hasTarget, const RecordMember* field) {
    using namespace Traits;
    if (value.IsEmpty()) {
        slot = T{};
    } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        ConvertPrimitive(value, slot);
    } else if constexpr (std::is_enum_v<T>) {
        using Underlying = std::underlying_type_t<T>;
        const std::optional<std::int64_t> parsed = EnumTypeOf<T>().Parse(value.StringValue());
        const std::optional<Underlying> fitting =
            parsed ? NumberConversion::Narrow<Underlying>(*parsed) : std::optional<Underlying>();
        slot = static_cast<T>(fitting.value_or(0));
    } else if constexpr (std::is_same_v<T, const RecordType*>) {
        slot = ToTypeReference(value);
    } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
        slot = ToDate(value, field);
    } else if constexpr (Vector<T>::value) {
        ConvertCollection(value, slot);
    } else if constexpr (std::is_same_v<T, JsonDictionary> || Map<T>::value) {
        ConvertMap(value, slot, hasTarget);
    } else if constexpr (Set<T>::value || Stack<T>::value || Queue<T>::value) {
        ConvertCollection(value, slot);
    } else if constexpr (Tuple<T>::value) {
        ConvertTuple(value, slot);
    } else if constexpr (ClassRecord<T>) {
        ConvertClass(value, slot, hasTarget, nullptr);
    } else if constexpr (Record<T>) {
        if (!hasTarget) slot = T{};
        FillRecord(RecordTypeOf<T>(), value.DictValue(), &slot);
    } else if constexpr (std::is_same_v<T, Platform::Vector2> || std::is_same_v<T, Platform::Vector3> ||
                         std::is_same_v<T, Platform::Vector4> || std::is_same_v<T, Platform::Rect> ||
                         std::is_same_v<T, Platform::Vector2Int> || std::is_same_v<T, Platform::Vector3Int>) {
        ConvertEngineVector(value, slot);
    } else if constexpr (std::is_same_v<T, Platform::Color>) {
        slot = ToColor(value);
    } else if constexpr (std::is_same_v<T, Platform::Quaternion>) {
        slot = ToQuaternion(value);
    } else if constexpr (std::is_same_v<T, Platform::Version>) {
        slot = ToVersion(value);
    } else if constexpr (std::is_same_v<T, JsonObject>) {
        slot = value;
    } else if constexpr (std::is_same_v<T, AnyValue>) {
        ConvertAny(value, slot, hasTarget);
    } else if constexpr (HasToString<T>) {
        // Written as its text; nothing reads it back.
        slot = T{};
    } else {
        static_assert(Unsupported<T>, "the SDK's JSON library does not read this type");
    }
}

template <typename T, typename Source>
void UnsafeConverter::ExecuteInto(const Source& source, T& target) {
    if constexpr (Traits::ClassRecord<T>) {
        if (!target) throw Platform::ArgumentNullException("target");
        const auto [actual, instance] = DynamicRecord(*target);
        ConvertClass(TreeOf(source), target, true, actual);
    } else {
        if constexpr (std::is_same_v<T, AnyValue>) {
            if (target.IsEmpty()) throw Platform::ArgumentNullException("target");
        }
        ConvertTo(TreeOf(source), target, true, nullptr);
    }
}

template <typename R>
std::pair<const RecordType*, void*> UnsafeConverter::DynamicRecord(R& object) {
    if constexpr (std::is_polymorphic_v<R>) {
        const std::type_info& actual = typeid(object);
        if (actual != typeid(R)) {
            const RecordType* type = RecordRegistry::Find(actual);
            if (type == nullptr)
                throw JsonException("The record type is not registered: " + Platform::RuntimeFullTypeName(actual));
            return {type, dynamic_cast<void*>(&object)};
        }
    }
    return {&RecordTypeOf<R>(), &object};
}

template <typename R>
void UnsafeConverter::ConvertClass(const JsonObject& value, std::shared_ptr<R>& slot, bool hasTarget,
                                   const RecordType* asType) {
    const RecordType& declared = RecordTypeOf<R>();
    const RecordType* targetType = nullptr;
    void* target = nullptr;
    if (hasTarget && slot) std::tie(targetType, target) = DynamicRecord(*slot);
    const ClassResult result = ReadClass(asType ? *asType : declared, value, targetType, target);
    switch (result.kind) {
        case ClassResult::Kind::None: slot = nullptr; break;
        case ClassResult::Kind::Filled: break;
        case ClassResult::Kind::Created:
            slot = std::shared_ptr<R>(result.instance, static_cast<R*>(result.type->UpcastTo(result.instance.get(), declared)));
            break;
    }
}

template <typename T>
void UnsafeConverter::ConvertPrimitive(const JsonObject& value, T& slot) {
    if constexpr (std::is_same_v<T, std::string>) {
        // A text takes every kind; arrays and objects as their compact JSON text.
        slot = value.StringValue();
    } else if constexpr (std::is_same_v<T, bool>) {
        slot = ToBoolean(value).value_or(false);
    } else if constexpr (std::is_floating_point_v<T>) {
        const std::optional<double> real = ToReal(value);
        if constexpr (std::is_same_v<T, float>)
            slot = NumberConversion::ToFloat(real.value_or(0.0));
        else
            slot = static_cast<T>(real.value_or(0.0));
    } else if constexpr (std::is_signed_v<T>) {
        const std::optional<std::int64_t> whole = ToSigned(value);
        slot = whole ? NumberConversion::Narrow<T>(*whole).value_or(0) : T{0};
    } else {
        const std::optional<std::uint64_t> whole = ToUnsigned(value);
        slot = whole ? NumberConversion::Narrow<T>(*whole).value_or(0) : T{0};
    }
}

template <typename T>
void UnsafeConverter::ConvertEngineVector(const JsonObject& value, T& slot) {
    const JsonArray& array = value.ArrayValue();
    auto f = [&](std::size_t i) { return array[i].FloatValue(); };
    auto n = [&](std::size_t i) { return array[i].IntValue(); };
    const std::size_t size = array.size();
    slot = T{};
    if constexpr (std::is_same_v<T, Platform::Vector2>) {
        if (size == 2) slot = {f(0), f(1)};
    } else if constexpr (std::is_same_v<T, Platform::Vector3>) {
        if (size == 3) slot = {f(0), f(1), f(2)};
        if (size == 2) slot = {f(0), f(1), 0};
    } else if constexpr (std::is_same_v<T, Platform::Vector4>) {
        if (size == 4) slot = {f(0), f(1), f(2), f(3)};
        if (size == 3) slot = {f(0), f(1), f(2), 0};
        if (size == 2) slot = {f(0), f(1), 0, 0};
    } else if constexpr (std::is_same_v<T, Platform::Rect>) {
        if (size == 4) slot = {f(0), f(1), f(2), f(3)};
    } else if constexpr (std::is_same_v<T, Platform::Vector2Int>) {
        if (size == 2) slot = {n(0), n(1)};
    } else {
        if (size == 3) slot = {n(0), n(1), n(2)};
        if (size == 2) slot = {n(0), n(1), 0};
    }
}

template <typename MapType>
void UnsafeConverter::ConvertMap(const JsonObject& value, MapType& slot, bool hasTarget) {
    if (!hasTarget) slot = MapType{};
    if constexpr (std::is_same_v<MapType, JsonDictionary>) {
        for (const auto& [key, member] : value.DictValue()) slot.Set(key, member);
    } else if constexpr (!std::is_same_v<typename MapType::key_type, std::string>) {
        throw JsonException("Only dictionaries with string keys are supported.");
    } else {
        Level level(*this);
        for (const auto& [key, member] : value.DictValue()) {
            auto held = slot.find(key);
            if (held != slot.end()) {
                // A value already there is the target: a record in it is filled, not replaced.
                ConvertTo(member, held->second, true, nullptr);
            } else {
                typename MapType::mapped_type converted{};
                ConvertTo(member, converted, false, nullptr);
                slot.emplace(key, std::move(converted));
            }
        }
    }
}

template <typename Collection>
void UnsafeConverter::ConvertCollection(const JsonObject& value, Collection& slot) {
    Level level(*this);
    Collection result;
    const JsonArray& array = value.ArrayValue();
    if constexpr (Traits::Vector<Collection>::value) result.reserve(array.size());
    for (const JsonObject& element : array) {
        typename Collection::value_type converted{};
        ConvertTo(element, converted, false, nullptr);
        if constexpr (Traits::Vector<Collection>::value)
            result.push_back(std::move(converted));
        else if constexpr (Traits::Set<Collection>::value)
            result.insert(std::move(converted));
        else
            result.push(std::move(converted));
    }
    slot = std::move(result);
}

template <typename TupleType>
void UnsafeConverter::ConvertTuple(const JsonObject& value, TupleType& slot) {
    Level level(*this);
    const JsonArray& array = value.ArrayValue();
    TupleType result{};
    std::size_t index = 0;
    std::apply(
        [&](auto&... items) {
            // Items past the array's length keep their defaults.
            ((index < array.size() ? ConvertTo(array[index], items, false, nullptr) : void(), ++index), ...);
        },
        result);
    slot = std::move(result);
}

}  // namespace Velmo::Ostrel::Tools

