#pragma once
// The journey: the queries that the main menu and the home screen ask (static), and the meta event
// that MetaEventAdmin creates once (MetaEventAdmin::JourneyEvent() gives the instance to the
// journey's screens). Built so far: whether the journey has themes and which theme the player
// chose, read from the config and the stored journey state; the event's hooks answer as with its
// kill switch on (nothing recorded, routines that end at once, no blocking) and its session cycle
// is renewed at every level start. The celebration and the screens come with the journey's own
// work. Main thread.

#include <memory>

#include "game/meta/MetaEventSessionCycle.h"
#include "game/meta/interfaces/IMetaEvent.h"
#include "game/meta/interfaces/IMetaEventCallbacks.h"
#include "game/meta/interfaces/IMetaEventCycleOwner.h"
#include "game/meta/journey/JourneyThemeItem.h"

namespace ZuvodoRazidav::Meta::Journey {

class JourneyEventConfig;

class JourneyEvent : public Interfaces::IMetaEvent,
                     public Interfaces::IMetaEventCallbacks,
                     public Interfaces::IMetaEventCycleOwner {
public:
    JourneyEvent();

    void UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) override;
    Platform::Task<> MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    Platform::Task<> MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& context, int executionIndex) override;
    bool ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& context) override;
    // The config's handle; none without a config.
    const MetaEventSortingHandle* GetSortingHandle() override;

    void Admin_NewCycle() override;
    const MetaEventSessionCycle& CurrentCycle() const { return *_cycle; }

    // Game::Config's journey config, or nullptr.
    static JourneyEventConfig* Config();
    // The config's kill switch; a missing config counts as switched off.
    static bool IsDisabled();
    // The config holds at least one theme.
    static bool HasThemeItems();
    // The index of the last theme unlocking at or before level, scanning from the end; -1 when none.
    static int FindLastThemeAtOrBefore(int level);
    // The theme at or before the stored chosen level index, else the first theme. Throws
    // InvalidOperationException without themes (callers ask HasThemeItems first).
    static const JourneyThemeItem& SelectedThemeItem();
    static const UI::ViewControllers::Journey::JourneyThemeConfig* SelectedThemeConfig();

private:
    std::shared_ptr<MetaEventSessionCycle> _cycle;
};

}  // namespace ZuvodoRazidav::Meta::Journey
