#pragma once
// The game's example scene installer: a settings context from its template under the installer.

#include "framework/core/servicelocator/ContextTemplate.h"
#include "framework/core/servicelocator/SceneInstaller.h"

namespace ZuvodoRazidav {

class GameExampleSceneInstaller : public Velmo::Tamber::ServiceLocator::SceneInstaller {
public:
    void SetSettingsContext(Velmo::Tamber::ServiceLocator::ContextTemplate settingsContext) {
        _settingsContext = std::move(settingsContext);
    }
    void Install(Velmo::Tamber::ServiceLocator::Context& context) override;

private:
    Velmo::Tamber::ServiceLocator::ContextTemplate _settingsContext;
};

}  // namespace ZuvodoRazidav
