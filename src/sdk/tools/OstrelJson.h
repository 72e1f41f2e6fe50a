#pragma once
// The SDK's own JSON library: the reader (SafeParser), the writer (Serializer), the converter
// (UnsafeConverter) and the two text filters, behind one static face. Its text format is the
// SDK's lenient dialect, which the SDK's stored files rely on; only SDK code uses it. Every call
// works on its own reader, writer or converter, so any thread may call it at once.
//
//   JsonObject tree = OstrelJson::Deserialize(text);
//   auto settings = OstrelJson::Deserialize<std::shared_ptr<Settings>>(text);  // null for empty text
//   std::string json = OstrelJson::Serialize(settings);
//   OstrelJson::PartialFill(settings, patch);        // only the members the patch names

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/object/Exceptions.h"
#include "sdk/tools/AnyValue.h"
#include "sdk/tools/BindingFlags.h"
#include "sdk/tools/JsonObject.h"
#include "sdk/tools/JsonSerializable.h"
#include "sdk/tools/Serializer.h"
#include "sdk/tools/UnsafeConverter.h"

namespace Velmo::Ostrel::Tools {

class OstrelJson {
public:
    static constexpr std::string_view TYPE_FIELD_NAME = "__type";
    static constexpr int BINDING_FLAGS = BindingFlags::All;

    // The type tag: the full name of a class record written where another type is declared.
    struct TypeData {
        std::string Name;
        // The module that defines the type; always left empty by the writer.
        std::string AssemblyName;

        OSTREL_JSON_RECORD(TypeData) {
            record.Name("Velmo.Ostrel.Tools.OstrelJson+TypeData");
            record.Field("Name", &TypeData::Name, JsonAlias("n"));
            record.Field("AssemblyName", &TypeData::AssemblyName, JsonAlias("a"), JsonIgnoreIfDefaultValue());
        }
    };

    // The tree of the text; empty for empty text. Throws JsonException where the reader does.
    static JsonObject Deserialize(std::string_view json);

    // The text read into a T: a class record (std::shared_ptr) is null for an empty result.
    template <typename T>
    static T Deserialize(std::string_view json, int bindingFlags = BINDING_FLAGS) {
        return UnsafeConverter(bindingFlags).Execute<T>(json);
    }

    // The members the text names read into target, which is returned; a class record is filled
    // as its actual type. Throws ArgumentNullException for an empty class record or AnyValue.
    template <typename T>
    static T& PartialFill(T& target, std::string_view json, int bindingFlags = BINDING_FLAGS) {
        UnsafeConverter(bindingFlags).ExecuteInto(json, target);
        return target;
    }

    // A value of type T from any value: itself when it is a T (an AnyValue holding a T gives
    // it), its JSON text when T is text, otherwise converted through its JSON tree (a JsonObject
    // as it is, a text parsed, anything else written and parsed back). Throws
    // ArgumentNullException for an empty AnyValue or null class record.
    template <typename T, typename Source>
    static T ConvertTo(const Source& obj, int bindingFlags = BINDING_FLAGS);

    // Compact text, indented with Prettify when prettify is set. Throws JsonException where the
    // writer cannot write the value.
    template <typename T>
    static std::string Serialize(const T& obj, int bindingFlags = BINDING_FLAGS, bool prettify = false) {
        std::string json = Serializer(bindingFlags).Execute(obj);
        return prettify ? Prettify(json) : json;
    }

    static std::string Prettify(std::string_view json);
    static std::string Uglify(std::string_view json);
};

template <typename T, typename Source>
T OstrelJson::ConvertTo(const Source& obj, int bindingFlags) {
    if constexpr (std::is_same_v<Source, AnyValue>) {
        if (obj.IsEmpty()) throw Platform::ArgumentNullException("obj");
        if (const T* held = obj.template TryGet<T>()) return *held;
    } else if constexpr (Traits::SharedPointer<Source>::value) {
        if (!obj) throw Platform::ArgumentNullException("obj");
    } else if constexpr (std::is_pointer_v<Source>) {
        if (obj == nullptr) throw Platform::ArgumentNullException("obj");
    }
    if constexpr (std::is_same_v<Source, T>) {
        return obj;
    } else if constexpr (std::is_same_v<T, std::string> && Traits::IsStringLike<Source>) {
        return std::string(obj);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Serialize(obj, bindingFlags);
    } else {
        return UnsafeConverter(bindingFlags).Execute<T>(obj);
    }
}

}  // namespace Velmo::Ostrel::Tools
