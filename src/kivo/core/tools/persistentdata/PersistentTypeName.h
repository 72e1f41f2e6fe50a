#pragma once
// The names a stored value's type shows in developer lines, as the system names its types: the
// short name in dumps ("Int32", "List`1", a record's own name) and the qualified name that the
// change line of a disk value shows for lists and records ("System.Collections.Generic.List`1
// [System.Int32]", "<namespace>.<record>"). A reference-held value is named after what it holds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/object/TypeName.h"

namespace Kivo::Core::Tools::PersistentData {

template <typename T>
struct PersistentTypeName {
    static std::string Short() { return Platform::TypeNameOf<T>(); }
    static std::string Qualified() { return Platform::FullTypeName<T>(); }
};

template <>
struct PersistentTypeName<bool> {
    static std::string Short() { return "Boolean"; }
    static std::string Qualified() { return "System.Boolean"; }
};
template <>
struct PersistentTypeName<std::int32_t> {
    static std::string Short() { return "Int32"; }
    static std::string Qualified() { return "System.Int32"; }
};
template <>
struct PersistentTypeName<std::int64_t> {
    static std::string Short() { return "Int64"; }
    static std::string Qualified() { return "System.Int64"; }
};
template <>
struct PersistentTypeName<std::string> {
    static std::string Short() { return "String"; }
    static std::string Qualified() { return "System.String"; }
};
template <>
struct PersistentTypeName<Platform::DateTime> {
    static std::string Short() { return "DateTime"; }
    static std::string Qualified() { return "System.DateTime"; }
};

template <typename E>
struct PersistentTypeName<std::vector<E>> {
    static std::string Short() { return "List`1"; }
    static std::string Qualified() {
        return "System.Collections.Generic.List`1[" + PersistentTypeName<E>::Qualified() + "]";
    }
};

template <typename T>
struct PersistentTypeName<std::shared_ptr<T>> : PersistentTypeName<T> {};

}  // namespace Kivo::Core::Tools::PersistentData
