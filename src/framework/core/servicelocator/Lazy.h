#pragma once
// A deferred service field: injection fills it with a handle at once, and the service is resolved
// through the injecting context on the handle's first read, with the field's id and the injected
// object's type as resolver type. A read that throws leaves the handle unresolved (the next read
// tries again); a read without throwing that finds nothing keeps none for good, as the first
// successful read keeps its service.
//
// A handle that was never injected is refused with NullReferenceException, one whose context was
// destroyed with MissingReferenceException.

#include "framework/core/servicelocator/Context.h"
#include "framework/core/servicelocator/ServiceType.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "platform/object/Ref.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename TService>
class Lazy {
public:
    Lazy() = default;

    TService* Value() { return GetValue(true); }
    TService* GetValue(bool throwIfNotFound = true) {
        if (!_isResolved) {
            _value = callerContext->template Resolve<TService>(resolverType, id, throwIfNotFound);
            _isResolved = true;
        }
        return _value;
    }
    operator TService*() { return Value(); }

private:
    friend struct Detail::FieldInjection;

    Lazy(Context& context, TypeId resolverType, ServiceId id)
        : callerContext(&context), resolverType(resolverType), id(std::move(id)) {}

    Platform::Ref<Context> callerContext;
    TypeId resolverType;
    ServiceId id;
    TService* _value = nullptr;
    bool _isResolved = false;
};

}  // namespace Velmo::Tamber::ServiceLocator
