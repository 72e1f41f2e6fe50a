/*
 * Builds the placed form of a template, which leaves the prefab null and sets only the scene
 * context.
 */
#include "framework/core/servicelocator/ContextTemplate.h"

#include "framework/core/servicelocator/Context.h"

namespace Velmo::Tamber::ServiceLocator {

ContextTemplate ContextTemplate::Placed(Context& context) {
    ContextTemplate placed;
    placed._placed = Platform::Ref<Platform::Component>(&context);
    return placed;
}

}  // namespace Velmo::Tamber::ServiceLocator
