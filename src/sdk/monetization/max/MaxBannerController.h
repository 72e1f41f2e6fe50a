#pragma once
// The primary mediation's banner over the simulated ad-mediation SDK: Show and Hide show and hide
// it there, and it keeps its bottom area (BottomArea.h) for a banner of 320 x 48 points: a shown
// banner activates the area and sizes its background strip and native view, a hidden one empties
// the strip (the area stays reserved), a destroyed one releases the area. A bottom area whose
// templates cannot be made is reported under "BNR" and the banner goes on without one. Built so
// far: that; the blockers, the gates and the reloads come with the banner controller.

#include <memory>

#include "platform/math/Vector2Int.h"
#include "sdk/monetization/BottomArea.h"
#include "sdk/monetization/IBannerController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxBannerController : public IBannerController {
public:
    static constexpr Platform::Vector2Int BannerSize{320, 48};

    MaxBannerController();

    void Activate() override { _isActivated = true; }
    void Deactivate() override { _isActivated = false; }
    double LoadedAdEcpm() const override { return 0; }
    bool OnScreen() const override;
    void Create() override { _created = true; }
    // Hides it first when it is shown, and releases the bottom area.
    void Destroy() override;
    void Show() override;
    void Hide() override;

    BottomArea* Area() const { return _bottomArea.get(); }

private:
    bool _isActivated = true;
    bool _created = true;
    std::unique_ptr<BottomArea> _bottomArea;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
