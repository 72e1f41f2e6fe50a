#pragma once
// The description of one record type, written once beside the type (see JsonSerializable.h):
// its full name, its base record, its fields in declaration order with their marks, and for a
// JsonCustomConstruction record the constructor the converter calls.
//
//   record.Name("Velmo.Ostrel.GameData.RemoteSettings+Entry");   // default: the C++ name, dotted
//   record.Base<BaseSettings>();
//   record.Field("interval", &Entry::interval, JsonAlias("i"), JsonIgnoreIfDefaultValue(0));
//   record.Field("_count", &Entry::_count, FieldAccess::Private);
//   record.Static("Instances", &Entry::Instances, JsonIgnore());
//   record.Constant("Key", &Entry::Key, JsonIgnore());
//   record.CustomConstruction({"interval"}, [](const JsonConstructorArguments& arguments) {
//       return std::make_shared<Entry>(arguments.Get<int>(0));
//   });

#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/object/TypeName.h"
#include "sdk/tools/AnyValue.h"
#include "sdk/tools/JsonAlias.h"
#include "sdk/tools/JsonConstructorArguments.h"
#include "sdk/tools/JsonCustomConstruction.h"
#include "sdk/tools/JsonDate.h"
#include "sdk/tools/JsonException.h"
#include "sdk/tools/JsonIgnore.h"
#include "sdk/tools/JsonIgnoreIfDefaultValue.h"
#include "sdk/tools/JsonTypeTraits.h"
#include "sdk/tools/RecordMember.h"
#include "sdk/tools/RecordRegistry.h"
#include "sdk/tools/RecordType.h"
#include "sdk/tools/Serializer.h"
#include "sdk/tools/UnsafeConverter.h"

namespace Velmo::Ostrel::Tools {

namespace Detail {

// Whether a value counts as none, for JsonIgnoreIfDefaultValue without a value.
template <typename T>
bool HasNoValue(const T& value) {
    if constexpr (Traits::SharedPointer<T>::value || std::is_pointer_v<T>)
        return value == nullptr;
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view>)
        return value.empty();
    else if constexpr (std::is_same_v<T, JsonObject> || std::is_same_v<T, AnyValue>)
        return value.IsEmpty();
    else
        return false;
}

// The typed side of a member: how its value is reached, written and read.
template <typename T>
class TypedMember : public RecordMember {
public:
    TypedMember(std::string name, Storage storage, Marks marks, std::optional<JsonIgnoreIfDefaultValue> ignoreIfDefault)
        : RecordMember(std::move(name), storage, std::move(marks)), _ignoreIfDefault(std::move(ignoreIfDefault)) {}

    void Write(Serializer& serializer, const void* instance) const override {
        const JsonDate* date = Date();
        SerializationConfig options;
        if constexpr (!std::is_same_v<T, bool> && !std::is_arithmetic_v<T>) options.DeclaredType = &Traits::DeclaredTypeOf<T>();
        if constexpr (std::is_same_v<T, Platform::DateTime>) {
            if (date != nullptr) options.Format = date->GetFormat();
        }
        serializer.WriteValue(Read(instance), options);
    }

    bool IsDefault(const void* instance) const override {
        const T& value = Read(instance);
        const AnyValue& defaultValue = _ignoreIfDefault->DefaultValue;
        if (defaultValue.IsEmpty()) return HasNoValue(value);
        if (HasNoValue(value)) return false;
        if constexpr (Traits::IsTextView<T>) {
            const std::string* held = defaultValue.template TryGet<std::string>();
            return held != nullptr && *held == std::string_view(value);
        } else if constexpr (std::equality_comparable<T>) {
            const T* held = defaultValue.template TryGet<T>();
            return held != nullptr && *held == value;
        } else {
            return false;
        }
    }

    void Fill(UnsafeConverter& converter, const JsonObject& entry, void* instance) const override {
        T& slot = Writable(instance);
        if constexpr (Traits::IsTextView<T>) {
            throw JsonException("A text view cannot be read: " + Name() + ".");
        } else {
        bool hasTarget = true;
        if constexpr (Traits::SharedPointer<T>::value) hasTarget = slot != nullptr;
        if constexpr (std::is_same_v<T, AnyValue>) hasTarget = !slot.IsEmpty();
        converter.ConvertTo(entry, slot, hasTarget, this);
        }
    }

    AnyValue ConvertNew(UnsafeConverter& converter, const JsonObject& entry) const override {
        if constexpr (Traits::IsTextView<T>) {
            throw JsonException("A text view cannot be read: " + Name() + ".");
        } else {
            T value{};
            converter.ConvertTo(entry, value, false, this);
            return AnyValue(std::move(value));
        }
    }

    void Assign(void* instance, const AnyValue& value) const override {
        T& slot = Writable(instance);
        if constexpr (std::is_same_v<T, AnyValue>) {
            slot = value;  // an untyped member's value is its own
        } else {
            const T* held = value.template TryGet<T>();
            slot = held != nullptr ? *held : T{};
        }
    }

protected:
    virtual const T& Read(const void* instance) const = 0;
    virtual T* Slot(void* instance) const = 0;

private:
    T& Writable(void* instance) const {
        T* slot = Slot(instance);
        if (slot == nullptr) throw JsonException("Cannot set the constant field " + Name() + ".");
        return *slot;
    }

