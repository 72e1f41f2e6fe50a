#pragma once
// The journey's queries that the main menu and the home screen ask. Built so far: whether the
// journey has themes and which theme the player chose, read from the config and the stored
// journey state; the event itself (its context hand-out, celebration and screens) comes with the
// journey's own work.

#include "game/meta/journey/JourneyThemeItem.h"

namespace ZuvodoRazidav::Meta::Journey {

class JourneyEventConfig;

class JourneyEvent {
public:
    JourneyEvent() = delete;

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
};

}  // namespace ZuvodoRazidav::Meta::Journey
