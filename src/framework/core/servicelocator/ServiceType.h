#pragma once
// The key of every service table: a type and an id. A missing id (DEFAULT_ID) is the default one
// and equals only another missing id; present ids compare by their exact characters. The text form
// is the type's full name ("(None)" for no type), followed by " (" id ")" when there is an id.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/object/TypeName.h"

namespace Velmo::Tamber::ServiceLocator {

using Platform::TypeId;

// A service's id: none is the default id.
using ServiceId = std::optional<std::string>;

struct ServiceType {
    static inline const ServiceId DEFAULT_ID = std::nullopt;

    ServiceType() = default;
    ServiceType(Platform::TypeId type, ServiceId id) : Type(type), _id(std::move(id)) {}

    template <typename T>
    static ServiceType Of(ServiceId id = DEFAULT_ID) {
        return ServiceType(Platform::TypeId::Of<T>(), std::move(id));
    }

    const ServiceId& Id() const { return _id; }

    bool operator==(const ServiceType& other) const = default;
    std::size_t Hash() const;
    std::string ToString() const;

    Platform::TypeId Type;
    ServiceId _id;
};

}  // namespace Velmo::Tamber::ServiceLocator

template <>
struct std::hash<Velmo::Tamber::ServiceLocator::ServiceType> {
    std::size_t operator()(const Velmo::Tamber::ServiceLocator::ServiceType& key) const { return key.Hash(); }
};
