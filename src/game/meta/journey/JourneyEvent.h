#pragma once
// The journey's queries that the main menu and the home screen ask. Built so far: plain reads of
// its settings and stored state; the event's flows come with the meta events. Without a journey
// settings asset the journey counts as switched off and has no theme items.

#include <memory>

#include "game/meta/journey/JourneyEventConfig.h"

namespace ZuvodoRazidav::Meta::Journey {

class JourneyEvent {
public:
    JourneyEvent() = delete;

    // GameConfig's journey settings, or none.
    static JourneyEventConfig* Config();
    // The kill switch of the settings; true without them.
    static bool IsDisabled();
    // The settings list at least one theme item.
    static bool HasThemeItems();
    // The index of the last theme item at or before the level, scanning from the end; -1 when none.
    static int FindLastThemeAtOrBefore(int level);
    // The theme the player chose (the stored selected level index; the first theme when it lies
    // before every theme); none without theme items.
    static std::shared_ptr<UI::ViewControllers::Journey::JourneyThemeConfig> SelectedThemeConfig();
};

}  // namespace ZuvodoRazidav::Meta::Journey
