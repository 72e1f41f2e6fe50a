/*
 * Shows fullscreen ads one at a time and switches the banner. Rewarded and interstitial shows
 * share one active flag: a show sets it, runs the SDK call inside Guarded and gets its result
 * through a listener that ends in Pending::Answer, which clears the flag and calls the game back.
 * A show that throws before its answer is closed by Guarded instead. Banner calls use neither the
 * flag nor Guarded, so a missing banner controller throws to the caller.
 */
#include "kivo/systems/ostrel/OstrelAds.h"

#include <fmt/format.h>

#include <exception>

#include "platform/object/Exceptions.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/gamedata/ScreenName.h"
#include "sdk/monetization/Ads.h"

namespace Kivo::Systems::Ostrel {

namespace {
using Core::Logging::KivoLogger;
using Helpers::AdAttemptType;
using Helpers::AdResult;
using Helpers::InternalResult;
using Velmo::Ostrel::ScreenName;
using Velmo::Ostrel::Monetization::AdAttemptResult;
using Velmo::Ostrel::Monetization::Ads;
using Velmo::Ostrel::Monetization::RewardedAttemptResult;

// Inside a fullscreen show this throw is caught by Guarded, so a missing controller reaches the
// game as an Error result.
template <typename Controller>
Controller& Require(Controller* controller, const char* type) {
    if (!controller) throw Platform::NullReferenceException(fmt::format("There is no {0} controller.", type));
    return *controller;
}

// The SDK's two fullscreen kinds, told apart only where they differ.
struct Kind {
    AdAttemptType type;
    // Both lines are format strings read at run time, so the compiler does not check them: each
    // may use {0} only, the result's name.
    const char* resultLine;
    const char* failedLine;
};
constexpr Kind Rewarded{AdAttemptType::Rewarded, "Rewarded Result: {0}", "Rewarded Failed: {0}"};
constexpr Kind Interstitial{AdAttemptType::Interstitial, "Interstitial Result: {0}", "Inter Failed: {0}"};

// A template because the two kinds have separate result enums that share these two names.
// NoConnection on a rewarded show writes two lines, "Rewarded Result: " and then "Rewarded Failed:
// ", each with the result's name.
template <typename Result>
bool IsLoggedFailure(Result result) {
    return result == Result::FailedToPlay || result == Result::NoConnection;
}

// What one show shares with its answer.
struct Pending {
    // Shared with the OstrelAds object, so an answer that comes after that object is gone still
    // has a flag to write to.
    std::shared_ptr<bool> isAdActive;
    Interfaces::IOstrelAds::AdCallback action;
    bool answered = false;

    template <typename Result>
    void Answer(const Kind& kind, Result result, const std::string& name) {
        // Set before anything here can throw, so that Guarded can tell a failing callback from a
        // failed show. The active flag is cleared before the callback runs, which lets the
        // callback start the next ad; otherwise that show would be cancelled as a second active
        // one.
        answered = true;
        *isAdActive = false;
        OstrelAds::Logger.Info(fmt::format(fmt::runtime(kind.resultLine), name));
        if (IsLoggedFailure(result)) OstrelAds::Logger.Error(fmt::format(fmt::runtime(kind.failedLine), name));
        if (action) action(AdResult(result));
    }
};

// Runs the show; a show that throws before its answer came is logged and answered with Error. A
// throw after the answer (the game's own callback failing, passed on by a development build's
// listener call) goes on to the caller: the callback was already called once.
template <typename ShowFunction>
void Guarded(const std::shared_ptr<Pending>& pending, AdAttemptType type, ShowFunction show) {
    try {
        show();
    } catch (...) {
        // The flag is left alone on this path: Answer has already cleared it, and the callback may
        // have started another show that set it again.
        if (pending->answered) throw;
        *pending->isAdActive = false;
        // Throwing the current exception again inside a nested try sorts it by type for the log
        // while keeping it from the caller.
        try {
            throw;
        } catch (const std::exception& error) {
            KivoLogger::Exception(error);
        } catch (...) {
            KivoLogger::Exception(Platform::InvalidOperationException("A non-standard exception was thrown."));
        }
        if (pending->action) pending->action(AdResult::Error(type));
    }
}
}  // namespace

const Core::Logging::DomainLogger OstrelAds::Logger("OstrelAds", {1, 0.29f, 0.78f, 1});

OstrelAds::OstrelAds() : _isAdActive(std::make_shared<bool>(false)) {}

void OstrelAds::ShowRewarded(const std::string& screenName, const std::string& reason, AdCallback action) {
    Logger.Method(screenName);
    // The refused caller gets its answer before this method returns. The flag stays set, since it
    // belongs to the show that is still running.
    if (*_isAdActive) {
        Logger.Error("Ad is already active, skipping");
        if (action) action(AdResult(InternalResult::Cancelled_OtherAdActive, AdAttemptType::Rewarded));
        return;
    }
    *_isAdActive = true;
    // The callback is moved only after the busy check has had its use of it; from here on it is
    // reached through pending. The listener holds its own share of pending, because the answer may
    // come after this method has returned.
    auto pending = std::make_shared<Pending>(Pending{_isAdActive, std::move(action)});
    Guarded(pending, AdAttemptType::Rewarded, [&] {
        Require(Ads::RewardedVideo(), "rewarded")
            .Show(ScreenName::Game, reason, {"OnRewardedResult", [pending](RewardedAttemptResult result) {
                                                 pending->Answer(Rewarded, result, RewardedAttemptResultName(result));
                                             }});
    });
}

void OstrelAds::ShowInterstitial(const std::string& screenName, const std::string& reason, AdCallback action) {
    Logger.Method(screenName);
    if (*_isAdActive) {
        // Logged as information here, while ShowRewarded logs the same refusal as an error.
        Logger.Info("Ad is already active, skipping");
        if (action) action(AdResult(InternalResult::Cancelled_OtherAdActive, AdAttemptType::Interstitial));
        return;
    }
    *_isAdActive = true;
    auto pending = std::make_shared<Pending>(Pending{_isAdActive, std::move(action)});
    Guarded(pending, AdAttemptType::Interstitial, [&] {
        Require(Ads::Interstitial(), "interstitial")
            .Show(ScreenName::Game, reason,
                  {"OnInterstitialResult",
                   [pending](AdAttemptResult result) {
                       pending->Answer(Interstitial, result, AdAttemptResultName(result));
                   }},
                  nullptr);
    });
}

void OstrelAds::SetBannerIsVisible(bool isVisible) {
    Logger.Info(fmt::format("Setting banner visibility to: {0}", isVisible ? "True" : "False"));
    if (isVisible)
        ShowBanner();
    else
        HideBanner();
}

void OstrelAds::ShowBanner() { Require(Ads::Banner(), "banner").Show(); }
void OstrelAds::HideBanner() { Require(Ads::Banner(), "banner").Hide(); }

// Clears the flag so that new shows are accepted again. The callback of the show that was waiting
// is not called here.
void OstrelAds::ResetAdState() {
    if (!*_isAdActive) return;
    Logger.Error("Ad state was stuck active, resetting.");
    *_isAdActive = false;
}

}  // namespace Kivo::Systems::Ostrel
