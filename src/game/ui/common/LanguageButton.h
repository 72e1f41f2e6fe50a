#pragma once
// A language's button of the language screen: its click switches the game to that language; its
// mark shows exactly while that language is the current one, refreshed on every language change
// until the button is destroyed. Main thread.

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/app/SystemLanguage.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

class LanguageButton : public Platform::Component {
public:
    void Select();
    void Refresh();

    // --- Designer settings (before Start) ---
    Platform::SystemLanguage Language_ = Platform::SystemLanguage::English;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> Button_;
    Platform::Ref<Platform::GameObject> Toggle_;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace ZuvodoRazidav::UI::Common
