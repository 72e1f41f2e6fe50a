#include "game/ui/common/ProxyLayoutElement.h"

#include "platform/ui/LayoutUtility.h"

namespace ZuvodoRazidav::UI::Common {

// Without a source it states no size (-1), so layout asks the object's other elements.
float ProxyLayoutElement::PreferredWidth() const {
    const Platform::RectTransform* source = Source_.GetOrNull();
    return source && source != GetTransform() ? Platform::UI::LayoutUtility::GetPreferredWidth(*source) : -1.0f;
}

float ProxyLayoutElement::PreferredHeight() const {
    const Platform::RectTransform* source = Source_.GetOrNull();
    return source && source != GetTransform() ? Platform::UI::LayoutUtility::GetPreferredHeight(*source) : -1.0f;
}

}  // namespace ZuvodoRazidav::UI::Common
