#include "platform/vendors/ads/AdsVendor.h"

#include <nlohmann/json.hpp>

#include <string>

namespace Platform::Vendors {

namespace {
constexpr double PlayTime = 0.5;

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

bool AdsVendor::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void AdsVendor::Show(Format format, std::string_view screen, std::string_view reason,
                     std::function<void(ShowResult)> answer) {
    Record("show", {{"format", FormatName(format)}, {"screen", screen}, {"reason", reason}});
    const Played played = IsInitialized() ? Play(SimulatedVendor::Outcome(), format) : Played{true, ShowResult::NoFill, false};
    if (!played.answered) return;
    auto deliver = [this, format, result = played.result, answer = std::move(answer)] {
        Deliver(format, result, answer);
    };
    if (played.afterPlaying)
        AnswerAfterRealtime(PlayTime, std::move(deliver));
    else
        Answer(std::move(deliver));
}

void AdsVendor::Deliver(Format format, ShowResult result, const std::function<void(ShowResult)>& answer) {
    Record("answer", {{"to", "show"}, {"format", FormatName(format)}, {"outcome", ShowResultName(result)}});
    if (answer) answer(result);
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
