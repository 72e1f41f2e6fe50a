#pragma once
// The feel of a button: every click of the button on its object plays the type's vibration and
// then its sound in the game's audio session. Before the game has its configuration (or a session)
// the missing part is skipped. Main thread.

#include "game/config/ButtonFeedbackConfig.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav::UI::Common {

class ButtonFeedback : public Platform::Component {
public:
    void SetType(Config::ButtonFeedbackConfig::ButtonType type) { Type_ = type; }

    void Play() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Config::ButtonFeedbackConfig::ButtonType Type_ = Config::ButtonFeedbackConfig::ButtonType::Basic;
    Platform::Ref<Kivo::Core::EngineUIReplacements::SimpleButton> _button;
    Platform::SubscriptionToken _clickToken;
};

}  // namespace ZuvodoRazidav::UI::Common
