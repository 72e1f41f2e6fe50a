/*
 * Maps the game's player-status calls to the SDK's static UserData and keeps no copy, so each
 * query asks the SDK afresh.
 */
#include "kivo/systems/ostrel/OstrelUserData.h"

#include "sdk/core/UserData.h"

namespace Kivo::Systems::Ostrel {

using Velmo::Ostrel::Core::UserData;

void OstrelUserData::SetProgress(int index) { UserData::SetProgress(index); }
// The SDK takes days as a float, which holds whole numbers exactly up to 16,777,216.
void OstrelUserData::SetTempRemoveAds(int days) { UserData::SetTempNoAds(static_cast<float>(days)); }
void OstrelUserData::SetRemoveAds() { UserData::SetNoAds(); }
bool OstrelUserData::HasRemoveAds() { return UserData::HasNoAds(); }
void OstrelUserData::AddRemoveAdsStatusListener(const StatusListener& listener) {
    UserData::AddNoAdsStatusListener(listener);
}
void OstrelUserData::RemoveRemoveAdsStatusListener(const StatusListener& listener) {
    UserData::RemoveNoAdsStatusListener(listener);
}

}  // namespace Kivo::Systems::Ostrel
