#pragma once
// The binding verbs every service definition has, returning the concrete definition so a chain goes
// on: To binds an extra key (a base class or interface of the service, with its id), ToSelf a key
// of the service's own type, NonLazy makes the service be created when its context initialises.
//
// The pointer conversion to a bound key's type is fixed when the chain is compiled; a key the
// service cannot be assigned to still compiles and is refused with ServiceNotAssignableException
// when the verb runs.

#include <memory>
#include <type_traits>

#include "framework/core/servicelocator/Exceptions.h"
#include "framework/core/servicelocator/ServiceInitializer.h"
#include "framework/core/servicelocator/ServiceTables.h"
#include "framework/core/servicelocator/TargetTypeServiceInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename TInitializer, typename TService>
class TypedServiceInitializer : public ServiceInitializer {
public:
    template <typename TRegister>
    TInitializer& To(ServiceId id = ServiceType::DEFAULT_ID) {
        ServiceType key = ServiceType::Of<TRegister>(id);
        RefuseBound(key);
        if (key == mainInitializerType) return ToSelf(std::move(id));
        if constexpr (std::is_convertible_v<TService*, TRegister*>) {
            Bind(ServiceTarget{key, &ConvertPointer<TService, TRegister>});
            return Self();
        } else {
            throw ServiceNotAssignableException::Create(key, mainInitializerType);
        }
    }

    TInitializer& ToSelf(ServiceId id = ServiceType::DEFAULT_ID) {
        ServiceType key = ServiceType::Of<TService>(std::move(id));
        RefuseBound(key);
        Bind(ServiceTarget{key, nullptr});
        return Self();
    }

    TInitializer& NonLazy() {
        isLazy = false;
        return Self();
    }

protected:
    using ServiceInitializer::ServiceInitializer;
    // Another form of the same definition.
    explicit TypedServiceInitializer(const ServiceInitializer& other) : ServiceInitializer(other) {}

private:
    TInitializer& Self() { return static_cast<TInitializer&>(*this); }

    void RefuseBound(const ServiceType& key) const {
        if (HasTarget(key) || tables->serviceTargetInitializers.ContainsKey(key))
            throw ServiceAlreadyRegisteredException::Create(key);
    }

    // The key joins the target set and gets its lazy entry from now on.
    void Bind(ServiceTarget target) {
        ServiceType key = target.key;
        AddTarget(std::move(target));
        tables->serviceTargetInitializers.Add(key, std::make_shared<TargetTypeServiceInitializer>(*this));
    }
};

}  // namespace Velmo::Tamber::ServiceLocator
