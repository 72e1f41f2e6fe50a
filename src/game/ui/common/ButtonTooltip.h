#pragma once
// A small bubble beside a button that fades and scales in, closes itself after a while, and fades
// and scales out; Toggle flips it (a never-shown bubble counts as hidden). Main thread.

#include <optional>
#include <string>

#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/CanvasGroup.h"

namespace ZuvodoRazidav::UI::Common {

class ButtonTooltip : public Platform::Component {
public:
    using TweenSettings = Kivo::Systems::TweenSystem::TweenSettings;

    // Raised on every animated change, with the new state.
    Platform::Event<ButtonTooltip*, bool> VisibilityChanged;

    // A request equal to the current state does nothing. Without animation the bubble is shown or
    // hidden at once (no event); with it, it fades and scales, and once shown closes itself after
    // the auto-close delay.
    void SetIsVisible(bool isVisible, bool animated);
    // Animated; the first toggle shows the bubble.
    void Toggle();
    // Without a text logs "SetText called but _Text is not assigned in ButtonTooltip.".
    void SetText(const std::string& text);
    // None before the first change.
    std::optional<bool> IsVisible() const { return _isVisible; }

    // --- Designer settings ---
    void SetCanvasGroup(Platform::UI::CanvasGroup* group) { CanvasGroup_ = group; }
    void SetTextComponent(Kivo::Core::Tools::CompositeRichText* text) { Text_ = text; }
    void SetFadeInTweenSettings(TweenSettings settings) { FadeInTweenSettings_ = std::move(settings); }
    void SetFadeOutTweenSettings(TweenSettings settings) { FadeOutTweenSettings_ = std::move(settings); }
    void SetScaleInTweenSettings(TweenSettings settings) { ScaleInTweenSettings_ = std::move(settings); }
    void SetScaleOutTweenSettings(TweenSettings settings) { ScaleOutTweenSettings_ = std::move(settings); }
    void SetAutoCloseDelay(float seconds) { AutoCloseDelay_ = seconds; }

protected:
    void OnDestroy() override;

private:
    void CancelTweens();
    Platform::UI::CanvasGroup* Group() const;

    Platform::Ref<Platform::UI::CanvasGroup> CanvasGroup_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> Text_;
    TweenSettings FadeInTweenSettings_ = TweenSettings::Default();
    TweenSettings FadeOutTweenSettings_ = TweenSettings::Default();
    TweenSettings ScaleInTweenSettings_ = TweenSettings::Default();
    TweenSettings ScaleOutTweenSettings_ = TweenSettings::Default();
    float AutoCloseDelay_ = 2;

    std::optional<bool> _isVisible;
    Kivo::Systems::TweenSystem::Main::TweenHandle _alphaTween;
    Kivo::Systems::TweenSystem::Main::TweenHandle _scaleTween;
    Kivo::Systems::TweenSystem::Main::TweenHandle _autoCloseDelayTween;
};

}  // namespace ZuvodoRazidav::UI::Common
