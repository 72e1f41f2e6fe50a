#pragma once
// The developer toast's settings asset ("ToastConfig.json" among the resources; the defaults
// below when there is none): the message's font, size and line spacing, the timings, the tweens of the fade
// in, fade out and scale in, the container's distance from the bottom and the rise while fading,
// in canvas units of the 1080 × 1920 reference resolution, and the text colour per toast type.
//
// JSON: the fields' names ("_FontSize", "_FadeInSettings", ...); a member that is missing or null
// keeps its default; tween settings as the tween assets write them, colours as {"r","g","b","a"}.
// Fonts are not assets here: "_Font" is set from code.

#include <nlohmann/json_fwd.hpp>

#include <memory>

#include "kivo/core/logging/ToastType.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/render/Color.h"

namespace Platform {
class Font;
}

namespace Kivo::Systems::DevFloatingToast {

class ToastConfig {
public:
    using TweenSettings = TweenSystem::TweenSettings;

    // None keeps the text component's own font.
    const Platform::Font* Font() const { return Font_; }
    float FontSize() const { return FontSize_; }
    float LineSpacing() const { return LineSpacing_; }
    float InitialDelay() const { return InitialDelay_; }
    float MinInterval() const { return MinInterval_; }
    float DisplayDuration() const { return DisplayDuration_; }
    const TweenSettings& FadeInSettings() const { return FadeInSettings_; }
    const TweenSettings& FadeOutSettings() const { return FadeOutSettings_; }
    const TweenSettings& ScaleInSettings() const { return ScaleInSettings_; }
    float BottomMargin() const { return BottomMargin_; }
    float MoveUpDistance() const { return MoveUpDistance_; }
    // The error colour for Error, the info colour for any other type.
    Platform::Color GetColor(Core::Logging::ToastType type) const;

    void SetFont(const Platform::Font* font) { Font_ = font; }
    void SetFontSize(float size) { FontSize_ = size; }
    void SetInitialDelay(float seconds) { InitialDelay_ = seconds; }
    void SetMinInterval(float seconds) { MinInterval_ = seconds; }
    void SetDisplayDuration(float seconds) { DisplayDuration_ = seconds; }

    // Throws on data it cannot use (nlohmann's errors, FormatException for a number that is not
    // finite).
    static std::shared_ptr<ToastConfig> FromJson(const nlohmann::json& json);

private:
    const Platform::Font* Font_ = nullptr;
    float FontSize_ = 32;
    float LineSpacing_ = 0;
    float InitialDelay_ = 2;
    float MinInterval_ = 1;
    float DisplayDuration_ = 2;
    TweenSettings FadeInSettings_{0.2f, Core::Vendor::Ease::OutQuad, 0};
    TweenSettings FadeOutSettings_{0.3f, Core::Vendor::Ease::InQuad, 0};
    TweenSettings ScaleInSettings_{0.2f, Core::Vendor::Ease::OutBack, 0};
    float BottomMargin_ = 150;
    float MoveUpDistance_ = 50;
    Platform::Color InfoColor_{1, 1, 1, 1};
    Platform::Color ErrorColor_{1, 0.4f, 0.4f, 1};
};

}  // namespace Kivo::Systems::DevFloatingToast
