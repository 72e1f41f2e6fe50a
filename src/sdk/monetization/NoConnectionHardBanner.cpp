#include "sdk/monetization/NoConnectionHardBanner.h"

#include <cstddef>

namespace Velmo::Ostrel::Monetization {

// The routine stops by itself when the object goes inactive.
void NoConnectionHardBanner::OnEnable() { StartRoutine(SwapImage()); }

Platform::Routine NoConnectionHardBanner::SwapImage() {
    if (_hardBannerImages.empty()) co_return;
    for (std::size_t index = 0;; ++index) {
        if (Platform::UI::Image* image = _bannerImage.GetOrNull())
            image->SetSprite(_hardBannerImages[index % _hardBannerImages.size()].get());
        co_yield Platform::Routines::WaitForSeconds{SwapSeconds};
    }
}

}  // namespace Velmo::Ostrel::Monetization
