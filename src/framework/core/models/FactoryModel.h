#pragma once
// What a factory's registration record hands the new factory (Factory::Build): the context that
// registered it and, for object factories, the getter of the object template.

#include <memory>

#include "framework/core/tools/Function.h"
#include "platform/scene/Prefab.h"

namespace Velmo::Tamber::ServiceLocator {
class Context;
}

namespace Velmo::Tamber::Models {

struct FactoryModel {
    ServiceLocator::Context* OwnerContext = nullptr;

protected:
    FactoryModel() = default;
};

struct NoArgFactoryModel : FactoryModel {};

template <typename TObject>
struct ObjectFactoryModel final : FactoryModel {
    Tools::Function<std::shared_ptr<const Platform::Prefab>> TemplateGetter;
};

}  // namespace Velmo::Tamber::Models
