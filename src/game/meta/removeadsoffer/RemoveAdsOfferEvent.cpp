/*
 * Runs the offer after an interstitial as one coroutine: it reads the settings and the level,
 * tests two triggers, then shows the screen and waits until it is no longer in use. The first-ad
 * trigger takes precedence and records the level from which the cooldown of the level-list trigger
 * is counted. Initialize has to run before RunPostAd.
 */
#include "game/meta/removeadsoffer/RemoveAdsOfferEvent.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/RemoveAdsOfferViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"
#include "platform/task/WaitUntilAwaiter.h"

namespace ZuvodoRazidav::Meta::RemoveAdsOffer {

using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::RemoveAdsOfferViewController;

const Kivo::Core::Logging::DomainLogger& RemoveAdsOfferEvent::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("RemoveAdsOfferEvent", Platform::Color{0.95f, 0.55f, 0.3f, 1});
    return logger;
}

RemoveAdsOfferEvent::RemoveAdsOfferEvent() = default;
RemoveAdsOfferEvent::~RemoveAdsOfferEvent() = default;

void RemoveAdsOfferEvent::Initialize() {
    const auto& config = Main::Game::Config();
    // A missing config is kept as null here and only shows when RunPostAd throws.
    _config = config ? config->RemoveAdsOfferEventConfig() : nullptr;
}

Platform::Task<> RemoveAdsOfferEvent::RunPostAd() {
    Logger().Method();
    if (!_config) throw Platform::InvalidOperationException("RemoveAdsOfferEvent has no config: Initialize first");
    // Tested before anything is marked, so an interstitial that comes while the offer is switched
    // off does not use up the first-ad offer.
    if (!_config->AfterInterstitialOfferEnabled().Resolve()) co_return;

    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    const int levelIndex = data ? data->CurrentLevelIndex() : 0;
    const std::span<const int> offerLevels = _config->OfferLevelIndices().Resolve();
    const int cooldown = _config->ShowOfferOnFirstAdCooldown().Resolve();
    // A level of -1 means no first-ad offer yet, so nothing holds. With that offer at level 10 and
    // a cooldown of 3, level 13 is still held (3 >= 3) and level 14 is free.
    const bool cooldownHolds = _firstAdOfferLevel >= 0 && cooldown >= levelIndex - _firstAdOfferLevel;
    // While the setting is off the flag stays false, so the offer is still due if a later call
    // finds the setting on.
    const bool firstAdEligible = !_firstAdHandled && _config->ShowOfferOnFirstAd().Resolve();
    const bool levelEligible = !offerLevels.empty() && !cooldownHolds && std::ranges::find(offerLevels, levelIndex) != offerLevels.end();

    if (firstAdEligible) {
        _firstAdHandled = true;
        _firstAdOfferLevel = levelIndex;
        Logger().Info(fmt::format("Showing remove-ads offer (first-ad trigger) - LevelIndex: {0}", levelIndex));
    } else if (!levelEligible) {
        // An active cooldown is logged as the reason even when the level is not in the list
        // either.
        if (_firstAdHandled && cooldownHolds)
            Logger().Info(fmt::format("Skipping remove-ads offer (first-ad cooldown active, {0} levels remaining) - LevelIndex: {1}",
                                      cooldown + _firstAdOfferLevel - levelIndex, levelIndex));
        else
            Logger().Info(fmt::format("Skipping remove-ads offer (level {0} not in configured list)", levelIndex));
        co_return;
    } else {
        Logger().Info(fmt::format("Showing remove-ads offer (level-index trigger) - LevelIndex: {0}", levelIndex));
    }

    UIAdmin::Show<RemoveAdsOfferViewController>();
    // Checked once per frame; a show still waiting in the chain counts as visible.
    co_await Platform::WaitWhile([] { return UIAdmin::IsBeingUsed<RemoveAdsOfferViewController>(); });
}

}  // namespace ZuvodoRazidav::Meta::RemoveAdsOffer
