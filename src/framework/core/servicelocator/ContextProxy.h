#pragma once
// A restricted view of a context, handed out with a spawned sub-context: it resolves only the keys
// exposed to it, exactly (no base class or interface of them), and fails with
// ServiceNotExposedException for any other. A proxy whose context was destroyed is refused with
// MissingReferenceException.

#include <string>
#include <unordered_set>
#include <utility>

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/ServiceType.h"
#include "platform/object/Ref.h"

namespace Velmo::Tamber::ServiceLocator {

class ContextProxy {
public:
    ContextProxy(Context& context, std::unordered_set<ServiceType> exposedTypes, TypeId resolverType)
        : _context(&context), _exposedTypes(std::move(exposedTypes)), _resolverType(resolverType) {}

    template <typename T>
    T* Resolve(bool throwIfNotFound = true) {
        return Resolve<T>(ServiceType::DEFAULT_ID, throwIfNotFound);
    }
    template <typename T>
    T* Resolve(const char* id, bool throwIfNotFound = true) {
        return Resolve<T>(ServiceId(id), throwIfNotFound);
    }
    template <typename T>
    T* Resolve(const ServiceId& id, bool throwIfNotFound = true) {
        Context& context = *_context;
        ServiceType key = ServiceType::Of<T>(id);
        if (!_exposedTypes.contains(key)) throw ServiceNotExposedException::Create(key, context.ObjectName());
        return context.Resolve<T>(_resolverType, id, throwIfNotFound);
    }

private:
    Platform::Ref<Context> _context;
    std::unordered_set<ServiceType> _exposedTypes;
    TypeId _resolverType;
};

}  // namespace Velmo::Tamber::ServiceLocator
