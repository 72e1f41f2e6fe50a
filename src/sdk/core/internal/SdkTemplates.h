#pragma once
// The SDK's own UI templates, which the shipped "ResourceData" names: the SDK canvas (a screen
// overlay canvas above the game's, with its scaler and raycaster), the loading blocker (a
// full-screen, input-catching veil, built inactive: callers show it by activating it), the
// screenshot button, the admin UI (admin/AdminTemplates.h), the immediate update
// popup (a veil over the whole screen with its message and the "Update" button of its
// ForceUpdatePanel), the privacy part's two popups (PrivacyTemplates.h) and the two strips under
// the banner (BottomAreaTemplates.h), and the arcade promotion popup (a veil with a card, its
// "Play now" and close buttons on its ArcadePromotion). Their content beyond that comes with the
// parts that use them.

#include <string_view>

#include <string>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmo::Ostrel::Core::Internal {

class SdkTemplates {
public:
    SdkTemplates() = delete;

    static constexpr std::string_view CanvasName = "Ostrel/Canvas";
    static constexpr std::string_view LoadingBlockerName = "Ostrel/LoadingBlocker";
    static constexpr std::string_view SamsungIAPName = "Ostrel/SamsungIAP";
    static constexpr std::string_view AdminPanelName = "Ostrel/AdminPanel";
    static constexpr std::string_view AdminPanelButtonName = "Ostrel/AdminPanelButton";
    static constexpr std::string_view ScreenShotButtonName = "Ostrel/ScreenShotButton";
    static constexpr std::string_view HeaderAreaName = "Ostrel/HeaderArea";
    static constexpr std::string_view ForceUpdateImmediateName = "Ostrel/ForceUpdateImmediate";
    static constexpr std::string_view ForceUpdateMessage = "A new version of the game is available. Please update to keep playing.";
    static constexpr std::string_view ArcadePromotionPopupName = "Ostrel/ArcadePromotionPopup";
    // Sorts the SDK canvas above the game's canvases.
    static constexpr int CanvasSortingOrder = 30000;

    // Registers each of them whose name has no template yet, so an app's own template of that
    // name stays.
    static void RegisterMissing();

    // Layout of a template's UI object: filling its parent, or a rectangle of the given size in
    // canvas units anchored (and pivoted) at the point of its parent. Throws
    // InvalidOperationException for an object without a UI rectangle.
    static void Stretch(Platform::GameObject& object);
    static void Place(Platform::GameObject& object, Platform::Vector2 anchor, Platform::Vector2 size);

    // The parts the templates are built of, for other parts' templates: a UI child, a filled face,
    // a centred label in the default font, a filled button with its caption.
    static Platform::GameObject& AddChild(Platform::GameObject& parent, const std::string& name);
    static Platform::UI::Image& AddFill(Platform::GameObject& object, const Platform::Color& color);
    static Platform::UI::Text& AddLabel(Platform::GameObject& object, std::string text, int size,
                                        const Platform::Color& color);
    static Platform::UI::Button& AddButton(Platform::GameObject& object, const Platform::Color& color,
                                           std::string caption, int size);
};

}  // namespace Velmo::Ostrel::Core::Internal
