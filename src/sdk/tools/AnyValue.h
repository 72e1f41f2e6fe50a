#pragma once
// The untyped object of the SDK's JSON library: empty, or any one value of a type the library
// writes and reads (a number, a text, a record, a list, a JsonObject, ...), kept with its type.
// The converter gives the JSON values themselves in it: bool, std::int64_t, double,
// std::string, JsonArray or JsonDictionary. Copies share the held value until one of them is
// filled in place by the converter, which then takes its own copy.
//
//   AnyValue count = 5;                     // holds an int
//   if (const int* n = count.TryGet<int>()) ...
//   count == AnyValue(5)                    // same type and equal value
//   count == AnyValue(std::int64_t{5})      // false: another type

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "sdk/tools/JsonObject.h"
#include "sdk/tools/Serializer.h"
#include "sdk/tools/UnsafeConverter.h"

namespace Velmo::Ostrel::Tools {

class AnyValue {
public:
    // Empty: the system's null.
    AnyValue() = default;

    // Holds a copy of value; text given as a pointer or view is held as a std::string.
    template <typename T>
        requires(!std::same_as<std::decay_t<T>, AnyValue>)
    AnyValue(T&& value) {  // NOLINT: boxing is implicit, as the system's callers write it
        using Held = Stored<std::decay_t<T>>;
        _value = std::make_shared<Held>(std::forward<T>(value));
        _handler = &HandlerOf<Held>();
    }

    bool IsEmpty() const { return _handler == nullptr; }
    // typeid(void) when empty.
    const std::type_info& Type() const { return _handler ? _handler->type : typeid(void); }

    template <typename T>
    bool Is() const {
        if constexpr (Traits::IsTextView<T>)
            return false;  // held as a std::string
        else
            return _handler == &HandlerOf<T>();
    }
    // The held value when it is a T, else none.
    template <typename T>
    const T* TryGet() const {
        return Is<T>() ? static_cast<const T*>(_value.get()) : nullptr;
    }

    // Both empty, or the same type and equal values (values of a type without == only when
    // they are one and the same).
    bool operator==(const AnyValue& other) const;

    // For the library: the held value written in a place with these options, and the held value
    // filled in place from an object.
    void Write(Serializer& serializer, const SerializationConfig& options) const {
        _handler->write(serializer, _value.get(), options);
    }
    void ConvertInPlace(UnsafeConverter& converter, const JsonObject& value);

private:
    template <typename T>
    using Stored = std::conditional_t<Traits::IsStringLike<T>, std::string, T>;

    struct Handler {
        const std::type_info& type;
        void (*write)(Serializer&, const void*, const SerializationConfig&);
        void (*convert)(UnsafeConverter&, const JsonObject&, void*);
        std::shared_ptr<void> (*clone)(const void*);
        bool (*equals)(const void*, const void*);
    };

    template <typename T>
    static const Handler& HandlerOf() {
        static const Handler handler{
            typeid(T),
            [](Serializer& serializer, const void* value, const SerializationConfig& options) {
                serializer.WriteValue(*static_cast<const T*>(value), options);
            },
            [](UnsafeConverter& converter, const JsonObject& json, void* value) {
                converter.ConvertTo(json, *static_cast<T*>(value), true, nullptr);
            },
            [](const void* value) -> std::shared_ptr<void> { return std::make_shared<T>(*static_cast<const T*>(value)); },
            [](const void* a, const void* b) {
                if constexpr (std::equality_comparable<T>)
                    return *static_cast<const T*>(a) == *static_cast<const T*>(b);
                else
                    return a == b;
            },
        };
        return handler;
    }

    std::shared_ptr<void> _value;
    const Handler* _handler = nullptr;
};

}  // namespace Velmo::Ostrel::Tools
