#include "platform/vendors/ads/AdsVendor.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/object/Ref.h"
#include "platform/vendors/ads/AdView.h"

namespace Platform::Vendors {

namespace {
int Index(AdsVendor::Format format) { return static_cast<int>(format); }

bool DeviceOnline() {
    const Engine* engine = Engine::TryInstance();
    return !engine || engine->IsReachable();
}

// An ad on the screen until it is answered.
struct ShownAd {
    Ref<AdView> view;
    bool answered = false;
};
}  // namespace

AdsVendor::AdsVendor() : SimulatedVendor("ads") {}

AdsVendor& AdsVendor::Instance() {
    // Never destroyed: controllers held by the SDK's statics unsubscribe from it at exit.
    static AdsVendor* const vendor = new AdsVendor();
    return *vendor;
}

void AdsVendor::OnReset() {
    _initialized = false;
    _bannerExists = false;
    _bannerShown = false;
    ++_bannerGeneration;
    _adCount = 0;
    _bannerAd.reset();
    for (int i = 0; i < FormatCount; ++i) {
        _ready[i].reset();
        _loadEvents[i] = {};
        _showEvents[i] = {};
    }
    _revenue[Index(Format::Interstitial)] = DefaultInterstitialRevenue;
    _revenue[Index(Format::Rewarded)] = DefaultRewardedRevenue;
    _revenue[Index(Format::Banner)] = DefaultBannerRevenue;
}

const char* AdsVendor::FormatName(Format format) {
    switch (format) {
        case Format::Interstitial: return "interstitial";
        case Format::Rewarded: return "rewarded";
        case Format::Banner: return "banner";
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

void AdsVendor::SetMuted(bool muted) { Record("set_muted", {{"muted", muted}}); }

void AdsVendor::SetLoadEvents(Format format, LoadEvents events) {
    std::lock_guard lock(_mutex);
    _loadEvents[Index(format)] = std::move(events);
}

void AdsVendor::SetShowEvents(Format format, ShowEvents events) {
    std::lock_guard lock(_mutex);
    _showEvents[Index(format)] = std::move(events);
}

AdsVendor::LoadEvents AdsVendor::LoadEventsOf(Format format) const {
    std::lock_guard lock(_mutex);
    return _loadEvents[Index(format)];
}

AdsVendor::ShowEvents AdsVendor::ShowEventsOf(Format format) const {
    std::lock_guard lock(_mutex);
    return _showEvents[Index(format)];
}

void AdsVendor::SetRevenue(Format format, double dollars) {
    std::lock_guard lock(_mutex);
    _revenue[Index(format)] = dollars;
}

double AdsVendor::Revenue(Format format) const {
    std::lock_guard lock(_mutex);
    return _revenue[Index(format)];
}

void AdsVendor::Load(Format format, std::string_view unit) {
    Record("load", {{"format", FormatName(format)}, {"unit", unit}});
    StartLoad(format, 0);
}

void AdsVendor::StartLoad(Format format, std::uint64_t bannerGeneration) {
    const std::string outcome = SimulatedVendor::Outcome();
    if (!IsInitialized()) {
        Answer([this, format, bannerGeneration] { FailLoad(format, "SDK not initialized", bannerGeneration); });
        return;
    }
    if (!DeviceOnline() || outcome == "no-connection") {
        Answer([this, format, bannerGeneration] { FailLoad(format, NetworkError, bannerGeneration); });
        return;
    }
    if (outcome == "no-fill") {
        Answer([this, format, bannerGeneration] { FailLoad(format, NoFillError, bannerGeneration); });
        return;
    }
    if (outcome == "never") return;
    AnswerAfterRealtime(FillSeconds, [this, format, bannerGeneration] { Fill(format, bannerGeneration); });
}

bool AdsVendor::BannerIsCurrent(Format format, std::uint64_t generation) const {
    if (format != Format::Banner) return true;
    std::lock_guard lock(_mutex);
    return _bannerExists && generation == _bannerGeneration;
}

void AdsVendor::Fill(Format format, std::uint64_t bannerGeneration) {
    if (!BannerIsCurrent(format, bannerGeneration)) return;
    LoadedAd ad;
    {
        std::lock_guard lock(_mutex);
        ++_adCount;
        ad.adId = std::string(FormatName(format)) + "-" + std::to_string(_adCount);
        ad.network = Network;
        ad.revenue = _revenue[Index(format)];
        ad.latencyMillis = static_cast<std::int64_t>(FillSeconds * 1000);
        ad.creativeId = "creative-" + std::to_string(_adCount);
        if (format == Format::Banner)
            _bannerAd = ad;
        else
            _ready[Index(format)] = ad;
    }
    Record("loaded", {{"format", FormatName(format)},
                      {"ad_id", ad.adId},
                      {"network", ad.network},
                      {"revenue", ad.revenue},
                      {"latency", ad.latencyMillis},
                      {"creative_id", ad.creativeId}});
    if (const LoadEvents events = LoadEventsOf(format); events.loaded) events.loaded(ad);
    if (format != Format::Banner) return;
    const double ecpm = ad.revenue * 1000.0;
    Record("impression", {{"format", FormatName(format)}, {"ecpm", ecpm}});
    if (const ShowEvents events = ShowEventsOf(format); events.impression) events.impression(ecpm);
}

void AdsVendor::FailLoad(Format format, const std::string& error, std::uint64_t bannerGeneration) {
    if (!BannerIsCurrent(format, bannerGeneration)) return;
    Record("load_failed", {{"format", FormatName(format)}, {"error", error}});
    if (const LoadEvents events = LoadEventsOf(format); events.failed) events.failed(error);
}

bool AdsVendor::IsReady(Format format) const {
    std::lock_guard lock(_mutex);
    return _ready[Index(format)].has_value();
}

void AdsVendor::Show(Format format, std::string_view unit, std::string_view screen, std::string_view reason) {
    Record("show", {{"format", FormatName(format)}, {"unit", unit}, {"screen", screen}, {"reason", reason}});
    std::optional<LoadedAd> ad;
    {
        std::lock_guard lock(_mutex);
        ad.swap(_ready[Index(format)]);
    }
    const std::string outcome = SimulatedVendor::Outcome();
    if (!ad || outcome == "failed-to-play") {
        const std::string adId = ad ? ad->adId : std::string();
        const std::string error = ad ? "The ad failed to play" : "No ad is ready";
        Answer([this, format, adId, error] {
            Record("display_failed", {{"format", FormatName(format)}, {"error", error}});
            if (const ShowEvents events = ShowEventsOf(format); events.displayFailed) events.displayFailed(adId, error);
        });
        return;
    }
    Play(format, *ad, outcome);
}

void AdsVendor::Play(Format format, const LoadedAd& ad, const std::string& outcome) {
    const bool rewarded = format == Format::Rewarded && outcome != "aborted";
    Answer([this, format, ad] {
        Record("displayed", {{"format", FormatName(format)}});
        if (const ShowEvents events = ShowEventsOf(format); events.displayed) events.displayed(ad.adId);
        const double ecpm = ad.revenue * 1000.0;
        Record("impression", {{"format", FormatName(format)}, {"ecpm", ecpm}});
        if (const ShowEvents events = ShowEventsOf(format); events.impression) events.impression(ecpm);
    });
    // The ad stays on the screen until it ends: by its play time, or by the player's click on its
    // close button after the countdown.
    auto shown = std::make_shared<ShownAd>();
    auto finish = [this, format, shown, rewarded, adId = ad.adId] {
        if (shown->answered) return;
        shown->answered = true;
        if (AdView* view = shown->view.GetOrNull()) view->Close();
        if (rewarded) {
            Record("reward", {{"format", FormatName(format)}});
            if (const ShowEvents events = ShowEventsOf(format); events.reward) events.reward();
        }
        Record("hidden", {{"format", FormatName(format)}});
        if (const ShowEvents events = ShowEventsOf(format); events.hidden) events.hidden(adId);
    };
    ShowScreen([shown, format, finish] { shown->view = &AdView::Show(format, [finish] { Answer(finish); }); },
               PlaySeconds, finish, rewarded || format == Format::Interstitial);
}

void AdsVendor::CreateBanner(std::string_view unit) {
    Record("banner_create", {{"unit", unit}});
    std::uint64_t generation;
    {
        std::lock_guard lock(_mutex);
        _bannerExists = true;
        generation = ++_bannerGeneration;
    }
    StartLoad(Format::Banner, generation);
}

void AdsVendor::LoadBanner(std::string_view unit) {
    Record("banner_load", {{"unit", unit}});
    std::uint64_t generation;
    {
        std::lock_guard lock(_mutex);
        generation = _bannerGeneration;
    }
    StartLoad(Format::Banner, generation);
}

void AdsVendor::ShowBanner(std::string_view unit) {
    Record("banner_show", {{"unit", unit}});
    std::lock_guard lock(_mutex);
    _bannerShown = _bannerExists;
}

void AdsVendor::HideBanner(std::string_view unit) {
    Record("banner_hide", {{"unit", unit}});
    std::lock_guard lock(_mutex);
    _bannerShown = false;
}

void AdsVendor::DestroyBanner(std::string_view unit) {
    Record("banner_destroy", {{"unit", unit}});
    std::lock_guard lock(_mutex);
    _bannerExists = false;
    _bannerShown = false;
    _bannerAd.reset();
    ++_bannerGeneration;
}

bool AdsVendor::BannerExists() const {
    std::lock_guard lock(_mutex);
    return _bannerExists;
}

bool AdsVendor::IsBannerShown() const {
    std::lock_guard lock(_mutex);
    return _bannerShown;
}

void AdsVendor::ClickBanner() {
    std::optional<LoadedAd> ad;
    {
        std::lock_guard lock(_mutex);
        ad = _bannerAd;
    }
    if (!ad) return;
    Record("clicked", {{"format", FormatName(Format::Banner)}});
    if (const ShowEvents events = ShowEventsOf(Format::Banner); events.clicked) events.clicked(*ad);
}

void AdsVendor::SetParameter(std::string_view unit, std::string_view name, std::string_view value) {
    Record("parameter", {{"unit", unit}, {"name", name}, {"value", value}});
}

}  // namespace Platform::Vendors
