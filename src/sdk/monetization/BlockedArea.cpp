/*
 * Turns the blocker settings into a height function once, at Init, and calls that function again
 * at each activation to create the native view. Init must therefore run before SetActive has any
 * effect.
 */
#include "sdk/monetization/BlockedArea.h"

#include <cstdint>

#include "platform/render/Screen.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/BottomArea.h"
#include "sdk/tools/NumberConversion.h"

namespace Velmo::Ostrel::Monetization {

namespace {
int Pixels(double value) { return Tools::NumberConversion::TruncateSaturating<std::int32_t>(value); }
float BottomInset() { return Tools::NativeData::SafeArea().y; }
float ScreenHeight() { return static_cast<float>(Platform::Screen::Height()); }
}  // namespace

void BlockedArea::Init() {
    // A copy, so a later settings refresh does not change the height rule of an area already set
    // up.
    _blockedAreaConfig = BannerConfig::BannerBlocker();
    const float height = _blockedAreaConfig.height;
    switch (_blockedAreaConfig.heightType) {
        case BlockedAreaType::PixelBased: _getHeight = [height] { return Pixels(height); }; break;
        case BlockedAreaType::SafeAreaBased: _getHeight = [] { return Pixels(BottomInset()); }; break;
        case BlockedAreaType::RatioBased: _getHeight = [height] { return Pixels(height * ScreenHeight()); }; break;
        // This function captures the object's address, so the object must stay in place after
        // Init.
        case BlockedAreaType::BannerRelativeRatio: _getHeight = [this] { return GetBannerRelativeHeight(); }; break;
        default: _getHeight = nullptr; break;
    }
    if (!_getHeight) return;
    if (_getHeight() > 0 || _blockedAreaConfig.heightType == BlockedAreaType::BannerRelativeRatio)
        _blocker = Core::Internal::ReflectionHelper::GetServiceInstance<Tools::BaseBottomAreaBlocker>();
}

int BlockedArea::GetBannerRelativeHeight() const {
    // With a relative safe height of 0.08, a 2000-pixel screen, a configured height of 0.5 and an
    // inset of 40, the result is 80 + 40 = 120. The safe height is that of the last bottom area
    // made.
    return Pixels(BottomArea::RelativeSafeHeight() * ScreenHeight() * _blockedAreaConfig.height + BottomInset());
}

void BlockedArea::SetActive(bool active) {
    if (!_blocker || !_getHeight) return;
    if (active)
        _blocker->Create(_getHeight());
    else
        _blocker->Destroy();
}

}  // namespace Velmo::Ostrel::Monetization
