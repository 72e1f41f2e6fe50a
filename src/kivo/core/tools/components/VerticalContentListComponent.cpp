/*
 * Collects the active child rectangles first, then places them with one running offset, from which
 * the content's height is also derived.
 */
#include "kivo/core/tools/components/VerticalContentListComponent.h"

#include "kivo/core/tools/pool/PooledList.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::Tools::Components {

void VerticalContentListComponent::CalculateAndArrangeContent() {
    Platform::RectTransform* content = Content_.GetOrNull();
    if (!content) return;
    PooledList<Platform::RectTransform*> children = PooledList<Platform::RectTransform*>::New();
    for (Platform::Transform* child : content->Children()) {
        auto* rect = dynamic_cast<Platform::RectTransform*>(child);
        if (rect && child->GetGameObject()->ActiveSelf()) children.Add(rect);
    }
    float y = TopSpacing_;
    for (Platform::RectTransform* child : children) {
        const float height = child->GetRect().height;
        // With the default margins, two children 100 high get y -150 and -260, and the offset ends
        // at 320.
        child->SetAnchoredPosition({child->AnchoredPosition().x, -(y + height / 2)});
        y += height + Spacing_;
    }
    if (SetContainerHeight_) {
        // The loop adds a gap after the last child too, so one is taken back: 320 - 10 + 500 =
        // 810.
        const float height = children.Count() > 0 ? y - Spacing_ + BottomSpacing_ : TopSpacing_ + BottomSpacing_;
        content->SetSizeDelta({content->SizeDelta().x, height});
    }
    children.Dispose();
}

}  // namespace Kivo::Core::Tools::Components
