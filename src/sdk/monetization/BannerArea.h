#pragma once
// The strip drawn behind the banner: its background image in the banner settings' colour and an
// optional close button, shown while close listeners exist. Its rectangle is anchored along the
// bottom edge of the SDK canvas and stretched across its width. Main thread.

#include "platform/math/Rect.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::Monetization {

class BannerArea : public Platform::Component {
public:
    // The template's parts.
    Platform::Ref<Platform::GameObject> _closeButtonObj;
    Platform::Ref<Platform::UI::Button> _closeButton;
    Platform::Ref<Platform::UI::Image> _bg;

    // The background's colour from the banner settings ("color" as an HTML colour; one that does
    // not read gives transparent black), the close button hooked up and shown when listened to.
    void Init();
    // Sizes the strip for a banner of that nominal size; a height of (about) 0 empties it and keeps
    // relativeHeight as it was.
    void SetSize(float width, float height);
    // The strip from the bottom-left corner up to (rect's height + y-minimum) over the screen
    // height, across the full width.
    void SetSize(const Platform::Rect& rect);
    // Calls every close listener, each isolated.
    void OnButtonClick();
    void AddCloseButtonListener(const Tools::Internal::Action& listener);
    void RemoveCloseButtonListener(const Tools::Internal::Action& listener);
    void SetActive(bool active);

    float RelativeHeight() const { return relativeHeight; }

private:
    Platform::RectTransform* Rect();
    void ShowCloseButton(bool shown);

    Platform::Ref<Platform::RectTransform> _rectTransform;
    float relativeHeight = 0;
    Tools::Internal::ListenerList<> _closeButtonPress;
};

}  // namespace Velmo::Ostrel::Monetization
