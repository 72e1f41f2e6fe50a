#pragma once
// The registration record of a context factory (RegisterFactory with a context template): it makes
// the factory as an object factory of contexts and hands it the keys exposed with Expose, which the
// proxies of the contexts it spawns resolve. The same key may be exposed twice.

#include <utility>
#include <vector>

#include "framework/core/servicelocator/ObjectFactoryInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

class Context;

template <typename TFactory>
class ContextFactoryInitializer
    : public BasicObjectFactoryInitializer<ContextFactoryInitializer<TFactory>, Context, TFactory> {
public:
    using BasicObjectFactoryInitializer<ContextFactoryInitializer<TFactory>, Context,
                                        TFactory>::BasicObjectFactoryInitializer;

    template <typename TService>
    ContextFactoryInitializer& Expose(ServiceId id = ServiceType::DEFAULT_ID) {
        _exposedServiceTypes.push_back(ServiceType::Of<TService>(std::move(id)));
        return *this;
    }

    ServiceObject CreateInstance() override {
        auto factory = this->MakeFactory();
        factory->SetExposedTypes(_exposedServiceTypes);
        return ServiceObject::Owned(std::move(factory));
    }

private:
    std::vector<ServiceType> _exposedServiceTypes;
};

}  // namespace Velmo::Tamber::ServiceLocator
