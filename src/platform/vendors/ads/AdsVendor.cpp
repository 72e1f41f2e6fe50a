#include "platform/vendors/ads/AdsVendor.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "platform/object/Ref.h"
#include "platform/vendors/ads/AdView.h"

namespace Platform::Vendors {

namespace {
constexpr double PlayTime = 0.5;

// An ad on the screen until it is answered.
struct ShownAd {
    Ref<AdView> view;
    bool answered = false;
};

struct Played {
    bool answered;
    AdsVendor::ShowResult result;
    // Whether the ad played for a while before it ended.
    bool afterPlaying;
};

Played Play(const std::string& outcome, AdsVendor::Format format) {
    using Result = AdsVendor::ShowResult;
    if (outcome == "never") return {false, Result::Success, false};
    if (outcome == "no-fill") return {true, Result::NoFill, false};
    if (outcome == "no-connection") return {true, Result::NoConnection, false};
    if (outcome == "failed-to-play") return {true, Result::FailedToPlay, true};
    if (outcome == "aborted" && format == AdsVendor::Format::Rewarded) return {true, Result::Aborted, true};
    return {true, Result::Success, true};
}
}  // namespace

AdsVendor::AdsVendor() : SimulatedVendor("ads") {}

AdsVendor& AdsVendor::Instance() {
    static AdsVendor vendor;
    return vendor;
}

const char* AdsVendor::FormatName(Format format) {
    return format == Format::Interstitial ? "interstitial" : "rewarded";
}

const char* AdsVendor::ShowResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Success: return "success";
        case ShowResult::NoFill: return "no-fill";
        case ShowResult::NoConnection: return "no-connection";
        case ShowResult::FailedToPlay: return "failed-to-play";
        case ShowResult::Aborted: return "aborted";
    }
    return "unknown";
}

void AdsVendor::Initialize(std::function<void()> initialized) {
    Record("initialize");
    Answer([this, initialized = std::move(initialized)] {
        {
            std::lock_guard lock(_mutex);
            _initialized = true;
        }
        Record("answer", {{"to", "initialize"}});
        if (initialized) initialized();
    });
}

void AdsVendor::SetMuted(bool muted) { Record("set_muted", {{"muted", muted}}); }

bool AdsVendor::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void AdsVendor::SetRevenue(Format format, double dollars) {
    std::lock_guard lock(_mutex);
    (format == Format::Interstitial ? _interstitialRevenue : _rewardedRevenue) = dollars;
}

double AdsVendor::Revenue(Format format) const {
    std::lock_guard lock(_mutex);
    return format == Format::Interstitial ? _interstitialRevenue : _rewardedRevenue;
}

void AdsVendor::Show(Format format, std::string_view screen, std::string_view reason,
                     std::function<void(const ShowAnswer&)> answer) {
    Record("show", {{"format", FormatName(format)}, {"screen", screen}, {"reason", reason}});
    const Played played = IsInitialized() ? Play(SimulatedVendor::Outcome(), format) : Played{true, ShowResult::NoFill, false};
    if (!played.answered) return;
    if (!played.afterPlaying) {
        Answer([this, format, result = played.result, answer = std::move(answer)] { Deliver(format, result, answer); });
        return;
    }
    // The ad on the screen while it plays, answered once: by the outcome, or by the player's click
    // on its close button, which comes after its countdown once it has played to its end.
    auto shown = std::make_shared<ShownAd>();
    auto finish = [this, format, shown, answer = std::move(answer)](ShowResult result) {
        if (shown->answered) return;
        shown->answered = true;
        if (AdView* view = shown->view.GetOrNull()) view->Close();
        Deliver(format, result, answer);
    };
    ShowScreen(
        [shown, format, finish] {
            shown->view = &AdView::Show(format, [finish] { Answer([finish] { finish(ShowResult::Success); }); });
        },
        PlayTime, [finish, result = played.result] { finish(result); }, played.result == ShowResult::Success);
}

void AdsVendor::Deliver(Format format, ShowResult result, const std::function<void(const ShowAnswer&)>& answer) {
    const bool seen = result == ShowResult::Success || result == ShowResult::Aborted;
    const ShowAnswer shown{result, seen ? Revenue(format) : 0.0};
    Record("answer", {{"to", "show"},
                      {"format", FormatName(format)},
                      {"outcome", ShowResultName(result)},
                      {"revenue", shown.revenue}});
    if (answer) answer(shown);
}

void AdsVendor::ShowBanner() {
    Record("banner_show");
    std::lock_guard lock(_mutex);
    _bannerShown = true;
}

void AdsVendor::HideBanner() {
    Record("banner_hide");
    std::lock_guard lock(_mutex);
    _bannerShown = false;
}

bool AdsVendor::IsBannerShown() const {
    std::lock_guard lock(_mutex);
    return _bannerShown;
}

}  // namespace Platform::Vendors
