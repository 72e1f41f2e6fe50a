/*
 * Passes a gift's rewards to the base reward popup and keeps the no-ads state that the two icon
 * overrides read. Internal_Show sets that state before it calls the base, and OnHide clears it
 * after the base's own OnHide.
 */
#include "game/ui/viewcontrollers/rewards/WelcomeBackRewardDisplayViewController.h"

#include <fmt/format.h>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"

namespace ZuvodoRazidav::UI::ViewControllers::Rewards {

void WelcomeBackRewardDisplayViewController::Internal_Show(const std::any& data) {
    // The pointer form of any_cast gives null for another type or an empty any instead of
    // throwing, so a plain reward list falls through to the code below.
    if (const Data* gift = std::any_cast<Data>(&data)) {
        _showNoAds = gift->ShowNoAdsIcon;
        _noAdsDays = gift->NoAdsDays;
        RewardDisplayViewController::Internal_Show(std::any(gift->Rewards));
        return;
    }
    _showNoAds = false;
    _noAdsDays = 0;
    RewardDisplayViewController::Internal_Show(data);
}

void WelcomeBackRewardDisplayViewController::SetupAdditionalIcon(RewardIcon* icon) {
    const std::shared_ptr<Config::GameConfig>& config = Main::Game::Config();
    RewardIcon::SpriteRef sprite;
    if (config && config->WelcomeBackEventConfig()) sprite = config->WelcomeBackEventConfig()->NoAdsSprite();
    // Days are shown as hours: 3 days give "72" followed by the localized short hour text.
    icon->SetVisuals(std::move(sprite),
                     fmt::format("{0}{1}", _noAdsDays * HOURS_PER_DAY,
                                 Kivo::Systems::Localization::LocalizationAdmin::Get("time_hour_short")));
}

void WelcomeBackRewardDisplayViewController::OnHide() {
    RewardDisplayViewController::OnHide();
    _showNoAds = false;
    _noAdsDays = 0;
}

void WelcomeBackRewardDisplayViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<WelcomeBackRewardDisplayViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, WelcomeBackRewardDisplayViewController& popup) {
            Build(root, popup);
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Rewards
