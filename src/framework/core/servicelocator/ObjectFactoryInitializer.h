#pragma once
// The registration record of an object factory (RegisterFactory with a template or its getter): it
// makes the TFactory with its parameterless constructor and builds it with its context and the
// template getter. BasicObjectFactoryInitializer is the shared part, typed as the record TSelf so
// that its chains go on; ContextFactoryInitializer is the other record built on it.

#include <memory>
#include <utility>

#include "framework/core/models/FactoryModel.h"
#include "framework/core/servicelocator/Getter.h"
#include "framework/core/servicelocator/TypedServiceInitializer.h"
#include "platform/scene/Prefab.h"

namespace Velmo::Tamber::ServiceLocator {

class Context;

template <typename TSelf, typename TItem, typename TFactory>
class BasicObjectFactoryInitializer : public TypedServiceInitializer<TSelf, TFactory> {
public:
    using TemplateGetter = Getter<std::shared_ptr<const Platform::Prefab>>;

    BasicObjectFactoryInitializer(ServiceType key, ServiceTables* tables, Context* ownerContext,
                                  TemplateGetter templateGetter)
        : TypedServiceInitializer<TSelf, TFactory>(std::move(key), tables),
          ownerContext(ownerContext),
          templateGetter(std::move(templateGetter)) {}

    ServiceObject CreateInstance() override { return ServiceObject::Owned(MakeFactory()); }

protected:
    std::shared_ptr<TFactory> MakeFactory() const {
        auto factory = std::make_shared<TFactory>();
        Models::ObjectFactoryModel<TItem> model;
        model.OwnerContext = ownerContext;
        model.TemplateGetter = templateGetter;
        factory->Build(model);
        return factory;
    }

private:
    Context* ownerContext;
    TemplateGetter templateGetter;
};

template <typename TItem, typename TFactory>
class ObjectFactoryInitializer final
    : public BasicObjectFactoryInitializer<ObjectFactoryInitializer<TItem, TFactory>, TItem, TFactory> {
public:
    using BasicObjectFactoryInitializer<ObjectFactoryInitializer<TItem, TFactory>, TItem,
                                        TFactory>::BasicObjectFactoryInitializer;
};

}  // namespace Velmo::Tamber::ServiceLocator
