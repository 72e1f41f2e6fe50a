/*
 * Widens the spacing of a vertical layout on screens taller than 1080 x 1920 in proportion. The
 * spacing is set on enabling and again at each orientation change; the listener is removed in
 * OnDestroy, not on disabling.
 */
#include "sdk/privacy/PreATTContentSizeFitter.h"

#include <algorithm>

#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "sdk/core/tools/OrientationManager.h"

namespace Velmo::Ostrel::Privacy {

namespace {
using Tools::OrientationManager;
}  // namespace

float PreATTContentSizeFitter::Spacing(float width, float height, int childCount) {
    const int w = static_cast<int>(width);
    const int h = static_cast<int>(height);
    // The height beyond a 9:16 screen of this width. Multiplying first matters, since 1920 / 1080
    // alone is 1 in integers.
    const int extra = h - w * 1920 / 1080;
    if (extra < 0) return DEFAULT_SPACING;
    const float scale = std::min(h / 1920.0f, w / 1080.0f);
    // Just over half of the extra height is shared among the children, then divided by the scale
    // to leave screen pixels. With four children, 1080 x 2400 gives 480 * 0.53 / 4 / 1 = 63.6
    // above the default; 1440 x 3200 gives 640 * 0.53 / 4 / 1.333, again 63.6. The max avoids
    // dividing by zero children.
    return extra * 0.53f / static_cast<float>(std::max(childCount, 1)) / scale + DEFAULT_SPACING;
}

void PreATTContentSizeFitter::OnEnable() {
    ApplySpacing({static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())});
    // Enabled again, it stays one listener: a second one would outlive the component.
    const OrientationManager::OrientationListener listener("SetSpacing", this, &PreATTContentSizeFitter::OnOrientationChanged);
    OrientationManager::RemovePersistentListener(listener);
    OrientationManager::AddPersistentListener(listener);
}

void PreATTContentSizeFitter::OnDestroy() {
    OrientationManager::RemovePersistentListener(
        OrientationManager::OrientationListener("SetSpacing", this, &PreATTContentSizeFitter::OnOrientationChanged));
}

void PreATTContentSizeFitter::OnOrientationChanged(Platform::ScreenOrientation, Platform::Vector2 size) {
    ApplySpacing(size);
}

void PreATTContentSizeFitter::ApplySpacing(Platform::Vector2 size) {
    auto* layout = GetGameObject()->GetComponent<Platform::UI::VerticalLayoutGroup>();
    if (!layout) return;
    layout->SetSpacing(Spacing(size.x, size.y, GetTransform()->ChildCount()));
}

}  // namespace Velmo::Ostrel::Privacy
