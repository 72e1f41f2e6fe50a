#pragma once
// The registration record of a class pool (RegisterPool): it makes the TPool with its
// parameterless constructor and builds it with the record's settings.

#include <memory>

#include "framework/core/models/CollectorModel.h"
#include "framework/core/servicelocator/CollectorInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename TItem, typename TPool>
class ClassPoolInitializer : public CollectorInitializer<ClassPoolInitializer<TItem, TPool>, TPool> {
public:
    using CollectorInitializer<ClassPoolInitializer<TItem, TPool>, TPool>::CollectorInitializer;

    ServiceObject CreateInstance() override {
        auto pool = std::make_shared<TPool>();
        Models::ClassPoolModel model;
        this->Fill(model);
        pool->Build(model);
        return ServiceObject::Owned(std::move(pool));
    }
};

}  // namespace Velmo::Tamber::ServiceLocator
