#pragma once
// Sizes its object's UI rectangle to what the rectangle's content prefers (LayoutUtility's
// preferred size: a layout group's children, a text's lines), along each axis set to
// PreferredSize; an Unconstrained axis is left as it is. The size is set around the pivot,
// keeping the anchors. Applied when enabled, when a setting changes and in every LateUpdate.

#include "platform/scene/Component.h"

namespace Platform::UI {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, PreferredSize = 2 };

    FitMode HorizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode mode);

    // Sizes the rectangle now.
    void SetLayout();

protected:
    void OnEnable() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Platform::UI
