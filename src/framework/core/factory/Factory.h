#pragma once
// The factories' base: a factory makes a new item at every Spawn and has its context inject it
// (its fields, then Initialize). Factory<TFactoryModel> holds the context, Factory<TItem,
// TFactoryModel> spawns without an argument and Factory<TItem, TModel, TFactoryModel> with one.
// Main thread only.

#include "framework/core/factory/Spawned.h"
#include "framework/core/servicelocator/ContextLink.h"
#include "framework/core/servicelocator/ServiceObject.h"

namespace Velmo::Tamber::Factory {

template <typename... Ts>
class Factory;

template <typename TFactoryModel>
class Factory<TFactoryModel> {
public:
    virtual ~Factory() = default;

    virtual void Build(const TFactoryModel& model) { ownerContext = ServiceLocator::ContextLink(model.OwnerContext); }

protected:
    template <typename TItem>
    void Inject(TItem* item) const {
        ownerContext.Inject(ServiceLocator::ServiceObject::Borrowed(item));
    }

    ServiceLocator::ContextLink ownerContext;
};

template <typename TItem, typename TFactoryModel>
class Factory<TItem, TFactoryModel> : public Factory<TFactoryModel> {
public:
    virtual Spawned<TItem> Spawn() {
        Spawned<TItem> item = CreateInternal();
        this->Inject(PointerOf<TItem>(item));
        return item;
    }

protected:
    virtual Spawned<TItem> CreateInternal() = 0;
};

template <typename TItem, typename TModel, typename TFactoryModel>
class Factory<TItem, TModel, TFactoryModel> : public Factory<TFactoryModel> {
public:
    virtual Spawned<TItem> Spawn(const TModel& model) {
        Spawned<TItem> item = CreateInternal(model);
        this->Inject(PointerOf<TItem>(item));
        return item;
    }

protected:
    virtual Spawned<TItem> CreateInternal(const TModel& model) = 0;
};

}  // namespace Velmo::Tamber::Factory
