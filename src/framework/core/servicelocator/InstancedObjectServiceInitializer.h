#pragma once
// A service that a getter hands in: a pointer (the caller keeps the object), a shared pointer (the
// registry shares it) or a value (kept in a box the registry owns). A getter that throws, or that
// yields no object, fails the creation with ServiceCreationFailureException naming the getter; the
// definition stays registered, so a lazy service is tried again at its next resolution.

#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/Getter.h"
#include "framework/core/servicelocator/TypedServiceInitializer.h"
#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

namespace Detail {

// What a getter of a TService yields, as a registry object seen as a TService.
template <typename TService, typename R>
ServiceObject AsServiceObject(R&& result) {
    using Result = std::decay_t<R>;
    if constexpr (std::is_pointer_v<Result>)
        return ServiceObject::Borrowed(static_cast<TService*>(result));
    else if constexpr (requires { typename Result::element_type; })
        return ServiceObject::Owned(std::shared_ptr<TService>(std::forward<R>(result)));
    else
        return ServiceObject::Owned(std::make_shared<TService>(std::forward<R>(result)));
}

}  // namespace Detail

template <typename TService>
class InstancedObjectServiceInitializer
    : public TypedServiceInitializer<InstancedObjectServiceInitializer<TService>, TService> {
public:
    InstancedObjectServiceInitializer(const ServiceInitializer& other, Getter<ServiceObject> instanceGetter)
        : TypedServiceInitializer<InstancedObjectServiceInitializer<TService>, TService>(other),
          _instanceGetter(std::move(instanceGetter)) {}

    ServiceObject CreateInstance() override {
        const ServiceType& key = this->mainInitializerType;
        ServiceObject made;
        try {
            made = _instanceGetter();
        } catch (...) {
            throw ServiceCreationFailureException::Create(key, _instanceGetter.Name(), std::current_exception());
        }
        if (!made.HasValue())
            throw ServiceCreationFailureException::Create(
                key, _instanceGetter.Name(),
                std::make_exception_ptr(
                    Platform::NullReferenceException("The getter " + _instanceGetter.Name() + " yielded no object.")));
        return made;
    }

private:
    Getter<ServiceObject> _instanceGetter;
};

}  // namespace Velmo::Tamber::ServiceLocator
