#pragma once
// What the registration records of pools share: the minimum count (items made when the pool is
// built, and kept by Clear; 0 by default) and the shrink period (60 by default, carried into the
// pool), each set by its fluent verb, which returns the record TSelf so that its chains go on.

#include <utility>

#include "framework/core/models/CollectorModel.h"
#include "framework/core/servicelocator/TypedServiceInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

class Context;

template <typename TSelf, typename TPool>
class CollectorInitializer : public TypedServiceInitializer<TSelf, TPool> {
public:
    CollectorInitializer(ServiceType key, ServiceTables* tables, Context* ownerContext)
        : TypedServiceInitializer<TSelf, TPool>(std::move(key), tables), ownerContext(ownerContext) {}

    TSelf& WithMinimumCount(int count) {
        _minimumCount = count;
        return static_cast<TSelf&>(*this);
    }
    TSelf& WithShrinkPeriod(int period) {
        _autoShrinkPeriod = period;
        return static_cast<TSelf&>(*this);
    }

protected:
    // The record's settings in the pool's model.
    void Fill(Models::CollectorModel& model) const {
        model.OwnerContext = ownerContext;
        model.MinimumCount = _minimumCount;
        model.AutoShrinkPeriod = _autoShrinkPeriod;
    }

private:
    Context* ownerContext;
    int _minimumCount = 0;
    int _autoShrinkPeriod = 60;
};

}  // namespace Velmo::Tamber::ServiceLocator
