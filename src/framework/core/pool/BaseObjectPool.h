#pragma once
// A pool of engine objects made from an object template (ObjectTemplate). Free items are inactive
// scene objects under the inactive parent (the registration's parent transform); a spawned item is
// moved under the parent it is given, its local placement kept, and made active or inactive as the
// template makes its root. Disposing an item destroys its scene object. ObjectPool<TItem> pools
// components, ObjectPool<> scene objects.

#include "framework/core/factory/ObjectTemplate.h"
#include "framework/core/models/CollectorModel.h"
#include "framework/core/pool/Pool.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Velmo::Tamber::Pool {

template <typename TItem>
class BaseObjectPool : public Pool<TItem, Platform::Transform*, Models::ObjectPoolModel<TItem>> {
    using Base = Pool<TItem, Platform::Transform*, Models::ObjectPoolModel<TItem>>;

public:
    void Build(const Models::ObjectPoolModel<TItem>& model) override {
        Base::Build(model);
        _template.SetGetter(model.TemplateGetter);
        _inactiveParent = Platform::Ref<Platform::Transform>(model.ParentTransform);
        this->Prespawn(this->minimumCount, model.ParentTransform);
    }

protected:
    TItem* CreateInternal(Platform::Transform* const& parent) override { return _template.Instantiate(parent); }
    void ResetInternal(TItem* item, Platform::Transform* const& parent) override {
        Platform::GameObject* object = GetSceneObject(item);
        object->GetTransform()->SetParent(parent, false);
        object->SetActive(_template.TemplateActive());
    }
    void Deactivate(TItem* item) override {
        Platform::GameObject* object = GetSceneObject(item);
        object->SetActive(false);
        object->GetTransform()->SetParent(_inactiveParent.GetOrNull(), false);
    }
    void Dispose(TItem* item) override { Platform::Destroy(GetSceneObject(item)); }

    virtual Platform::GameObject* GetSceneObject(TItem* item) = 0;

    Platform::Ref<Platform::Transform> _inactiveParent;
    Factory::ObjectTemplate<TItem> _template;
};

}  // namespace Velmo::Tamber::Pool
