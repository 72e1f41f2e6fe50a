#include "sdk/admin/SuperUser.h"

#include "platform/app/Debug.h"
#include "sdk/core/PersistentData.h"
#include "sdk/monetization/Ads.h"

namespace Velmo::Ostrel::Admin {

namespace {
using Core::PersistentData;
}  // namespace

bool SuperUser::IsActive() { return Platform::Debug::IsDebugBuild(); }

bool SuperUser::VerboseModeActive() { return PersistentData::Get(VERBOSE_MODE_KEY, false, PD_DOMAIN); }

bool SuperUser::GetForcedAds() { return PersistentData::Get(FORCED_ADS_KEY, 0, PD_DOMAIN) == FORCED_ADS_MARKER; }

bool SuperUser::HasForcedAdsStatus() { return PersistentData::Has(FORCED_ADS_KEY, PD_DOMAIN); }

void SuperUser::AddAdminActivatedListener(const Platform::Action& listener) { _OnAdminActivated.Add(listener); }

void SuperUser::RemoveAdminActivatedListener(const Platform::Action& listener) { _OnAdminActivated.Remove(listener); }

void SuperUser::ForceAds(bool forced) {
    PersistentData::Set(FORCED_ADS_KEY, forced ? FORCED_ADS_MARKER : 0, PD_DOMAIN);
    Monetization::Ads::ReloadAdComponents();
}

void SuperUser::RevokeForcedAdsStatus() {
    PersistentData::Delete(FORCED_ADS_KEY, PD_DOMAIN);
    Monetization::Ads::ReloadAdComponents();
}

void SuperUser::ResetForTests() {
    _OnAdminActivated.Clear();
    InterStats = {};
    BannerStats = {};
    RewardedStats = {};
}

}  // namespace Velmo::Ostrel::Admin
