#pragma once
// The runner of the in-level tutorials, started once per level session from the session's start-up
// queue (after the rating popup when one is due). The nine tutorial slots of GameConfig are
// examined in their fixed order against the stored current level index: the immediate tutorials
// run one after another while the gameplay screen takes no presses, each after a 400 ms pause of
// scaled time with item taps and the camera off and between an "onboarding" start and end event;
// the deferred ones are then armed on the session's item collects, their readiness latched once,
// and run strictly in slot order as they become ready. A slot left empty is logged as an error and
// skipped. The shared background is made once under the main canvas and again only when it has
// been destroyed. Main thread.

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/task/Task.h"
#include "platform/task/TaskCompletionSource.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}
namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {
class GameplayViewController;
}

namespace ZuvodoRazidav::Onboarding {

class InGameTutorial;
class OnboardingBackground;

class OnboardingAdmin {
public:
    OnboardingAdmin() = delete;

    static constexpr int TUTORIAL_INITIAL_DELAY_MS = 400;
    static constexpr std::size_t SlotCount = 9;
    // The background's resting sorting layer: the default one.
    static inline int BackgroundSortingLayer = 0;

    // Complete when the immediate tutorials are over and the deferred ones armed.
    static Platform::Task<> Trigger(InGame::Session::GameSession* gameSession,
                                    UI::ViewControllers::Gameplay::GameplayViewController* gameplayViewController);

    // The shared background, made from the settings' template under the main canvas when absent;
    // none (an error logged) without a template or a main canvas.
    static OnboardingBackground* Background();

    // The GameConfig property each slot is read from, in run order.
    static std::string_view SlotName(std::size_t slot);

    // Tests: slots read again at the next Trigger, the background forgotten.
    static void ResetForTests();

private:
    using Session = std::shared_ptr<InGame::Session::GameSession>;
    using GameplayScreen = Platform::Ref<UI::ViewControllers::Gameplay::GameplayViewController>;

    struct DeferredTutorial {
        InGameTutorial* tutorial = nullptr;
        Platform::TaskCompletionSource<> source;
    };

    static void Initialize();
    static Platform::Task<> Run(Session gameSession, GameplayScreen gameplayViewController);
    static Platform::Task<> RunTutorial(Session gameSession, InGameTutorial* tutorial);
    static Platform::Task<> RunDeferredTutorialsSequentially(Session gameSession, GameplayScreen gameplayViewController,
                                                             std::vector<DeferredTutorial> deferredTutorials);
    static void ArmDeferred(InGame::Session::GameSession& gameSession, std::vector<DeferredTutorial>& armed);
    static Platform::Task<> HideBackgroundIfVisible();
    static void SetInteractable(const GameplayScreen& gameplayViewController, bool interactable);

    static inline std::array<std::shared_ptr<InGameTutorial>, SlotCount> _inGameTutorials;
    static inline bool _isInitialized = false;
};

}  // namespace ZuvodoRazidav::Onboarding
