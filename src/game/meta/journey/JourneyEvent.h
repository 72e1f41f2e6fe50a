#pragma once
// The journey, one of the meta events MetaEventAdmin creates once (MetaEventAdmin::JourneyEvent()
// gives the instance to the journey's screens): milestones laid over the level sequence, themes of
// the home screen and rewards. After a level that reaches an item not yet celebrated, the late
// main-menu routine grants the item's rewards (stored before any screen shows), animates the
// journey track up to the item, returns to the home tab and opens the theme-unlock or the reward
// popup; outside the post-level path it offers a one-time information screen. The queries the
// main menu and the home screen ask are static. Main thread.

#include <memory>

#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/journey/JourneyCycleState.h"
#include "game/meta/journey/JourneyState.h"
#include "game/meta/journey/JourneyThemeItem.h"
#include "kivo/core/logging/DomainLogger.h"
#include "platform/render/Color.h"

namespace ZuvodoRazidav::Meta::Journey {

class JourneyEventConfig;

class JourneyEvent : public Interfaces::IMetaEvent,
                     public Interfaces::IMetaEventCallbacks,
                     public Interfaces::IMetaEventCycleOwner {
public:
    static constexpr Platform::Color JourneyLoggerColor{0.95f, 0.65f, 0.06f, 1};
    static constexpr const char* DEV_COLOR = "#FCA510";
    static constexpr const char* ClaimReason = "journey_event_claim";

    static const Kivo::Core::Logging::DomainLogger& Logger();

    JourneyEvent();

    // Reports a journey without themes once.
    void Initialize() override;
    // At app launch, with the journey on and themed: TryMigrate.
    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    // After a level the celebration, otherwise the information screen; nothing while off.
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    void Admin_NewCycle() override;
    const JourneyCycleState& CurrentCycle() const { return *_cycle; }

    // Game::Config's journey config, or nullptr.
    static JourneyEventConfig* Config();
    // The config's kill switch; a missing config counts as switched off.
    static bool IsDisabled();
    // The config holds at least one theme.
    static bool HasThemeItems();
    // The index of the last theme unlocking at or before level, scanning from the end; -1 when none.
    static int FindLastThemeAtOrBefore(int level);
    // The theme in force at the current level index; the first (with an error line) when none.
    // Both throw InvalidOperationException without themes (callers ask HasThemeItems first).
    static const JourneyThemeItem& ActiveThemeItem();
    static const UI::ViewControllers::Journey::JourneyThemeConfig* ActiveThemeConfig();
    // The theme at or before the stored chosen level index, else the first theme.
    static const JourneyThemeItem& SelectedThemeItem();
    static const UI::ViewControllers::Journey::JourneyThemeConfig* SelectedThemeConfig();
    // Stores the choice and puts the chosen theme on a visible main menu.
    static void SelectTheme(int themeLevelIndex);

    // The start-of-journey latch: once, everything up to the current level counts as rewarded and
    // celebrated and the theme in force there is selected.
    static void TryMigrate();
    // An item granted but not celebrated (lowest level first, a theme before a reward), else the
    // item at the current level index when it is not yet rewarded or celebrated.
    // Gives the theme's or the reward's index (-1 when not that kind), the item's level index (-1
    // when none) and whether its rewards were granted already.
    static bool TryGetNextCelebrationTarget(int& themeIndex, int& rewardIndex, int& itemLevel, bool& alreadyRewarded);

    Platform::Task<> RunPostLevel();
    Platform::Task<> TryShowInfoView();
    bool IsRunningPostLevelFlow() const { return _isRunningPostLevelFlow; }

    // Developer panel.
    static void Dev_ShowJourneyView();
    static void Dev_ResetJourneyState();

private:
    static const JourneyState& State();
    static bool IsOnAndThemed() { return !IsDisabled() && HasThemeItems(); }

    static void Grant(int rewardIndex, int itemLevel, bool alreadyRewarded);
    Platform::Task<> CelebrateAsync(int themeIndex, int rewardIndex, int itemLevel, Platform::CancellationToken token);
    static Platform::Task<> ShowThemeUnlockAsync(int themeIndex, Platform::CancellationToken token);

    bool _isRunningPostLevelFlow = false;
    std::shared_ptr<JourneyCycleState> _cycle;
};

}  // namespace ZuvodoRazidav::Meta::Journey
