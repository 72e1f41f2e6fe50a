#include "game/meta/journey/JourneyEvent.h"

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"

namespace ZuvodoRazidav::Meta::Journey {

JourneyEventConfig* JourneyEvent::Config() {
    const auto& config = Main::Game::Config();
    return config ? config->JourneyEventConfig().get() : nullptr;
}

bool JourneyEvent::IsDisabled() {
    JourneyEventConfig* config = Config();
    return !config || config->IsDisabled();
}

bool JourneyEvent::HasThemeItems() {
    JourneyEventConfig* config = Config();
    return config && !config->ThemeItems().empty();
}

int JourneyEvent::FindLastThemeAtOrBefore(int level) {
    if (!HasThemeItems()) return -1;
    const auto& items = Config()->ThemeItems();
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i)
        if (items[static_cast<std::size_t>(i)].LevelIndex <= level) return i;
    return -1;
}

std::shared_ptr<UI::ViewControllers::Journey::JourneyThemeConfig> JourneyEvent::SelectedThemeConfig() {
    if (!HasThemeItems()) return nullptr;
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    const int selected = data ? data->JourneyState.Value().SelectedThemeLevelIndex : 0;
    const int index = FindLastThemeAtOrBefore(selected);
    return Config()->ThemeItems()[static_cast<std::size_t>(index < 0 ? 0 : index)].Theme;
}

}  // namespace ZuvodoRazidav::Meta::Journey
