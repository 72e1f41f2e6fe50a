#pragma once
// The home screen's big play button: it starts the next level (or, while the arena runs, the
// arena's round; or the arena itself once every level is finished) and shows the level or round
// number as localized text that follows language changes. Built so far: the choice of the click
// action, the text and its language updates; the number-change, crown and pulse animations come
// with the home screen's own work. Main thread.

#include <functional>
#include <string>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::UI::Common {

class PlayButtonComponent : public Platform::Component {
public:
    // Chooses the click action once (the arena's level while the arena runs; else the arena's
    // start when it should start, else the next level), writes GetLevelText(0) and follows
    // language changes. Once per instance (the home screen calls it).
    void Initialize();
    // "round" with "number" = the arena round + offset while the arena runs, else "play" with
    // "number" = the visual level number + offset.
    static std::string GetLevelText(int offset);
    void SetPlayButtonText(const std::string& text);
    void SetButtonTextOnLanguageChange();
    // The pulse when a reward lands in the button.
    void PlayButtonScaleAnimation();

    Kivo::Core::EngineUIReplacements::SimpleButton* Button() const { return Button_.GetOrNull(); }
    std::string Text() const;

    // --- Designer settings ---
    void SetButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { Button_ = button; }
    void SetButtonText(Kivo::Core::Tools::CompositeRichText* text) { ButtonText_ = text; }

protected:
    void OnDestroy() override;

private:
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> ButtonText_;
    std::function<void()> _clickAction;
};

}  // namespace ZuvodoRazidav::UI::Common
