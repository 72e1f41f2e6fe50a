#pragma once
// The primary mediation's banner over the simulated ad-mediation SDK: Show and Hide show and hide
// it there. Built so far: showing and hiding; the blockers, the bottom area and the reloads come
// with the banner controller.

#include "sdk/monetization/IBannerController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxBannerController : public IBannerController {
public:
    void Activate() override { _isActivated = true; }
    void Deactivate() override { _isActivated = false; }
    double LoadedAdEcpm() const override { return 0; }
    bool OnScreen() const override;
    void Create() override { _created = true; }
    // Hides it first when it is shown.
    void Destroy() override;
    void Show() override;
    void Hide() override;

private:
    bool _isActivated = true;
    bool _created = true;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
