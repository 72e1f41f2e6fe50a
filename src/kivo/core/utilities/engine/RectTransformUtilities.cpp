#include "kivo/core/utilities/engine/RectTransformUtilities.h"

#include "platform/scene/RectTransform.h"

namespace Kivo::Core::Utilities::Engine {

void RectTransformUtilities::Stretch(Platform::RectTransform& rectTransform) {
    rectTransform.SetAnchorMin({0, 0});
    rectTransform.SetAnchorMax({1, 1});
    rectTransform.SetOffsetMin({0, 0});
    rectTransform.SetOffsetMax({0, 0});
}

}  // namespace Kivo::Core::Utilities::Engine
