#pragma once

#include <memory>

#include "framework/core/servicelocator/ContextInitializer.h"
#include "framework/core/servicelocator/TemplateInstantiation.h"
#include "platform/scene/Prefab.h"

namespace Velmo::Tamber::ServiceLocator {

// A sub-context made from a template whose root holds a Context; a template without one is
// refused with NullReferenceException and its instance destroyed again.
class TemplateObjectContextInitializer : public ExposingContextInitializer<TemplateObjectContextInitializer> {
public:
    TemplateObjectContextInitializer(ContextInitializers* initializersRef,
                                     std::shared_ptr<const Platform::Prefab> contextTemplate);

    TemplateObjectContextInitializer& WithParent(Platform::Transform* parent);
    TemplateObjectContextInitializer& WithPositionAndRotation(const Platform::Vector3& position,
                                                              const Platform::Quaternion& rotation);

    Context* CreateInstance() override;

private:
    std::shared_ptr<const Platform::Prefab> _template;
    TemplatePlacement _placement;
};

}  // namespace Velmo::Tamber::ServiceLocator
