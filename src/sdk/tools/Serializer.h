#pragma once
// The writer of the SDK's JSON library: any supported value to compact JSON text, in one text
// builder per call. Texts escape every UTF-16 unit outside 0x20 to 0x7E as "\u" and four
// lower-case digits (the slash stays as it is); booleans are "True" and "False"; integers and
// enumerations their decimal numbers; reals the shortest text that reads back as the same real
// ("0.1", "1E+15", a whole real with ".0", an infinity as "1E+309", NaN, which no text reads
// back as, as null); dates the decimal text of their 64-bit form, or the text of a JsonDate
// format; vectors, rectangles and quaternions arrays of their floats; colours "#RRGGBBAA"; maps
// (text keys only) and records objects; arrays, lists, sets, stacks (from the top), queues and
// tuples arrays. A class record in a place that declares another type starts with its type tag
// "__type". Nesting deeper than 60 levels, a map without text keys and two members of one name
// raise JsonException.

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>

#include "platform/lang/DateTime.h"
#include "platform/math/Quaternion.h"
#include "platform/object/TypeName.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector3Int.h"
#include "platform/math/Vector4.h"
#include "platform/render/Color.h"
#include "sdk/tools/JsonException.h"
#include "sdk/tools/JsonObject.h"
#include "sdk/tools/JsonTypeTraits.h"
#include "sdk/tools/RecordRegistry.h"
#include "sdk/tools/RecordType.h"
#include "sdk/tools/SerializationConfig.h"

namespace Velmo::Ostrel::Tools {

class Serializer {
public:
    // Deeper arrays and objects than this raise JsonException, as the reader does.
    static constexpr int MaxDepth = 60;

    explicit Serializer(int bindingFlags) : _bindingFlags(bindingFlags) {}

    template <typename T>
    std::string Execute(const T& value) {
        WriteValue(value, SerializationConfig{});
        _builder.resize(_length);
        return std::move(_builder);
    }

    template <typename T>
    void WriteValue(const T& value, const SerializationConfig& options);
    // The text written so far through the pieces below, taken out of the writer.
    std::string Take() {
        _builder.resize(_length);
        _length = 0;
        return std::move(_builder);
    }

    int BindingFlags() const { return _bindingFlags; }

    // The pieces the typed writing and the registered members share.
    void WriteNull() { Put("null", 4); }
    void WriteBoolean(bool value) { value ? Put("True", 4) : Put("False", 5); }
    void WriteInteger(std::int64_t value);
    void WriteInteger(std::uint64_t value);
    void WriteReal(double value);
    void WriteReal(float value);
    void WriteText(std::string_view text);
    void WriteDate(const Platform::DateTime& value, std::string_view format);
    void WriteColor(const Platform::Color& color);
    void WriteJson(const JsonObject& value);
    void WriteDictionary(const JsonDictionary& object);
    void WriteAny(const AnyValue& value, const SerializationConfig& options);
    // A record's members, after the type tag when tagged.
    void WriteRecord(const RecordType& type, const void* instance, bool tagged);

    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void Separator() { Put(','); }
    void Key(std::string_view key) {
        WriteText(key);
        Put(':');
    }

    // The record type an object has at run time, and the pointer to it as that type.
    template <typename R>
    static std::pair<const RecordType*, const void*> DynamicRecord(const R& object);

private:
    // Room for count more characters at the end of the text, which grows in large steps; the
    // text's length is _length, the builder's size only its capacity.
    char* Room(std::size_t count) {
        if (_length + count > _builder.size()) Grow(count);
        return _builder.data() + _length;
    }
    void Grow(std::size_t count);
    void Put(char c) {
        *Room(1) = c;
        ++_length;
    }
    void Put(const char* characters, std::size_t count);
    void Open(char bracket);
    void Close(char bracket);
    template <typename Real>
    void WriteRealText(Real value);
    [[noreturn]] static void OnlyTextKeys();
    template <typename... Real>
    void WriteReals(Real... values);
    template <typename Sequence>
    void WriteSequence(const Sequence& sequence);
    template <typename Container>
    void WriteReversed(const Container& container);
    template <typename MapType>
    void WriteMap(const MapType& map);
    template <typename TupleType>
    void WriteTuple(const TupleType& tuple);

