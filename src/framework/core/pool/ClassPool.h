#pragma once
// A pool of plain objects: a concrete subclass says how an item is made and reset, without an
// argument (ClassPool<TItem>) or with one (ClassPool<TItem, TModel>, whose items made in advance
// take the registration's default argument). Build makes the minimum count in advance.

#include <memory>

#include "framework/core/models/CollectorModel.h"
#include "framework/core/pool/Pool.h"

namespace Velmo::Tamber::Pool {

template <typename... Ts>
class ClassPool;

template <typename TItem>
class ClassPool<TItem> : public Pool<TItem, Models::ClassPoolModel> {
    static_assert(!Factory::IsEngineObject<TItem>, "engine objects come from object pools");

public:
    void Build(const Models::ClassPoolModel& model) override {
        Pool<TItem, Models::ClassPoolModel>::Build(model);
        this->Prespawn(this->minimumCount);
    }

protected:
    std::unique_ptr<TItem> CreateInternal() override { return CreateInstance(); }
    void ResetInternal(TItem* item) override { ResetInstance(*item); }

    virtual std::unique_ptr<TItem> CreateInstance() = 0;
    virtual void ResetInstance(TItem& item) = 0;
};

template <typename TItem, typename TModel>
class ClassPool<TItem, TModel> : public Pool<TItem, TModel, Models::ArgumentClassPoolModel<TModel>> {
    static_assert(!Factory::IsEngineObject<TItem>, "engine objects come from object pools");

public:
    void Build(const Models::ArgumentClassPoolModel<TModel>& model) override {
        Pool<TItem, TModel, Models::ArgumentClassPoolModel<TModel>>::Build(model);
        this->Prespawn(this->minimumCount, model.DefaultModel);
    }

protected:
    std::unique_ptr<TItem> CreateInternal(const TModel& model) override { return CreateInstance(model); }
    void ResetInternal(TItem* item, const TModel& model) override { ResetInstance(*item, model); }

    virtual std::unique_ptr<TItem> CreateInstance(const TModel& model) = 0;
    virtual void ResetInstance(TItem& item, const TModel& model) = 0;
};

}  // namespace Velmo::Tamber::Pool
