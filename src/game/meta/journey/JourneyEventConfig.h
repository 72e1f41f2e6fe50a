#pragma once
// The journey's settings. Built so far: its kill switch and its theme items (sorted by ascending
// level index), what the main menu and the home screen ask; the rewards and delays come with the
// event. Set in code until its asset exists (the shipped GameConfig names none).

#include <memory>
#include <vector>

#include "game/remoteconfig/CachedRemoteValue.h"
#include "game/remoteconfig/parameters/JourneyEventFeatureRemoteConfig.h"
#include "game/ui/viewcontrollers/journey/JourneyThemeConfig.h"

namespace ZuvodoRazidav::Meta::Journey {

struct JourneyThemeItem {
    int LevelIndex = 0;
    std::shared_ptr<UI::ViewControllers::Journey::JourneyThemeConfig> Theme;
};

class JourneyEventConfig {
public:
    bool IsDisabled_ = false;
    std::vector<JourneyThemeItem> ThemeItems_;

    // Decided at the first call and kept for the process: the remote parameter's Disabled when
    // that parameter exists, else the embedded switch.
    bool IsDisabled();
    const std::vector<JourneyThemeItem>& ThemeItems() const { return ThemeItems_; }

private:
    RemoteConfig::CachedRemoteValue<RemoteConfig::Parameters::JourneyEventFeatureRemoteConfig, bool> _isDisabledCache;
};

}  // namespace ZuvodoRazidav::Meta::Journey
