#pragma once
// Places the children of a content rectangle side by side from left to right, spacing apart, and
// can size the content's width to fit them. Only children active both by themselves and in the
// hierarchy take part. Without a live content rectangle it does nothing.

#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"

namespace Kivo::Core::Tools::Components {

class HorizontalContentList final {
public:
    explicit HorizontalContentList(Platform::RectTransform* content, float spacing = 10, bool setContentWidth = true)
        : _content(content), _spacing(spacing), _setContentWidth(setContentWidth) {}

    // Each child's anchored x becomes the middle of its place in the row (its y stays); the
    // content's width the row's, without spacing after the last child (0 without children).
    void CalculateAndArrangeContent();

private:
    Platform::Ref<Platform::RectTransform> _content;
    float _spacing;
    bool _setContentWidth;
};

}  // namespace Kivo::Core::Tools::Components
