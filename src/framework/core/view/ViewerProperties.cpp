/*
 * Works out the reference resolution and passes on the safe area and screen size from NativeData.
 */
#include "framework/core/view/ViewerProperties.h"

#include "framework/core/ostrel/NativeData.h"

namespace Velmo::Tamber::View {

Platform::Vector2Int ViewerProperties::ReferenceResolution() const {
    Platform::Vector2Int size = manualReferenceScreen;
    // The preset applies only when both manual sizes are zero.
    if (size.x == 0 && size.y == 0) size = {375, referenceScreen == ReferenceScreen::Narrow9195 ? 813 : 667};
    // Rounds odd sizes down: 375 x 813 becomes 374 x 812.
    if (makeReferenceEven) size = {size.x - size.x % 2, size.y - size.y % 2};
    return size;
}

Platform::Rect ViewerProperties::SafeArea() { return Ostrel::NativeData::SafeArea(); }

Platform::Vector2Int ViewerProperties::ScreenSize() { return Ostrel::NativeData::ScreenSize(); }

}  // namespace Velmo::Tamber::View
