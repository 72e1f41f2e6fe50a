#pragma once
// The registration record of a class factory (RegisterFactory): it makes the TFactory with its
// parameterless constructor and builds it with its context.

#include <memory>

#include "framework/core/models/FactoryModel.h"
#include "framework/core/servicelocator/TypedServiceInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

class Context;

template <typename TFactory>
class NoArgFactoryInitializer : public TypedServiceInitializer<NoArgFactoryInitializer<TFactory>, TFactory> {
public:
    NoArgFactoryInitializer(ServiceType key, ServiceTables* tables, Context* ownerContext)
        : TypedServiceInitializer<NoArgFactoryInitializer<TFactory>, TFactory>(std::move(key), tables),
          ownerContext(ownerContext) {}

    ServiceObject CreateInstance() override {
        auto factory = std::make_shared<TFactory>();
        Models::NoArgFactoryModel model;
        model.OwnerContext = ownerContext;
        factory->Build(model);
        return ServiceObject::Owned(std::move(factory));
    }

private:
    Context* ownerContext;
};

}  // namespace Velmo::Tamber::ServiceLocator
