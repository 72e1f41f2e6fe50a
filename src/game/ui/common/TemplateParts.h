#pragma once
// Small pieces the game's screen templates are built from, so that each builder only says what
// its screen holds.

#include <string_view>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"

namespace Platform {
class GameObject;
class RectTransform;
}  // namespace Platform
namespace Platform::UI {
class InputField;
}
namespace Kivo::Core::EngineUIReplacements {
class SimpleButton;
}
namespace Kivo::Core::Tools {
class CompositeRichText;
}
namespace ZuvodoRazidav::UI::ViewControllers::Coin {
class CoinCountView;
}

namespace ZuvodoRazidav::UI::Common {

class OverlayView;

class TemplateParts {
public:
    TemplateParts() = delete;

    static constexpr std::string_view GameName = "Spyglade";
    // The dark plate that keeps a white label readable over a bright button or picture.
    static constexpr Platform::Color LabelPlate{0.1f, 0.1f, 0.15f, 0.6f};

    static Platform::RectTransform* RectOf(Platform::GameObject& object);
    // The root of a screen: stretched over its parent, with its own canvas and canvas group.
    static void ScreenRoot(Platform::GameObject& root);
    // The same with a raycaster of its own: a screen with buttons (a canvas is hit only through
    // its own raycaster).
    static void InteractiveScreenRoot(Platform::GameObject& root);
    // A UI child of parent stretched over it.
    static Platform::GameObject* StretchedChild(Platform::GameObject& parent, std::string_view name);
    // A stretched child showing a plain colour.
    static Platform::GameObject* Panel(Platform::GameObject& parent, std::string_view name, Platform::Color color);
    // A stretched child with a centred line of text in the default font.
    static Platform::GameObject* Label(Platform::GameObject& parent, std::string_view name, std::string_view text,
                                       int fontSize);
    // A label whose text is the localized text of key in the current language, kept up to date.
    static Platform::GameObject* LocalizedLabel(Platform::GameObject& parent, std::string_view name, std::string_view key,
                                                int fontSize);
    // The game's name in large bold letters over a soft shadow, centred in a child of that size
    // pinned at anchor: the title of the start-up and loading screens.
    static Platform::GameObject* GameTitle(Platform::GameObject& parent, Platform::Vector2 anchor, Platform::Vector2 size,
                                           int fontSize);
    // A UI child of the given size pinned to a point of its parent (anchor and pivot both there,
    // (0.5, 0) the bottom centre), placed at position from it.
    static Platform::GameObject* AnchoredChild(Platform::GameObject& parent, std::string_view name, Platform::Vector2 anchor,
                                               Platform::Vector2 size, Platform::Vector2 position = {});
    // The root of a card laid out in a list: pinned to its parent's bottom centre at size, on a
    // plate of color.
    static void CardRoot(Platform::GameObject& root, Platform::Vector2 size, Platform::Color color);
    // An anchored child that is a button: a plain colour with a centred label.
    static Kivo::Core::EngineUIReplacements::SimpleButton* Button(Platform::GameObject& parent, std::string_view name,
                                                                  Platform::Vector2 anchor, Platform::Vector2 size,
                                                                  Platform::Vector2 position, Platform::Color color,
                                                                  std::string_view text, int fontSize);
    // Where a popup's "X" close button sits and how it looks; the defaults are the usual one, in
    // the panel's top right corner.
    struct CloseButtonLook {
        std::string_view name = "CloseButton";
        Platform::Vector2 anchor{1, 1};
        Platform::Vector2 size{110, 110};
        Platform::Vector2 position{-20, -20};
        Platform::Color color{0.55f, 0.2f, 0.2f, 1};
        int fontSize = 56;
    };
    // A button labelled "X" that closes the popup parent belongs to.
    static Kivo::Core::EngineUIReplacements::SimpleButton* CloseButton(Platform::GameObject& parent);
    static Kivo::Core::EngineUIReplacements::SimpleButton* CloseButton(Platform::GameObject& parent,
                                                                       const CloseButtonLook& look);
    // The same with the localized text of key as its label.
    static Kivo::Core::EngineUIReplacements::SimpleButton* LocalizedButton(Platform::GameObject& parent,
                                                                           std::string_view name, Platform::Vector2 anchor,
                                                                           Platform::Vector2 size, Platform::Vector2 position,
                                                                           Platform::Color color, std::string_view key,
                                                                           int fontSize);
    // A stretched "Overlay" child lifting objects over its "Background" dim (hidden until the
    // overlay shows): the guide layer of the tutorials and explanations.
    static OverlayView* DimmedOverlay(Platform::GameObject& parent);
    // An anchored child with a centred line of text set through a rich text (empty at first).
    static Kivo::Core::Tools::CompositeRichText* RichText(Platform::GameObject& parent, std::string_view name,
                                                          Platform::Vector2 anchor, Platform::Vector2 size,
                                                          Platform::Vector2 position, int fontSize);
    // An anchored text field on a light plate, its placeholder the localized text of placeholderKey.
    static Platform::UI::InputField* TextField(Platform::GameObject& parent, std::string_view name,
                                               std::string_view placeholderKey, Platform::Vector2 anchor,
                                               Platform::Vector2 size, Platform::Vector2 position);
    // A coin counter: an anchored dark plate with the figure, not yet initialized.
    static ViewControllers::Coin::CoinCountView* CoinCounter(Platform::GameObject& parent, Platform::Vector2 anchor,
                                                             Platform::Vector2 position);
};

}  // namespace ZuvodoRazidav::UI::Common
