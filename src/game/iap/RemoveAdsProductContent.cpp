/*
 * Forwards the unlock to the game's user data and keeps no state of its own.
 */
#include "game/iap/RemoveAdsProductContent.h"

#include "game/main/Game.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"

namespace ZuvodoRazidav::IAP {

void RemoveAdsProductContent::Apply() { Main::Game::OstrelUserData().SetRemoveAds(); }

}  // namespace ZuvodoRazidav::IAP
