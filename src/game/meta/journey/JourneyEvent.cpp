#include "game/meta/journey/JourneyEvent.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/meta/journey/JourneyEventConfig.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Meta::Journey {

JourneyEvent::JourneyEvent() : _cycle(std::make_shared<MetaEventSessionCycle>()) {}

void JourneyEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& /*context*/) {}

Platform::Task<> JourneyEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                     int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> JourneyEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                    int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

bool JourneyEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) { return false; }

const MetaEventSortingHandle* JourneyEvent::GetSortingHandle() {
    const JourneyEventConfig* config = Config();
    return config ? config->SortingHandle().get() : nullptr;
}

void JourneyEvent::Admin_NewCycle() { RenewCycle(_cycle); }

JourneyEventConfig* JourneyEvent::Config() {
    const auto& config = Main::Game::Config();
    return config ? config->JourneyEventConfig().get() : nullptr;
}

bool JourneyEvent::IsDisabled() {
    JourneyEventConfig* config = Config();
    return !config || config->IsDisabled();
}

bool JourneyEvent::HasThemeItems() {
    const JourneyEventConfig* config = Config();
    return config && !config->ThemeItems().empty();
}

int JourneyEvent::FindLastThemeAtOrBefore(int level) {
    const JourneyEventConfig* config = Config();
    if (!config) return -1;
    const auto& themes = config->ThemeItems();
    for (int i = static_cast<int>(themes.size()) - 1; i >= 0; --i)
        if (themes[static_cast<std::size_t>(i)].LevelIndex <= level) return i;
    return -1;
}

const JourneyThemeItem& JourneyEvent::SelectedThemeItem() {
    if (!HasThemeItems()) throw Platform::InvalidOperationException("The journey has no theme items.");
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    const int selected = data ? data->JourneyState.Value().SelectedThemeLevelIndex : 0;
    const int index = FindLastThemeAtOrBefore(selected);
    return Config()->ThemeItems()[static_cast<std::size_t>(index < 0 ? 0 : index)];
}

const UI::ViewControllers::Journey::JourneyThemeConfig* JourneyEvent::SelectedThemeConfig() {
    return SelectedThemeItem().Theme.get();
}

}  // namespace ZuvodoRazidav::Meta::Journey
