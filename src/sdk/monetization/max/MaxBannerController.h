#pragma once
// The primary mediation's banner over the simulated ad-mediation SDK: Show and Hide show and hide
// it there, and it keeps its bottom area (BottomArea.h) for a banner of 320 x 48 points: a shown
// banner activates the area and sizes its background strip and native view, a hidden one empties
// the strip (the area stays reserved), a destroyed one releases the area. A bottom area whose
// templates cannot be made is reported under "BNR" and the banner goes on without one.
//
// While it is not active (before the vendor has started, or while a gate put a placeholder in
// front of it) the game's requests only go to the placeholder's shared flags (BannerPlaceholder.h),
// as they do while a placeholder serves; activating applies the flags (showing the banner when the
// game wants it and has not destroyed it), deactivating writes its state into them and takes it
// off the screen. Built so far: that; the blockers, the gates of its own and the reloads come with
// the banner controller.

#include <memory>

#include "platform/math/Vector2Int.h"
#include "sdk/monetization/BottomArea.h"
#include "sdk/monetization/internal/BaseBannerController.h"

namespace Velmo::Ostrel::Monetization::Internal::Max {

class MaxBannerController : public BaseBannerController {
public:
    static constexpr Platform::Vector2Int BannerSize{320, 48};

    MaxBannerController();

    void Initialize() override;
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override { return 0; }
    bool OnScreen() const override;
    void Create() override;
    // Hides it first when it is shown, and releases the bottom area.
    void Destroy() override;
    void Show() override;
    void Hide() override;

    BottomArea* Area() const { return _bottomArea.get(); }

private:
    void ShowNow();
    void HideNow();

    bool _isActivated = false;
    // What the game last asked.
    bool _created = true;
    bool _wantShown = false;
    std::unique_ptr<BottomArea> _bottomArea;
};

}  // namespace Velmo::Ostrel::Monetization::Internal::Max
