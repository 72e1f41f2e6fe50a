#pragma once
// The settings of a context's viewer canvas, designer-set on the context; a context without one
// gets a record with these defaults. SafeArea and ScreenSize are the SDK's, through the bridge.

#include <cstdint>
#include <string>

#include "framework/core/view/ReferenceScreen.h"
#include "framework/core/view/RenderSpace.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2Int.h"

namespace Velmo::Tamber::View {

struct ViewerProperties {
    bool overrideSorting = false;
    int sortingLayerId = 0;
    std::string sortingLayerName;
    std::int16_t sortingOrder = 0;
    bool hasRaycaster = true;
    bool pixelPerfect = false;
    bool forceGammaColorSpace = false;
    RenderSpace renderSpace = RenderSpace::Camera;
    Platform::Vector2Int manualReferenceScreen{0, 0};
    ReferenceScreen referenceScreen = ReferenceScreen::Standard916;
    bool makeReferenceEven = false;
    bool overridePlaneDistance = false;
    float planeDistance = 1;

    // The canvas scaler's reference resolution these settings give.
    Platform::Vector2Int ReferenceResolution() const;

    static Platform::Rect SafeArea();
    static Platform::Vector2Int ScreenSize();
};

}  // namespace Velmo::Tamber::View
