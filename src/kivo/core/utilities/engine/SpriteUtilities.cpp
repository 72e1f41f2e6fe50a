/*
 * Compares the aspect of an image's sprite with that of its rectangle and replaces the local scale
 * so that the drawn shape matches the sprite.
 */
#include "kivo/core/utilities/engine/SpriteUtilities.h"

#include "platform/app/Debug.h"
#include "platform/render/Sprite.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace Kivo::Core::Utilities::Engine {

void SpriteUtilities::FitToNativeAspectWithScale(Platform::UI::Image& image) {
    const Platform::Sprite* sprite = image.GetSprite();
    if (!sprite) {
        Platform::Debug::LogError("Sprite is null");
        return;
    }
    Platform::RectTransform* rectTransform = image.GetRectTransform();
    const Platform::Rect rect = rectTransform->GetRect();
    const float spriteAspect = sprite->rect.width / sprite->rect.height;
    const float rectAspect = rect.width / rect.height;
    // A square sprite in a 200 × 100 rectangle gets x scale 1 * 100 / 200 = 0.5 and is drawn 100 ×
    // 100.
    if (rectAspect > spriteAspect) rectTransform->SetLocalScale({spriteAspect * rect.height / rect.width, 1, 1});
    else rectTransform->SetLocalScale({1, rect.width / spriteAspect / rect.height, 1});
}

}  // namespace Kivo::Core::Utilities::Engine
