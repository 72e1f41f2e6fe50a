#include "game/ui/viewcontrollers/gameplay/SkillButtonBadge.h"

#include <string>

#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"

namespace ZuvodoRazidav::UI::ViewControllers::Gameplay {

namespace {

void SetShown(const Platform::Ref<Platform::GameObject>& object, bool shown) {
    if (Platform::GameObject* live = object.GetOrNull()) live->SetActive(shown);
}

void SetShown(const Platform::Ref<Kivo::Core::Tools::CompositeRichText>& text, bool shown) {
    if (Kivo::Core::Tools::CompositeRichText* live = text.GetOrNull()) live->GetGameObject()->SetActive(shown);
}

bool CoinSystemDisabled() {
    const auto& config = Main::Game::Config();
    return config && config->EconomyConfig() && config->EconomyConfig()->CoinFeatureConfig().Resolve();
}

}  // namespace

void SkillButtonBadge::SetText(int count, bool isFree, bool rewardedDisabled, bool showCoinBadge, int coinPrice) {
    SetShown(FreeBadge_, isFree);
    if (showCoinBadge) {
        SetShown(CoinBadge_, true);
        if (auto* price = CoinBadgePriceText_.GetOrNull()) price->SetText(std::to_string(coinPrice));
        SetShown(SkillCountContainer_, false);
        SetShown(RewardedBadge_, false);
        SetShown(AddBadge_, false);
        return;
    }
    SetShown(CoinBadge_, false);
    SetShown(SkillCountContainer_, !isFree);
    SetShown(SkillCountText_, !isFree);
    const bool empty = !isFree && count == 0;
    const bool rewardedSign = CoinSystemDisabled() || !rewardedDisabled;
    SetShown(RewardedBadge_, rewardedSign && empty);
    SetShown(AddBadge_, !rewardedSign && empty);
    if (auto* text = SkillCountText_.GetOrNull()) text->SetText(std::to_string(count));
}

void SkillButtonBadge::ClearBadges() {
    SetShown(CoinBadge_, false);
    SetShown(RewardedBadge_, false);
    SetShown(AddBadge_, false);
    SetShown(FreeBadge_, false);
    SetShown(SkillCountContainer_, false);
    SetShown(SkillCountText_, false);
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Gameplay
