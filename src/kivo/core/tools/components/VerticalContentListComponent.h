#pragma once
// Stacks the children of a content rectangle from the top down, below a top margin and spacing
// apart, and can size the content's height to fit them with a bottom margin. Children active by
// themselves take part (whether their parents are active is not looked at). Without a live
// content rectangle it does nothing.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Kivo::Core::Tools::Components {

class VerticalContentListComponent : public Platform::Component {
public:
    Platform::RectTransform* Content() const { return Content_.GetOrNull(); }
    void SetContent(Platform::RectTransform* content) { Content_ = content; }
    float Spacing() const { return Spacing_; }
    void SetSpacing(float spacing) { Spacing_ = spacing; }
    float BottomSpacing() const { return BottomSpacing_; }
    void SetBottomSpacing(float spacing) { BottomSpacing_ = spacing; }
    float TopSpacing() const { return TopSpacing_; }
    void SetTopSpacing(float spacing) { TopSpacing_ = spacing; }
    bool SetContainerHeight() const { return SetContainerHeight_; }
    void SetSetContainerHeight(bool set) { SetContainerHeight_ = set; }

    // Each child's anchored y becomes minus the middle of its place in the stack (its x stays);
    // the content's height the stack's with both margins.
    void CalculateAndArrangeContent();

private:
    Platform::Ref<Platform::RectTransform> Content_;
    float Spacing_ = 10;
    float BottomSpacing_ = 500;
    float TopSpacing_ = 100;
    bool SetContainerHeight_ = true;
};

}  // namespace Kivo::Core::Tools::Components
