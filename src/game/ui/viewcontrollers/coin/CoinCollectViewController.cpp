/*
 * Builds the bonus coin popup, fills it from the economy configuration and carries out the claim.
 * Build creates the objects and stores them in the popup's references; Initialize connects the
 * buttons and picks one of two button layouts. Both claim paths first block input and then meet in
 * Grant, which stores the coins, starts the flight in the popup's counter and hides the popup on
 * completion. The rewarded path reaches Grant only from the advertisement's callback.
 */
#include "game/ui/viewcontrollers/coin/CoinCollectViewController.h"

#include <fmt/format.h>

#include "game/config/CommonSpriteLibrary.h"
#include "game/config/EconomyConfig.h"
#include "game/config/GameConfig.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Ads.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/localization/LocalizedTextHandlerExtensions.h"
#include "kivo/systems/ostrel/helpers/AdResult.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/components/TweenComponent.h"
#include "kivo/systems/tweensystem/helpers/TweenDescription.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/object/Exceptions.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav::UI::ViewControllers::Coin {

namespace {

using Common::TemplateParts;

// Throws instead of falling back to default amounts, so the popup cannot show or grant a value
// that was not configured.
const Config::EconomyConfig& Economy() {
    const auto& config = Main::Game::Config();
    if (!config || !config->EconomyConfig())
        throw Platform::InvalidOperationException("The coin collect popup needs the game's economy configuration.");
    return *config->EconomyConfig();
}

constexpr Platform::Color ClaimColor{0.95f, 0.75f, 0.2f, 1};
constexpr Platform::Color AdColor{0.3f, 0.75f, 0.35f, 1};

// Creates the popup's objects and fills the references that Initialize, OnShow and the claims use
// later. Texts that depend on the configuration stay empty here.
void Build(Platform::GameObject& root, CoinCollectViewController& popup) {
    TemplateParts::InteractiveScreenRoot(root);
    using Kivo::Systems::TweenSystem::Helpers::TweenDescription;
    auto* tween = root.AddComponent<Kivo::Systems::TweenSystem::Components::TweenComponent>();
    // These two descriptions belong to the tween component on the root, the same object that
    // OnShow passes to TryTweenSetActive.
    tween->ShowTweenDescription_ = Platform::SettingsAssets::Load<TweenDescription>("UI/Popup/PopupShowTween");
    tween->HideTweenDescription_ = Platform::SettingsAssets::Load<TweenDescription>("UI/Popup/PopupHideTween");
    Platform::GameObject* panel = TemplateParts::AnchoredChild(root, "Panel", {0.5f, 0.5f}, {900, 1000});
    panel->AddComponent<Platform::UI::Image>()->SetColor({0.25f, 0.2f, 0.1f, 0.95f});
    TemplateParts::LocalizedLabel(*TemplateParts::AnchoredChild(*panel, "Title", {0.5f, 1}, {800, 140}, {0, -40}), "Label",
                                  "coin_collect_title", 64);
    Platform::GameObject* coin = TemplateParts::AnchoredChild(*panel, "CoinImage", {0.5f, 0.62f}, {220, 220});
    auto* coinImage = coin->AddComponent<Platform::UI::Image>();
    // The picture is decoration and must not catch taps.
    coinImage->SetRaycastTarget(false);
    popup.CoinImage_ = coinImage;
    popup.CoinText_ = TemplateParts::RichText(*panel, "CoinText", {0.5f, 0.44f}, {400, 110}, {}, 72);
    // The counter hangs on the root, outside the panel, at the upper left corner.
    popup.CoinCountView_ = TemplateParts::CoinCounter(root, {0, 1}, {40, -40});

    // This layout and the rewarded one below have the same anchor, size and offset, so they would
    // overlap if both were active. Initialize activates exactly one of them.
    Platform::GameObject* defaults = TemplateParts::AnchoredChild(*panel, "DefaultLayout", {0.5f, 0}, {860, 180}, {0, 50});
    popup.DefaultLayout_ = defaults;
    popup.DefaultClaimButton_ = TemplateParts::LocalizedButton(*defaults, "DefaultClaimButton", {0.5f, 0.5f}, {460, 140},
                                                               {}, ClaimColor, "claim", 56);
    Platform::GameObject* rewarded = TemplateParts::AnchoredChild(*panel, "RewardedLayout", {0.5f, 0}, {860, 180}, {0, 50});
    popup.RewardedLayout_ = rewarded;
    popup.ClaimButton_ = TemplateParts::LocalizedButton(*rewarded, "ClaimButton", {0, 0.5f}, {380, 140}, {20, 0},
                                                        ClaimColor, "claim", 52);
    // The button's own label is empty because its text contains the multiplier; Initialize writes
    // it into ClaimText_.
    auto* ad = TemplateParts::Button(*rewarded, "RewardedButton", {1, 0.5f}, {380, 140}, {-20, 0}, AdColor, "", 52);
    popup.RewardedButton_ = ad;
    popup.ClaimText_ = TemplateParts::RichText(*ad->GetGameObject(), "ClaimText", {0.5f, 0.5f}, {380, 140}, {}, 52);
}

}  // namespace

void CoinCollectViewController::RegisterTemplate() {
    Kivo::Systems::UISystem::ViewControllerTemplate::Register<CoinCollectViewController>(std::string(TemplateName), &Build);
}

