#include "kivo/core/tools/components/HorizontalContentList.h"

#include <vector>

#include "platform/scene/GameObject.h"

namespace Kivo::Core::Tools::Components {

void HorizontalContentList::CalculateAndArrangeContent() {
    Platform::RectTransform* content = _content.GetOrNull();
    if (!content) return;
    std::vector<Platform::RectTransform*> children;
    for (Platform::Transform* child : content->Children()) {
        const Platform::GameObject* object = child->GetGameObject();
        auto* rect = dynamic_cast<Platform::RectTransform*>(child);
        if (rect && object->ActiveSelf() && object->ActiveInHierarchy()) children.push_back(rect);
    }
    float x = 0;
    for (Platform::RectTransform* child : children) {
        const float width = child->GetRect().width;
        child->SetAnchoredPosition({x + width / 2, child->AnchoredPosition().y});
        x += width + _spacing;
    }
    if (!_setContentWidth) return;
    const float total = children.empty() ? 0 : x - _spacing;
    content->SetSizeDelta({total, content->SizeDelta().y});
}

}  // namespace Kivo::Core::Tools::Components
