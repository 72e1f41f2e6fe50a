#pragma once
// What a pool's registration record hands the new pool (Collector::Build): the number of items made
// in advance, the shrink period (carried, read by nothing), the context that registered it, and by
// pool kind the argument of the items made in advance, or the object template's getter and the
// transform of the items made in advance and of the free ones.

#include <memory>

#include "framework/core/tools/Function.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Transform.h"

namespace Velmo::Tamber::ServiceLocator {
class Context;
}

namespace Velmo::Tamber::Models {

struct CollectorModel {
    int MinimumCount = 0;
    int AutoShrinkPeriod = 60;
    ServiceLocator::Context* OwnerContext = nullptr;

protected:
    CollectorModel() = default;
};

struct ClassPoolModel : CollectorModel {};

template <typename TModel>
struct ArgumentClassPoolModel : CollectorModel {
    TModel DefaultModel{};
};

template <typename TObject>
struct ObjectPoolModel final : CollectorModel {
    Tools::Function<std::shared_ptr<const Platform::Prefab>> TemplateGetter;
    Platform::Transform* ParentTransform = nullptr;
};

}  // namespace Velmo::Tamber::Models
