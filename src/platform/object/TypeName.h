#pragma once
// The names of a type the way the system prints them: the short name ("EngineUpdateHandler") and
// the full name with its namespace in dotted form ("Kivo.Core.Tools.EngineUpdateHandler").

#include <string>
#include <string_view>
#include <typeindex>

namespace Platform {

namespace Detail {
std::string FullTypeNameFromSignature(std::string_view prettyFunction);
std::string ShortTypeName(std::string_view fullName);

template <typename T>
std::string_view RawSignature() {
    return __PRETTY_FUNCTION__;
}
}  // namespace Detail

template <typename T>
const std::string& FullTypeName() {
    static const std::string name = Detail::FullTypeNameFromSignature(Detail::RawSignature<T>());
    return name;
}

template <typename T>
const std::string& TypeNameOf() {
    static const std::string name = Detail::ShortTypeName(FullTypeName<T>());
    return name;
}

// The same names of a type known only at run time (an object's dynamic type), from its demangled
// name; made once per type. Template arguments may read differently from the compile-time forms.
const std::string& RuntimeFullTypeName(const std::type_info& type);
const std::string& RuntimeTypeName(const std::type_info& type);

// A type's identity with its printable names; cheap to copy and compare.
class TypeId {
public:
    TypeId() = default;

    template <typename T>
    static TypeId Of() {
        return TypeId(typeid(T), &TypeNameOf<T>(), &FullTypeName<T>());
    }
    // A type known only at run time (an object's dynamic type), with its run-time names.
    static TypeId Of(const std::type_info& type) {
        return TypeId(type, &RuntimeTypeName(type), &RuntimeFullTypeName(type));
    }

    bool IsEmpty() const { return _name == nullptr; }
    const std::string& Name() const;
    const std::string& FullName() const;

    bool operator==(const TypeId& other) const { return _index == other._index; }
    std::size_t Hash() const { return _index.hash_code(); }

private:
    TypeId(std::type_index index, const std::string* name, const std::string* fullName)
        : _index(index), _name(name), _fullName(fullName) {}

    std::type_index _index = typeid(void);
    const std::string* _name = nullptr;
    const std::string* _fullName = nullptr;
};

}  // namespace Platform

template <>
struct std::hash<Platform::TypeId> {
    std::size_t operator()(const Platform::TypeId& type) const { return type.Hash(); }
};
