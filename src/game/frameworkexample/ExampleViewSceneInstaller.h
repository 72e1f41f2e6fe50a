#pragma once
// The example view scene's installer: it installs nothing.

#include "framework/core/servicelocator/SceneInstaller.h"

namespace ZuvodoRazidav {

class ExampleViewSceneInstaller : public Velmo::Tamber::ServiceLocator::SceneInstaller {
public:
    void Install(Velmo::Tamber::ServiceLocator::Context&) override {}
};

}  // namespace ZuvodoRazidav
