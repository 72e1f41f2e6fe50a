#pragma once

#include "framework/core/pool/BaseObjectPool.h"
#include "platform/scene/GameObject.h"

namespace Velmo::Tamber::Pool {

// ObjectPool<TItem>: a pool of the component TItem of template instances; ObjectPool<>: a pool of
// the instances themselves.
template <typename... TItem>
class ObjectPool;

template <typename TItem>
class ObjectPool<TItem> : public BaseObjectPool<TItem> {
protected:
    Platform::GameObject* GetSceneObject(TItem* item) override { return item->GetGameObject(); }
};

template <>
class ObjectPool<> : public BaseObjectPool<Platform::GameObject> {
protected:
    Platform::GameObject* GetSceneObject(Platform::GameObject* item) override { return item; }
};

}  // namespace Velmo::Tamber::Pool
