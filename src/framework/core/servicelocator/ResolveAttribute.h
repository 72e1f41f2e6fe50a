#pragma once
// Marks a field to be filled from the context chain when its object is injected: with the key
// (the field's service type, id), required unless throwIfNotFound is false. A descriptor lists the
// field with its attribute (TypeDescriptor).

#include <string>

#include "framework/core/servicelocator/ServiceType.h"

namespace Velmo::Tamber::ServiceLocator {

struct ResolveAttribute {
    explicit ResolveAttribute(bool throwIfNotFound = true) : throwIfNotFound(throwIfNotFound) {}
    ResolveAttribute(std::string id, bool throwIfNotFound = true)
        : throwIfNotFound(throwIfNotFound), id(std::move(id)) {}
    ResolveAttribute(const char* id, bool throwIfNotFound = true)
        : throwIfNotFound(throwIfNotFound), id(id ? ServiceId(id) : ServiceType::DEFAULT_ID) {}

    bool throwIfNotFound;
    ServiceId id;
};

}  // namespace Velmo::Tamber::ServiceLocator
