/*
 * Splits a claim's ladder steps into ordinary rewards, which the base popup displays, and
 * double-time minutes, which are summed for a single extra icon. The sum lives in _doubleMinutes
 * from the show until the hide and decides whether that icon is requested at all.
 */
#include "game/ui/viewcontrollers/mushroom/MushroomEventRewardDisplayViewController.h"

#include <string>

#include <fmt/format.h>

#include "game/meta/mushroom/MushroomEvent.h"
#include "game/meta/mushroom/MushroomEventSeasonConfig.h"
#include "game/ui/viewcontrollers/mushroom/MushroomEventLooks.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"

namespace ZuvodoRazidav::UI::ViewControllers::Mushroom {

using Meta::Mushroom::MushroomEvent;
using Meta::Mushroom::MushroomEventRewardItem;
using Meta::Mushroom::MushroomRewardType;

void MushroomEventRewardDisplayViewController::Internal_Show(const std::any& data) {
    // The pointer form of any_cast gives null for another type instead of throwing; such data goes
    // to the base unchanged.
    const Data* claim = std::any_cast<Data>(&data);
    if (!claim) {
        _doubleMinutes = 0;
        RewardDisplayViewController::Internal_Show(data);
        return;
    }
    int minutes = 0;
    std::vector<Meta::Reward> rewards;
    for (const MushroomEventRewardItem& item : claim->AwardedItems) {
        if (item.RewardType == MushroomRewardType::Double)
            minutes += item.DoubleDurationMinutes;
        else if (item.RewardType == MushroomRewardType::Standard)
            rewards.push_back(item.Reward());
    }
    // Set before the base show, which can then see the right icon count. Standard steps plus
    // doubles of 30 and 15 minutes give 45 and one icon.
    _doubleMinutes = minutes;
    MushroomEvent::Logger().Info(
        fmt::format("Show: AwardedRewards.Count={0}, doubleMinutesTotal={1}.", rewards.size(), minutes));
    RewardDisplayViewController::Internal_Show(std::any(std::move(rewards)));
}

void MushroomEventRewardDisplayViewController::SetupAdditionalIcon(Rewards::RewardIcon* icon) {
    const Meta::Mushroom::MushroomEventSeasonConfig* season = MushroomEvent::CurrentSeason();
    icon->SetVisuals(season ? season->DoubleRewardSpriteLowRes() : nullptr, MushroomEventLooks::Minutes(_doubleMinutes));
}

// The base hides first, while the minutes still match what was shown.
void MushroomEventRewardDisplayViewController::OnHide() {
    RewardDisplayViewController::OnHide();
    _doubleMinutes = 0;
}

void MushroomEventRewardDisplayViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<MushroomEventRewardDisplayViewController>(
        std::string(TemplateName), [](Platform::GameObject& root, MushroomEventRewardDisplayViewController& popup) {
            Build(root, popup);
        });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Mushroom