    std::optional<JsonIgnoreIfDefaultValue> _ignoreIfDefault;
};

template <typename R, typename T>
class FieldMember final : public TypedMember<T> {
public:
    template <typename... Args>
    FieldMember(T R::*field, Args&&... args) : TypedMember<T>(std::forward<Args>(args)...), _field(field) {}

protected:
    const T& Read(const void* instance) const override { return static_cast<const R*>(instance)->*_field; }
    T* Slot(void* instance) const override { return &(static_cast<R*>(instance)->*_field); }

private:
    T R::*_field;
};

template <typename T>
class StaticMember final : public TypedMember<T> {
public:
    template <typename... Args>
    StaticMember(T* field, Args&&... args) : TypedMember<T>(std::forward<Args>(args)...), _field(field) {}

protected:
    const T& Read(const void*) const override { return *_field; }
    T* Slot(void*) const override { return _field; }

private:
    T* _field;
};

template <typename T>
class ConstantMember final : public TypedMember<T> {
public:
    template <typename... Args>
    ConstantMember(const T* field, Args&&... args) : TypedMember<T>(std::forward<Args>(args)...), _field(field) {}

protected:
    const T& Read(const void*) const override { return *_field; }
    T* Slot(void*) const override { return nullptr; }

private:
    const T* _field;
};

}  // namespace Detail

template <typename R>
class JsonRecord {
public:
    JsonRecord() { _definition.fullName = Platform::FullTypeName<R>(); }

    // The full name, when it is not the C++ name in dotted form (a nested type's name follows
    // its enclosing type's after "+").
    JsonRecord& Name(std::string fullName) {
        _definition.fullName = std::move(fullName);
        return *this;
    }

    // The base record, whose public and protected instance fields follow this record's own.
    template <typename B>
    JsonRecord& Base() {
        static_assert(std::is_base_of_v<B, R>, "a record's base record is one of its base classes");
        static_assert(std::is_polymorphic_v<B>,
                      "a base record needs a virtual destructor, so that its derived records are found at run time");
        _definition.base = &RecordTypeOf<B>();
        _definition.upcast = [](void* instance) -> void* { return static_cast<B*>(static_cast<R*>(instance)); };
        return *this;
    }

    template <typename T, typename... Marks>
    JsonRecord& Field(std::string name, T R::*field, Marks&&... marks) {
        return Add<Detail::FieldMember<R, T>>(field, std::move(name), RecordMember::Storage::Instance,
                                              std::forward<Marks>(marks)...);
    }

    template <typename T, typename... Marks>
    JsonRecord& Static(std::string name, T* field, Marks&&... marks) {
        static_assert(!std::is_const_v<T>, "a constant is described with Constant");
        return Add<Detail::StaticMember<T>>(field, std::move(name), RecordMember::Storage::Static,
                                            std::forward<Marks>(marks)...);
    }

    // A static constant: written like any member; a text that names it makes reading fail.
    template <typename T, typename... Marks>
    JsonRecord& Constant(std::string name, const T* field, Marks&&... marks) {
        return Add<Detail::ConstantMember<T>>(field, std::move(name), RecordMember::Storage::Constant,
                                              std::forward<Marks>(marks)...);
    }

    // factory(const JsonConstructorArguments&) returns a std::shared_ptr<R>.
    template <typename Factory>
    JsonRecord& CustomConstruction(JsonCustomConstruction mark, Factory factory) {
        _definition.customConstruction = std::move(mark);
        _definition.customFactory = [factory = std::move(factory)](const JsonConstructorArguments& arguments) {
            return std::shared_ptr<void>(factory(arguments));
        };
        return *this;
    }

    RecordType::Definition Finish() {
        _definition.type = &typeid(R);
        if constexpr (std::is_default_constructible_v<R> && !std::is_abstract_v<R>)
            _definition.factory = [] { return std::shared_ptr<void>(std::make_shared<R>()); };
        return std::move(_definition);
    }

private:
    struct Collected {
        RecordMember::Marks marks;
        std::optional<JsonIgnoreIfDefaultValue> ignoreIfDefault;
    };

    static void Apply(Collected& collected, JsonAlias alias) { collected.marks.alias = alias.GetReplacementName(); }
    static void Apply(Collected& collected, JsonIgnore) { collected.marks.ignore = true; }
    static void Apply(Collected& collected, JsonIgnoreIfDefaultValue mark) {
        collected.marks.ignoreIfDefault = true;
        collected.ignoreIfDefault = std::move(mark);
    }
    static void Apply(Collected& collected, JsonDate date) { collected.marks.date = std::move(date); }
    static void Apply(Collected& collected, FieldAccess access) { collected.marks.access = access; }

    template <typename Member, typename Field, typename... Marks>
    JsonRecord& Add(Field field, std::string name, RecordMember::Storage storage, Marks&&... marks) {
        Collected collected;
        (Apply(collected, std::forward<Marks>(marks)), ...);
        _definition.members.push_back(std::make_unique<Member>(field, std::move(name), storage,
                                                               std::move(collected.marks),
                                                               std::move(collected.ignoreIfDefault)));
        return *this;
    }

    RecordType::Definition _definition;
};

template <typename R>
const RecordType& RecordTypeOf() {
    static const RecordType& type = RecordRegistry::Add([] {
        JsonRecord<R> record;
        RecordAccess::Describe(record);
        return std::make_unique<RecordType>(record.Finish());
    }());
    return type;
}

// For the registration beside each record: makes its type known by name before any text names it.
template <typename R>
bool RegisterRecord() {
    RecordTypeOf<R>();
    return true;
}

}  // namespace Velmo::Ostrel::Tools
