#pragma once
// A factory of plain objects (or of components, ComponentFactory): a concrete subclass says how an
// item is made, without an argument (ClassFactory<TItem>) or with one (ClassFactory<TItem, TModel>).

#include "framework/core/factory/Factory.h"
#include "framework/core/models/FactoryModel.h"

namespace Velmo::Tamber::Factory {

template <typename... Ts>
class ClassFactory;

template <typename TItem>
class ClassFactory<TItem> : public Factory<TItem, Models::NoArgFactoryModel> {
protected:
    Spawned<TItem> CreateInternal() override { return CreateInstance(); }
    virtual Spawned<TItem> CreateInstance() = 0;
};

template <typename TItem, typename TModel>
class ClassFactory<TItem, TModel> : public Factory<TItem, TModel, Models::NoArgFactoryModel> {
protected:
    Spawned<TItem> CreateInternal(const TModel& model) override { return CreateInstance(model); }
    virtual Spawned<TItem> CreateInstance(const TModel& model) = 0;
};

}  // namespace Velmo::Tamber::Factory
