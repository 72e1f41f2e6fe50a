#pragma once
// A factory of engine objects: each Spawn instantiates the object template under the parent it is
// given (the scene root for none), local placement kept (ObjectTemplate), and injects the item.
// ObjectFactory<TItem> makes components, ObjectFactory<> scene objects.

#include "framework/core/factory/Factory.h"
#include "framework/core/factory/ObjectTemplate.h"
#include "framework/core/models/FactoryModel.h"
#include "platform/scene/Transform.h"

namespace Velmo::Tamber::Factory {

template <typename TItem>
class BaseObjectFactory : public Factory<TItem, Platform::Transform*, Models::ObjectFactoryModel<TItem>> {
public:
    void Build(const Models::ObjectFactoryModel<TItem>& model) override {
        _template.SetGetter(model.TemplateGetter);
        Factory<TItem, Platform::Transform*, Models::ObjectFactoryModel<TItem>>::Build(model);
    }

protected:
    TItem* CreateInternal(Platform::Transform* const& parent) override { return _template.Instantiate(parent); }

    ObjectTemplate<TItem> _template;
};

}  // namespace Velmo::Tamber::Factory
