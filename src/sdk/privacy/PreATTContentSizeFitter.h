#pragma once
// A layout component of the pre-prompt popups: it sets the spacing of the vertical layout group of
// its object for the screen's size when it is enabled and whenever the SDK's orientation manager
// tells of a new shape or size (a lasting listener, gone with the component). The spacing is 15 on
// screens as wide as 9:16 or wider; on taller ones the extra height over 9:16, shared among the
// object's children and scaled to the reference size of 1080 x 1920, plus 15.

#include "platform/math/Vector2.h"
#include "platform/render/ScreenOrientation.h"
#include "platform/scene/Component.h"

namespace Velmo::Ostrel::Privacy {

class PreATTContentSizeFitter : public Platform::Component {
public:
    static constexpr float DEFAULT_SPACING = 15;

    // The sizes are truncated to whole pixels; at least one child counts.
    static float Spacing(float width, float height, int childCount);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnOrientationChanged(Platform::ScreenOrientation orientation, Platform::Vector2 size);
    void ApplySpacing(Platform::Vector2 size);
};

}  // namespace Velmo::Ostrel::Privacy
