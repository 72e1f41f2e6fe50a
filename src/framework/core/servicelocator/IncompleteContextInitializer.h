#pragma once

#include <memory>

#include "framework/core/servicelocator/ContextInitializer.h"
#include "framework/core/servicelocator/InstancedObjectContextInitializer.h"
#include "framework/core/servicelocator/TemplateObjectContextInitializer.h"

namespace Velmo::Tamber::ServiceLocator {

// What RegisterContext returns; made as it is, it fails with IncompleteContextDefinitionException.
class IncompleteContextInitializer : public ContextInitializer {
public:
    explicit IncompleteContextInitializer(ContextInitializers* initializersRef) : ContextInitializer(initializersRef) {}

    Context* CreateInstance() override;

    InstancedObjectContextInitializer& FromInstance(Context& context);
    TemplateObjectContextInitializer& FromTemplate(std::shared_ptr<const Platform::Prefab> contextTemplate);

private:
    // Takes this definition's place at the end of the list.
    template <typename D>
    D& Complete(std::shared_ptr<D> made);
};

}  // namespace Velmo::Tamber::ServiceLocator
