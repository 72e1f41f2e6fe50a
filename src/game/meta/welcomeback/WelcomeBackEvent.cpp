/*
 * Decides at app launch whether a gift is due and hands it out in the late main-menu routine. The
 * pending flag joins the two steps: UpdateStateWithContext sets it,
 * ShouldPostLevelBlockInteraction reports it, and MainMenuRoutine_Late clears it once ClaimRewards
 * has returned. Settings are looked up in the game's config on each use, while the session and
 * claim times come from the stored values.
 */
#include "game/meta/welcomeback/WelcomeBackEvent.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/main/postlevel/UpdateContext.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/ui/viewcontrollers/rewards/WelcomeBackRewardDisplayViewController.h"
#include "kivo/core/tools/timetools/TimeProvider.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Meta::WelcomeBack {

using Kivo::Core::Tools::TimeTools::TimeProvider;
using Kivo::Systems::UISystem::UIAdmin;
using UI::ViewControllers::Rewards::WelcomeBackRewardDisplayViewController;

namespace {
// Turns a missing handler into an exception, so callers can use the reference without a check.
PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* data = Main::Game::PersistentDataHandler();
    if (!data) throw Platform::InvalidOperationException("WelcomeBackEvent needs the stored values");
    return *data;
}
}  // namespace

const Kivo::Core::Logging::DomainLogger& WelcomeBackEvent::Logger() {
    static const Kivo::Core::Logging::DomainLogger logger("WelcomeBackEvent", Platform::Color{0.4f, 0.85f, 0.6f, 1});
    return logger;
}

WelcomeBackEvent::WelcomeBackEvent() = default;
WelcomeBackEvent::~WelcomeBackEvent() = default;

// The pointer is borrowed from the game's config, so callers fetch it again for each use and do
// not keep it.
const WelcomeBackEventConfig* WelcomeBackEvent::Config() {
    const auto& config = Main::Game::Config();
    return config ? config->WelcomeBackEventConfig().get() : nullptr;
}

void WelcomeBackEvent::UpdateStateWithContext(const Main::PostLevel::UpdateContext& context) {
    if (!context.IsAppLaunch()) return;
    const WelcomeBackEventConfig* config = Config();
    // Without settings the gift has nothing to give: as disabled.
    if (!config || config->IsDisabled().Resolve()) {
        Logger().Info("Disabled via config");
        return;
    }
    PersistentData::PersistentDataHandler& data = Data();
    const std::int64_t lastSession = data.LastSessionEndTime.Value();
    // Zero stands for no finished session. Without this exit the absence would be counted from
    // 1970 and a new player would be given the gift.
    if (lastSession == 0) {
        Logger().Info("First launch, skipping welcome back check");
        return;
    }
    // The claim time matters when it is newer than the stored session end: a session that ended 10
    // days ago and a claim 2 days ago give 2 days, not 10.
    const std::int64_t lastReturn = std::max(lastSession, data.LastWelcomeBackClaimTime.Value());
    const std::int64_t seconds = std::max<std::int64_t>(TimeProvider::Now_UnixTimestampUtc() - lastReturn, 0);
    // Integer division drops the unfinished day: 604799 seconds are 6 days and 604800 are 7, so a
    // minimum of 7 is first met at the latter.
    const std::int64_t days = seconds / SECONDS_PER_DAY;
    const int minAbsenceDays = config->MinAbsenceDays().Resolve();
    Logger().Info(fmt::format("Absence: {0} days ({1}s), required: {2} days", days, seconds, minAbsenceDays));
    if (days < minAbsenceDays) return;
    // With nothing to grant the flag stays false, so the menu is not held and no empty popup
    // appears.
    _pendingClaim = !config->Rewards().empty() || CanGrantNoAds();
    Logger().Info(_pendingClaim ? "Will show welcome back rewards"
                                : "Nothing to grant \u2014 no rewards and no eligible no-ads grant.");
}

Platform::Task<> WelcomeBackEvent::MainMenuRoutine_Early(const Main::PostLevel::UpdateContext& /*context*/,
                                                         int /*executionIndex*/) {
    return Platform::Task<>::CompletedTask();
}

Platform::Task<> WelcomeBackEvent::MainMenuRoutine_Late(const Main::PostLevel::UpdateContext& /*context*/,
                                                        int /*executionIndex*/) {
    if (!_pendingClaim) co_return;
    ClaimRewards();
    // Cleared before the wait, so another late run does not claim again while the popup is open.
    // If ClaimRewards throws, this line is not reached and the gift stays pending.
    _pendingClaim = false;
    co_await UIAdmin::WaitForHidden<WelcomeBackRewardDisplayViewController>();
}

void WelcomeBackEvent::ClaimRewards() {
    const WelcomeBackEventConfig* config = Config();
    if (!config) throw Platform::InvalidOperationException("WelcomeBackEvent has no config to claim");
    PersistentData::PersistentDataHandler& data = Data();
    const std::vector<Reward>& rewards = config->Rewards();
    if (!rewards.empty()) data.AddRewards(rewards, ClaimReason, true);
    // Taken once, before the grant, so the log and the popup agree with what was done even if the
    // grant changes what HasRemoveAds reports.
    const bool grantNoAds = CanGrantNoAds();
    const int days = config->TempRemoveAdsDays().Resolve();
    if (grantNoAds) Main::Game::OstrelUserData().SetTempRemoveAds(days);
    data.LastWelcomeBackClaimTime.SetValue(TimeProvider::Now_UnixTimestampUtc());
    Logger().Info(fmt::format("Claimed welcome-back: rewardCount={0} grantNoAds={1} tempRemoveAdsDays={2}",
                              rewards.size(), grantNoAds ? "True" : "False", days));
    // The gift has been granted by now and the popup only receives its description. The days are
    // passed as configured even when grantNoAds is false, so the flag tells whether they apply.
    UIAdmin::Show<WelcomeBackRewardDisplayViewController>(
        WelcomeBackRewardDisplayViewController::Data{rewards, grantNoAds, days});
}

bool WelcomeBackEvent::ShouldPostLevelBlockInteraction(const Main::PostLevel::UpdateContext& /*context*/) {
    return _pendingClaim;
}

const MetaEventSortingHandle* WelcomeBackEvent::GetSortingHandle() {
    const WelcomeBackEventConfig* config = Config();
    return config ? config->SortingHandle() : nullptr;
}

// Asked at launch and again at the claim, so a purchase or a changed setting in between is taken
// into account.
bool WelcomeBackEvent::CanGrantNoAds() const {
    const WelcomeBackEventConfig* config = Config();
    return config && !Main::Game::OstrelUserData().HasRemoveAds() && config->TempRemoveAdsDays().Resolve() > 0;
}

}  // namespace ZuvodoRazidav::Meta::WelcomeBack
