#pragma once
// The registration record of an object pool (RegisterPool with a template or its getter): it makes
// the TPool with its parameterless constructor and builds it with the record's settings, the
// template getter and the parent transform of the items made in advance and of the free ones (the
// registering context's own transform unless WithParent changes it).

#include <memory>
#include <utility>

#include "framework/core/models/CollectorModel.h"
#include "framework/core/servicelocator/CollectorInitializer.h"
#include "framework/core/servicelocator/Getter.h"
#include "platform/object/Ref.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename TItem, typename TPool>
class ObjectPoolInitializer : public CollectorInitializer<ObjectPoolInitializer<TItem, TPool>, TPool> {
    using Base = CollectorInitializer<ObjectPoolInitializer<TItem, TPool>, TPool>;

public:
    using TemplateGetter = Getter<std::shared_ptr<const Platform::Prefab>>;

    ObjectPoolInitializer(ServiceType key, ServiceTables* tables, Context* ownerContext, TemplateGetter templateGetter,
                          Platform::Transform* parentTransform)
        : Base(std::move(key), tables, ownerContext),
          templateGetter(std::move(templateGetter)),
          parentTransform(parentTransform) {}

    ObjectPoolInitializer& WithParent(Platform::Transform* parent) {
        parentTransform = Platform::Ref<Platform::Transform>(parent);
        return *this;
    }

    ServiceObject CreateInstance() override {
        auto pool = std::make_shared<TPool>();
        Models::ObjectPoolModel<TItem> model;
        this->Fill(model);
        model.TemplateGetter = templateGetter;
        model.ParentTransform = parentTransform.GetOrNull();
        pool->Build(model);
        return ServiceObject::Owned(std::move(pool));
    }

private:
    TemplateGetter templateGetter;
    Platform::Ref<Platform::Transform> parentTransform;
};

}  // namespace Velmo::Tamber::ServiceLocator
