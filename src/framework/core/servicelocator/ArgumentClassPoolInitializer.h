#pragma once
// The registration record of a class pool with an argument (RegisterPool with a default model): it
// makes the TPool with its parameterless constructor and builds it with the record's settings and
// the default model, the argument of the items made in advance.

#include <memory>
#include <utility>

#include "framework/core/models/CollectorModel.h"
#include "framework/core/servicelocator/CollectorInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename TItem, typename TModel, typename TPool>
class ArgumentClassPoolInitializer
    : public CollectorInitializer<ArgumentClassPoolInitializer<TItem, TModel, TPool>, TPool> {
    using Base = CollectorInitializer<ArgumentClassPoolInitializer<TItem, TModel, TPool>, TPool>;

public:
    ArgumentClassPoolInitializer(ServiceType key, ServiceTables* tables, Context* ownerContext, TModel defaultModel)
        : Base(std::move(key), tables, ownerContext), defaultModel(std::move(defaultModel)) {}

    ServiceObject CreateInstance() override {
        auto pool = std::make_shared<TPool>();
        Models::ArgumentClassPoolModel<TModel> model;
        this->Fill(model);
        model.DefaultModel = defaultModel;
        pool->Build(model);
        return ServiceObject::Owned(std::move(pool));
    }

private:
    TModel defaultModel;
};

}  // namespace Velmo::Tamber::ServiceLocator
