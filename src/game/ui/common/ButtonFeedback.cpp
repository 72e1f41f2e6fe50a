/*
 * Listens to the button on its own object from Awake until destruction. Configuration, session and
 * type are looked up on each click, so a change to them applies from the next one.
 */
#include "game/ui/common/ButtonFeedback.h"

#include "game/config/GameConfig.h"
#include "game/haptic/HapticPatternConfigExtensions.h"
#include "game/main/Game.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/systems/audiosystem/Extensions.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::Common {

void ButtonFeedback::Awake() {
    auto* button = GetGameObject()->GetComponent<Kivo::Core::EngineUIReplacements::SimpleButton>();
    if (!button) return;
    _button = button;
    _clickToken = button->Clicked.Add([this] { Play(); });
}

void ButtonFeedback::OnDestroy() {
    // The lookup covers both a button destroyed earlier and an Awake that found none.
    if (auto* button = _button.GetOrNull()) button->Clicked.Remove(_clickToken);
}

void ButtonFeedback::Play() const {
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    const std::shared_ptr<Config::ButtonFeedbackConfig> feedback = config ? config->ButtonFeedbackConfig() : nullptr;
    if (!feedback) return;
    // Played before the session check, so vibration works without an audio session.
    Haptic::HapticPatternConfigExtensions::TryPlay(feedback->GetHaptic(Type_));
    if (const auto& session = Main::Game::AudioSession())
        Kivo::Systems::AudioSystem::Extensions::TryPlayInSession(feedback->GetSfx(Type_), session);
}

}  // namespace ZuvodoRazidav::UI::Common
