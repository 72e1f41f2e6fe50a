#pragma once
// The home screen's coming-soon activator: once the arena's onboarding is done (or while the
// arena runs) it shows the level number while the arena is active and the arena's round number
// otherwise; a tap shows the coming-soon popup that fits. Hidden before the onboarding with the
// arena inactive. No state of its own. Main thread.

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

class ComingSoonActivatorView : public Platform::Component {
public:
    // Reads the stored arena state now; repeated calls leave one click subscription.
    void Initialize();
    // The game's coming-soon popup while the arena is active, else the arena's own.
    static void ShowComingSoon();

    // --- Designer settings ---
    void SetButton(Kivo::Core::EngineUIReplacements::SimpleButton* button) { Button_ = button; }
    void SetLevelTextContainer(Platform::GameObject* container) { LevelTextContainer_ = container; }
    void SetArenaTextContainer(Platform::GameObject* container) { ArenaTextContainer_ = container; }
    void SetRoundText(Kivo::Core::Tools::CompositeRichText* text) { RoundText_ = text; }
    void SetLevelText(Kivo::Core::Tools::CompositeRichText* text) { LevelText_ = text; }

private:
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;
    Platform::Ref<Platform::GameObject> LevelTextContainer_;
    Platform::Ref<Platform::GameObject> ArenaTextContainer_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> RoundText_;
    Platform::Ref<Kivo::Core::Tools::CompositeRichText> LevelText_;
};

}  // namespace ZuvodoRazidav::UI::Common
