#pragma once
// The examples' scene installer: the host from its template, the three events, the pool of host
// components, the sub-context exposing its host, a float, the three example services under their
// ids, the example class, the streamer and its stream, the example view's controller and factory,
// and the main camera.

#include <memory>

#include "framework/core/servicelocator/ContextTemplate.h"
#include "framework/core/servicelocator/SceneInstaller.h"
#include "platform/scene/Prefab.h"

namespace Velmo::Tamber::Example {

class ExampleSceneInstaller : public ServiceLocator::SceneInstaller {
public:
    struct Templates {
        std::shared_ptr<const Platform::Prefab> host;
        std::shared_ptr<const Platform::Prefab> poolableObject;
        ServiceLocator::ContextTemplate subcontext;
        std::shared_ptr<const Platform::Prefab> view;
    };

    void SetTemplates(Templates templates);
    void Install(ServiceLocator::Context& context) override;

private:
    std::shared_ptr<const Platform::Prefab> _template;
    std::shared_ptr<const Platform::Prefab> _poolableObjectTemplate;
    ServiceLocator::ContextTemplate _subcontext;
    std::shared_ptr<const Platform::Prefab> _viewTemplate;
};

}  // namespace Velmo::Tamber::Example
