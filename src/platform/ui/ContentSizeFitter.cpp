/*
 * Both setters and the frame callbacks end in SetLayout, which resizes the rectangle along the
 * fitted axes.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutUtility.h"

namespace Platform::UI {

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    _horizontalFit = mode;
    SetLayout();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    _verticalFit = mode;
    SetLayout();
}

// Does nothing while inactive or without a RectTransform. Width is set before the preferred height
// is asked for, so a height that depends on width sees the new one.
void ContentSizeFitter::SetLayout() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    if (!IsActiveAndEnabled() || !rect) return;
    if (_horizontalFit == FitMode::PreferredSize)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, LayoutUtility::GetPreferredWidth(*rect));
    if (_verticalFit == FitMode::PreferredSize)
        rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, LayoutUtility::GetPreferredHeight(*rect));
}

}  // namespace Platform::UI
