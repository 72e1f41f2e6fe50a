#pragma once

#include "framework/core/servicelocator/IInstaller.h"
#include "platform/scene/Component.h"

namespace Velmo::Tamber::ServiceLocator {

// An installer component placed in a scene, or on the root of an installer template.
class SceneInstaller : public Platform::Component, public IInstaller {};

}  // namespace Velmo::Tamber::ServiceLocator
