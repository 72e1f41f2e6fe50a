#pragma once
// What a scene context is made from: a template (a Prefab whose root holds a Context). A context
// already placed in a scene can be named too, so that it is refused as a scene context creator's
// template.

#include <memory>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Prefab.h"

namespace Velmo::Tamber::ServiceLocator {

class Context;

class ContextTemplate {
public:
    ContextTemplate() = default;
    ContextTemplate(std::shared_ptr<const Platform::Prefab> prefab) : _prefab(std::move(prefab)) {}
    // A context placed in a scene.
    static ContextTemplate Placed(Context& context);

    const std::shared_ptr<const Platform::Prefab>& Prefab() const { return _prefab; }
    // Whether it names a context of a scene rather than a template.
    bool IsPlaced() const { return _placed.IsSet(); }

private:
    std::shared_ptr<const Platform::Prefab> _prefab;
    Platform::Ref<Platform::Component> _placed;
};

}  // namespace Velmo::Tamber::ServiceLocator
