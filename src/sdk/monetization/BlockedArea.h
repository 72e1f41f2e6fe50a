#pragma once
// The native view of the Android side over the bottom of the screen (Tools::BaseBottomAreaBlocker),
// sized by the banner settings' "blocker" (read at Init), every height in pixels truncated toward
// zero:
//
//   None (and any other value)  no view
//   PixelBased                  height
//   SafeAreaBased               the screen safe area's bottom inset
//   RatioBased                  height x the screen's height
//   BannerRelativeRatio         the bottom area's relative safe height x the screen's height x
//                               height + the bottom inset (GetBannerRelativeHeight)
//
// The platform's service is taken only when the height is above 0 at Init, or for
// BannerRelativeRatio, whose height is known once the safe strip is sized. Main thread.

#include <functional>
#include <memory>

#include "sdk/core/tools/BaseBottomAreaBlocker.h"
#include "sdk/monetization/BlockedAreaConfig.h"

namespace Velmo::Ostrel::Monetization {

class BlockedArea {
public:
    void Init();
    int GetBannerRelativeHeight() const;
    // Creates the view at the height of now, or destroys it; nothing without a view.
    void SetActive(bool active);

    bool HasBlocker() const { return _blocker != nullptr; }

private:
    std::unique_ptr<Tools::BaseBottomAreaBlocker> _blocker;
    std::function<int()> _getHeight;
    BlockedAreaConfig _blockedAreaConfig;
};

}  // namespace Velmo::Ostrel::Monetization