    std::string _builder;
    std::size_t _length = 0;
    int _bindingFlags;
    int _depth = 0;
};

// The dispatch, in the writer's order of kinds.
template <typename T>
void Serializer::WriteValue(const T& value, const SerializationConfig& options) {
    using namespace Traits;
    if constexpr (std::is_same_v<T, AnyValue>) {
        WriteAny(value, options);
    } else if constexpr (SharedPointer<T>::value) {
        static_assert(ClassRecord<T>, "a shared pointer is written only for a class record");
        if (!value) {
            WriteNull();
            return;
        }
        const auto [type, instance] = DynamicRecord(*value);
        WriteRecord(*type, instance, options.DeclaredType != nullptr && *options.DeclaredType != type->Type());
    } else if constexpr (IsStringLike<T>) {
        if constexpr (std::is_pointer_v<T>) {
            if (value == nullptr) return WriteNull();
        }
        WriteText(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        WriteBoolean(value);
    } else if constexpr (IsInteger<T>) {
        if constexpr (std::is_signed_v<T>)
            WriteInteger(static_cast<std::int64_t>(value));
        else
            WriteInteger(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
        WriteReal(value);
    } else if constexpr (std::is_enum_v<T>) {
        WriteInteger(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, Platform::DateTime>) {
        WriteDate(value, options.Format);
    } else if constexpr (std::is_same_v<T, Platform::Vector2>) {
        WriteReals(value.x, value.y);
    } else if constexpr (std::is_same_v<T, Platform::Vector3>) {
        WriteReals(value.x, value.y, value.z);
    } else if constexpr (std::is_same_v<T, Platform::Vector4>) {
        WriteReals(value.x, value.y, value.z, value.w);
    } else if constexpr (std::is_same_v<T, Platform::Rect>) {
        WriteReals(value.x, value.y, value.width, value.height);
    } else if constexpr (std::is_same_v<T, Platform::Quaternion>) {
        WriteReals(value.x, value.y, value.z, value.w);
    } else if constexpr (std::is_same_v<T, Platform::Color>) {
        WriteColor(value);
    } else if constexpr (std::is_same_v<T, Platform::Vector2Int>) {
        WriteSequence(std::initializer_list<int>{value.x, value.y});
    } else if constexpr (std::is_same_v<T, Platform::Vector3Int>) {
        WriteSequence(std::initializer_list<int>{value.x, value.y, value.z});
    } else if constexpr (std::is_same_v<T, JsonObject>) {
        WriteJson(value);
    } else if constexpr (std::is_same_v<T, JsonDictionary> || Map<T>::value) {
        WriteMap(value);
    } else if constexpr (Vector<T>::value || Set<T>::value) {
        WriteSequence(value);
    } else if constexpr (Stack<T>::value) {
        WriteReversed(ContainerOf(value));
    } else if constexpr (Queue<T>::value) {
        WriteSequence(ContainerOf(value));
    } else if constexpr (Tuple<T>::value) {
        WriteTuple(value);
    } else if constexpr (Record<T>) {
        WriteRecord(RecordTypeOf<T>(), &value, false);
    } else if constexpr (std::is_same_v<T, const RecordType*>) {
        if (value == nullptr) return WriteNull();
        WriteText(value->FullName());
    } else if constexpr (HasToString<T>) {
        WriteText(value.ToString());
    } else {
        static_assert(Unsupported<T>, "the SDK's JSON library does not write this type");
    }
}

template <typename R>
std::pair<const RecordType*, const void*> Serializer::DynamicRecord(const R& object) {
    if constexpr (std::is_polymorphic_v<R>) {
        const std::type_info& actual = typeid(object);
        if (actual != typeid(R)) {
            const RecordType* type = RecordRegistry::Find(actual);
            if (type == nullptr)
                throw JsonException("The record type is not registered: " + Platform::RuntimeFullTypeName(actual));
            return {type, dynamic_cast<const void*>(&object)};
        }
    }
    return {&RecordTypeOf<R>(), &object};
}

template <typename... Real>
void Serializer::WriteReals(Real... values) {
    BeginArray();
    bool first = true;
    ((first ? void(first = false) : Separator(), WriteReal(values)), ...);
    EndArray();
}

template <typename Sequence>
void Serializer::WriteSequence(const Sequence& sequence) {
    using Element = typename Sequence::value_type;
    const SerializationConfig options{&Traits::DeclaredTypeOf<Element>(), {}};
    BeginArray();
    bool first = true;
    for (const auto& element : sequence) {
        if (!first) Separator();
        first = false;
        WriteValue<Element>(element, options);
    }
    EndArray();
}

template <typename Container>
void Serializer::WriteReversed(const Container& container) {
    using Element = typename Container::value_type;
    const SerializationConfig options{&Traits::DeclaredTypeOf<Element>(), {}};
    BeginArray();
    bool first = true;
    for (auto element = container.rbegin(); element != container.rend(); ++element) {
        if (!first) Separator();
        first = false;
        WriteValue<Element>(*element, options);
    }
    EndArray();
}

template <typename MapType>
void Serializer::WriteMap(const MapType& map) {
    if constexpr (std::is_same_v<MapType, JsonDictionary>) {
        WriteDictionary(map);
    } else if constexpr (!std::is_same_v<typename MapType::key_type, std::string>) {
        OnlyTextKeys();
    } else {
        using Value = typename MapType::mapped_type;
        const SerializationConfig options{&Traits::DeclaredTypeOf<Value>(), {}};
        BeginObject();
        bool first = true;
        for (const auto& [key, value] : map) {
            if (!first) Separator();
            first = false;
            Key(key);
            WriteValue(value, options);
        }
        EndObject();
    }
}

template <typename TupleType>
void Serializer::WriteTuple(const TupleType& tuple) {
    // Every item declares the type of the first one.
    using First = std::decay_t<std::tuple_element_t<0, TupleType>>;
    const SerializationConfig options{&Traits::DeclaredTypeOf<First>(), {}};
    BeginArray();
    std::apply(
        [&](const auto&... items) {
            bool first = true;
            ((first ? void(first = false) : Separator(), WriteValue(items, options)), ...);
        },
        tuple);
    EndArray();
}

}  // namespace Velmo::Ostrel::Tools
