/*
 * Each call logs its own name under the "Ads" domain, then goes to the adapter Game holds at that
 * moment, so an adapter swapped in through Game takes effect at once.
 */
#include "game/main/Ads.h"

#include "game/main/Game.h"
#include "kivo/systems/ostrel/interfaces/IOstrelAds.h"

namespace ZuvodoRazidav::Main {

const Kivo::Core::Logging::DomainLogger& Ads::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("Ads", Platform::Color{0.55f, 0.8f, 0.35f, 1});
    return logger;
}

void Ads::ShowBanner() {
    Logger().Method();
    Game::OstrelAds().ShowBanner();
}

void Ads::HideBanner() {
    Logger().Method();
    Game::OstrelAds().HideBanner();
}

void Ads::ResetAdState() {
    Logger().Method();
    Game::OstrelAds().ResetAdState();
}

}  // namespace ZuvodoRazidav::Main