void CoinCollectViewController::Dev_ShowCoinCollectView() {
    Kivo::Systems::UISystem::UIAdmin::Show<CoinCollectViewController>();
}

// Each reference is checked before use, so a popup without one of these parts still works with the
// rest. The economy configuration is required and its absence throws.
void CoinCollectViewController::Initialize() {
    if (SimpleButton* claim = ClaimButton_.GetOrNull()) claim->Clicked.Add(this, &CoinCollectViewController::ClaimPlain);
    // Both layouts have a plain claim button, and both lead to the same method; which one can be
    // tapped depends on the active layout.
    if (SimpleButton* claim = DefaultClaimButton_.GetOrNull())
        claim->Clicked.Add(this, &CoinCollectViewController::ClaimPlain);
    if (SimpleButton* ad = RewardedButton_.GetOrNull()) ad->Clicked.Add(this, &CoinCollectViewController::ClaimRewarded);
    if (CoinCountView* coins = CoinCountView_.GetOrNull()) coins->Initialize();
    const Config::EconomyConfig& economy = Economy();
    // An amount of 50 is shown as "x50".
    if (RichText* text = CoinText_.GetOrNull()) text->SetText(fmt::format("x{0}", economy.CollectableCoinAmount().Resolve()));
    // The multiplier goes into the localized text as "number", so each language can place it where
    // it fits.
    if (RichText* text = ClaimText_.GetOrNull())
        Kivo::Systems::Localization::LocalizedTextHandlerExtensions::SetLocalizedText(
            text, "x_claim", {{"number", economy.CollectableCoinMultiplier().Resolve()}});
    // When the rewarded button is disabled, the layout with the single claim button is shown;
    // otherwise the one with both buttons.
    const bool rewardedOff = economy.CollectableCoinRewardedButtonDisabled().Resolve();
    SetActive(DefaultLayout_, rewardedOff);
    SetActive(RewardedLayout_, !rewardedOff);
    const auto& config = Main::Game::Config();
    if (Platform::UI::Image* image = CoinImage_.GetOrNull(); image && config && config->CommonSpriteLibrary())
        image->SetSprite(config->CommonSpriteLibrary()->GetCoinSprite(true).get());
}

void CoinCollectViewController::OnShow() {
    Kivo::Systems::TweenSystem::Components::GenericTweenComponentParentExtensions::TryTweenSetActive(GetGameObject(), true,
                                                                                                 true, true);
}

void CoinCollectViewController::ClaimPlain() {
    // Blocked before the grant, so a second tap cannot grant the coins again. Nothing here turns
    // input back on, since the popup hides after the flight.
    SetInteractable(false);
    Grant(Economy().CollectableCoinAmount().Resolve(), ReasonPlain);
}

void CoinCollectViewController::ClaimRewarded() {
    SetInteractable(false);
    // The advertisement can outlast the popup. The callback therefore holds a Ref and returns
    // without granting when the popup no longer exists.
    const Platform::Ref<CoinCollectViewController> self(this);
    Main::Ads::ShowRewarded(std::string(ScreenName), std::string(ReasonBonus),
                            [self](const Kivo::Systems::Ostrel::Helpers::AdResult& result) {
                                CoinCollectViewController* popup = self.GetOrNull();
                                if (!popup) return;
                                if (!result.IsSuccess()) {
                                    popup->SetInteractable(true);
                                    return;
                                }
                                // The values are resolved again when the advertisement has
                                // finished, not carried over from Initialize. An amount of 50 with
                                // a multiplier of 3 grants 150.
                                const Config::EconomyConfig& economy = Economy();
                                popup->Grant(economy.CollectableCoinAmount().Resolve() *
                                                 economy.CollectableCoinMultiplier().Resolve(),
                                             ReasonBonus);
                            });
}

// The missing data check comes first, so on that error nothing has been stored and no flight has
// begun.
void CoinCollectViewController::Grant(int amount, std::string_view reason) {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("The coin collect popup needs the game's stored values.");
    // Stored before the flight starts, so the coins are owned even if the animation is cancelled.
    // IncreaseWithAnimation below then takes the amount off the pending count.
    data->ChangeCoin(amount, std::string(reason), true);
    CoinCountView* coins = CoinCountView_.GetOrNull();
    if (!coins) {
        // Without its counter nothing flies: the coins stay pending for the next counter.
        HideSelf();
        return;
    }
    // No start point is given, so the burst starts at the animation view's own particle parent,
    // and false leaves out the rising "+N" label.
    auto handle = coins->IncreaseWithAnimation(amount, nullptr, false);
    // The token is attached before the completion callback is added, and the handle it returns
    // replaces the first one, so the callback belongs to the handle that follows the session.
    if (const InGame::Session::GameSession* session = InGame::Session::GameSessionAdmin::ActiveGameSession())
        handle = handle.AddCancellationToken(session->CancellationToken());
    // The popup may be gone when the coins arrive, so the callback checks the reference before
    // hiding it.
    const Platform::Ref<CoinCollectViewController> self(this);
    handle.AddOnComplete([self] {
        if (CoinCollectViewController* popup = self.GetOrNull()) popup->HideSelf();
    });
}

}  // namespace ZuvodoRazidav::UI::ViewControllers::Coin
