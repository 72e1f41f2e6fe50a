/*
 * Paints and sizes the strip behind a banner and runs its close button. Init comes first; later
 * calls to either SetSize reshape the rectangle, while the listener list decides whether the
 * button is visible. Only the nominal-size overload measures relativeHeight.
 */
#include "sdk/monetization/BannerArea.h"

#include "platform/math/Mathf.h"
#include "platform/render/ColorUtility.h"
#include "platform/render/Screen.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/BottomAreaSizing.h"

namespace Velmo::Ostrel::Monetization {

Platform::RectTransform* BannerArea::Rect() {
    // A failed cast leaves the reference empty, so both SetSize overloads then return without
    // effect and the next call looks again.
    if (!_rectTransform) _rectTransform = dynamic_cast<Platform::RectTransform*>(GetTransform());
    return _rectTransform.GetOrNull();
}

void BannerArea::Init() {
    if (Platform::UI::Image* background = _bg.GetOrNull())
        background->SetColor(
            Platform::ColorUtility::TryParseHtmlString(BannerConfig::BannerBackground().color).value_or(Platform::Color{0, 0, 0, 0}));
    if (Platform::UI::Button* button = _closeButton.GetOrNull()) button->onClick.Add(this, &BannerArea::OnButtonClick);
    ShowCloseButton(!_closeButtonPress.IsEmpty());
}

void BannerArea::SetSize(float width, float height) {
    Platform::RectTransform* rect = Rect();
    if (!rect) return;
    const float scale = BottomAreaSizing::ResetScale(*rect);
    // Zero height must return before Size, which would still add the bottom inset to the strip.
    if (Platform::Mathf::Approximately(height, 0)) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
        rect->SetSizeDelta({rect->SizeDelta().x, 0});
        return;
    }
    // Scales the banner to the full screen width: 320 x 50 on 1080 pixels gives 50 * 3.375 =
    // 168.75 pixels. A zero width gives a zero slot instead of a division by zero.
    const float slot = width != 0 ? height * (static_cast<float>(Platform::Screen::Width()) / width) : 0.0f;
    relativeHeight = BottomAreaSizing::Size(*rect, BottomAreaSizing::CanvasHeight(slot, scale), scale);
}

void BannerArea::SetSize(const Platform::Rect& area) {
    Platform::RectTransform* rect = Rect();
    if (!rect) return;
    const int screenHeight = Platform::Screen::Height();
    rect->SetAnchorMin({0, 0});
    // An area at y 30 with height 150 on a 1920-pixel screen puts the top anchor at 180 / 1920 =
    // 0.09375.
    rect->SetAnchorMax({1, screenHeight > 0 ? (area.height + area.y) / static_cast<float>(screenHeight) : 0.0f});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
}

void BannerArea::OnButtonClick() { Tools::Internal::ListenerControlExtensions::SafeInvoke(_closeButtonPress); }

void BannerArea::AddCloseButtonListener(const Tools::Internal::Action& listener) {
    ShowCloseButton(true);
    _closeButtonPress.Add(listener);
}

void BannerArea::RemoveCloseButtonListener(const Tools::Internal::Action& listener) {
    _closeButtonPress.Remove(listener);
    // Other listeners may remain, so the button is hidden only once the list is empty.
    if (_closeButtonPress.IsEmpty()) ShowCloseButton(false);
}

void BannerArea::ShowCloseButton(bool shown) {
    if (Platform::GameObject* button = _closeButtonObj.GetOrNull()) button->SetActive(shown);
}

void BannerArea::SetActive(bool active) { GetGameObject()->SetActive(active); }

}  // namespace Velmo::Ostrel::Monetization
