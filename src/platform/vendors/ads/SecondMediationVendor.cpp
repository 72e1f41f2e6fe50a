/*
 * Plays an ad SDK on frame hops and timers: a request is recorded at once, and its answer comes
 * later on a worker thread through OnWorker. A load asks LoadError how it will end, then reports
 * an error, stays silent, or builds a response from the waterfall half a second later. A
 * fullscreen ad comes into being when its load fills, while a banner object exists first and takes
 * its fills through LoadBanner. Vendor state sits under the vendor's mutex and ad state under the
 * ad's own, and handlers are copied out and called with neither held. Initialize must have
 * answered before a load can fill.
 */
#include "platform/vendors/ads/SecondMediationVendor.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

#include "platform/app/Engine.h"
#include "platform/object/Ref.h"
#include "platform/render/Screen.h"
#include "platform/task/ThreadPool.h"
#include "platform/vendors/ads/AdView.h"
#include "platform/vendors/ads/AdsVendor.h"

namespace Platform::Vendors {

namespace {
// The enumerators count from 0 in declaration order, so this value indexes the arrays of
// FormatCount entries; a new format needs both the count and DefaultMicros extended.
int Index(SecondMediationVendor::Format format) { return static_cast<int>(format); }

// With no engine running the device counts as online, so a load is not failed for that reason
// alone.
bool DeviceOnline() {
    const Engine* engine = Engine::TryInstance();
    return !engine || engine->IsReachable();
}

// In Format order, in millionths of a dollar: a banner pays 500, which is 0.0005 USD, an
// interstitial 0.012 and a rewarded ad 0.02.
constexpr std::int64_t DefaultMicros[SecondMediationVendor::FormatCount] = {500, 12000, 20000};

// The order matters, because MakeResponse treats the last entry as the one that served: by default
// that is "Sim_WF_8.0".
std::vector<std::string> DefaultWaterfall() { return {"Sim_Bidding", "Sim_WF_16.0", "Sim_WF_8.0"}; }

// A shown ad until it is answered.
struct ShownAd {
    // Empty until the screen's show callback runs, so it is read through GetOrNull.
    Ref<AdView> view;
    bool answered = false;
};
}  // namespace

SecondMediationVendor::SecondMediationVendor() : SimulatedVendor("ads") { OnReset(); }

SecondMediationVendor& SecondMediationVendor::Instance() {
    // Never destroyed: ads held by the SDK's statics may still be answered at exit.
    static SecondMediationVendor* const vendor = new SecondMediationVendor();
    return *vendor;
}

// Restores the vendor's own fields only. Ad objects that callers still hold keep their handlers
// and flags.
void SecondMediationVendor::OnReset() {
    _initialized = false;
    _adCount = 0;
    for (int i = 0; i < FormatCount; ++i) _paidMicros[i] = DefaultMicros[i];
    _waterfall = DefaultWaterfall();
}

const char* SecondMediationVendor::FormatName(Format format) {
    switch (format) {
        case Format::Banner: return "banner";
        case Format::Interstitial: return "interstitial";
        case Format::Rewarded: return "rewarded";
    }
    return "unknown";
}

const char* SecondMediationVendor::PrecisionName(PrecisionType precision) {
    switch (precision) {
        case PrecisionType::Unknown: return "Unknown";
        case PrecisionType::Estimated: return "Estimated";
        case PrecisionType::PublisherProvided: return "PublisherProvided";
        case PrecisionType::Precise: return "Precise";
    }
    return "Unknown";
}

const char* SecondMediationVendor::TagName(Tag tag) {
    switch (tag) {
        case Tag::Unspecified: return "unspecified";
        case Tag::True: return "true";
        case Tag::False: return "false";
    }
    return "unspecified";
}

// The marker is added after the call's own fields, and ordered_json keeps insertion order, so it
// comes last among them in the record.
void SecondMediationVendor::Log(std::string_view call, nlohmann::ordered_json fields) {
    fields["sdk"] = "second";
    Record(call, fields);
}

void SecondMediationVendor::Log(std::string_view call) { Log(call, nlohmann::ordered_json::object()); }

// Work takes two steps: Answer or AnswerAfterRealtime picks the moment, then the pool runs it off
// that thread. The lambda is mutable because it moves the work out when it runs, so it can be run
// just once.
void SecondMediationVendor::OnWorker(std::function<void()> work, double seconds) {
    auto post = [work = std::move(work)]() mutable { ThreadPool::Shared().Post(std::move(work)); };
    if (seconds > 0)
        AnswerAfterRealtime(seconds, std::move(post));
    else
        Answer(std::move(post));
}

void SecondMediationVendor::SetRequestConfiguration(const RequestConfiguration& configuration) {
    Log("request_configuration", {{"child_directed", TagName(configuration.TagForChildDirectedTreatment)},
                                  {"under_age_of_consent", TagName(configuration.TagForUnderAgeOfConsent)}});
}

void SecondMediationVendor::Initialize(std::function<void(const InitializationStatus&)> completion) {
    Log("initialize");
    OnWorker([this, completion = std::move(completion)] {
        {
            // The flag is set before the completion runs, so a load started inside the completion
            // already passes the check in LoadError. The lock ends first because such a load takes
            // the same mutex through IsInitialized.
            std::lock_guard lock(_mutex);
            _initialized = true;
        }
        Log("initialized");
        const InitializationStatus status = {{"SimulatedNetwork", AdapterState::Ready},
                                             {"SimulatedBidding", AdapterState::NotReady}};
        if (completion) completion(status);
    });
}

bool SecondMediationVendor::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void SecondMediationVendor::OpenAdInspector(std::function<void(const std::optional<AdError>&)> closed) {
    Log("ad_inspector");
    // Read when the inspector is requested, not when it answers: an initialization that finishes
    // in between does not turn the error into a success.
    const bool initialized = IsInitialized();
    OnWorker([closed = std::move(closed), initialized] {
        if (!closed) return;
        if (initialized)
            closed(std::nullopt);
        else
            closed(AdError{"The SDK is not initialized"});
    });
}

SecondMediationVendor::AdSize SecondMediationVendor::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
    int width) const {
    const Engine* engine = Engine::TryInstance();
    // Pixels per density-independent unit, with 160 dpi as 1. At 420 dpi the density is 2.625, so
    // a screen 1080 pixels wide gives 411.43, rounded to 411 units.
    const float density = engine ? static_cast<float>(engine->Options().device.densityDpi) / 160.0f : 1.0f;
    // Only a negative width stands for the whole screen; zero is passed on as it is.
    if (width < 0) width = static_cast<int>(std::lround(static_cast<float>(Screen::Width()) / density));
    // The same device, so the same height as the primary SDK's adaptive banner.
    const float height = AdsVendor::Instance().AdaptiveBannerHeight(static_cast<float>(width));
    // The cast drops the fraction of the height, while the width above is rounded to the nearest
    // unit.
    return AdSize{width, static_cast<int>(height), true};
}

// The size goes into the record and is not kept in the ad, and no load starts here.
SecondMediationVendor::AdPtr SecondMediationVendor::CreateBannerView(std::string_view unit, AdSize size) {
    Log("banner_create", {{"unit", unit},
                          {"width", size.Width},
                          {"height", size.Height},
                          {"adaptive", size.Adaptive},
                          {"position", "bottom"}});
    // The constructor is private and open to this class as a friend, which std::make_shared could
    // not use. The shared_ptr must own the ad from the start, since Load and Show call
    // shared_from_this.
    return AdPtr(new Ad(Format::Banner, std::string(unit)));
}

void SecondMediationVendor::LoadInterstitial(std::string_view unit, LoadCompletion completion) {
    LoadFullscreen(Format::Interstitial, unit, std::move(completion));
}

void SecondMediationVendor::LoadRewarded(std::string_view unit, LoadCompletion completion) {
    LoadFullscreen(Format::Rewarded, unit, std::move(completion));
}

// The checks run in order of precedence: a missing initialization hides a network error, and being
// offline hides both "no-fill" and "never". The result is fixed at the time of the request, so
// going offline during the fill delay does not fail that load.
std::optional<std::string> SecondMediationVendor::LoadError(bool& never) const {
    const std::string outcome = Outcome();
    never = false;
    if (!IsInitialized()) return std::string("The SDK is not initialized");
    if (!DeviceOnline() || outcome == "no-connection") return std::string(NetworkError);
    if (outcome == "no-fill") return std::string(NoFillError);
    never = outcome == "never";
    return std::nullopt;
}

// Must be called without the vendor's mutex held, as it takes it for both the counter and the
// waterfall.
SecondMediationVendor::ResponseInfo SecondMediationVendor::MakeResponse() {
    std::lock_guard lock(_mutex);
    ++_adCount;
    ResponseInfo response;
    for (std::size_t i = 0; i < _waterfall.size(); ++i) {
        AdapterResponseInfo adapter;
        adapter.AdSourceName = Network;
        adapter.AdSourceInstanceName = _waterfall[i];
        // The counter keeps ids apart between fills: the first fill after a reset with the default
        // waterfall gives instance-1-0, instance-1-1 and instance-1-2, the second starts at
        // instance-2-0.
        adapter.AdSourceInstanceId = "instance-" + std::to_string(_adCount) + "-" + std::to_string(i);
        adapter.LatencyMillis = static_cast<std::int64_t>(FillSeconds * 1000);
        response.AdapterResponses.push_back(std::move(adapter));
    }
    // An empty waterfall still fills, but without a serving adapter; the callers then record an
    // empty instance name.
    if (!response.AdapterResponses.empty()) response.LoadedAdapterResponseInfo = response.AdapterResponses.back();
    return response;
}

void SecondMediationVendor::LoadFullscreen(Format format, std::string_view unit, LoadCompletion completion) {
    Log("load", {{"format", FormatName(format)}, {"unit", unit}});
    bool never = false;
    const std::optional<std::string> error = LoadError(never);
    // The view may point at text that is gone by the time the worker runs, so the lambdas capture
    // this copy.
    const std::string unitText(unit);
    if (error) {
        OnWorker([this, format, unitText, error, completion = std::move(completion)] {
            Log("load_failed", {{"format", FormatName(format)}, {"unit", unitText}, {"error", *error}});
            if (completion) completion(nullptr, AdError{*error});
        });
        return;
    }
    // The completion is dropped here without being called, so a caller waiting for it gets neither
    // an ad nor an error.
    if (never) return;
    OnWorker(
        [this, format, unitText, completion = std::move(completion)] {
            // No lock is needed on the ad for these writes, because no other thread can reach it
            // before the completion hands it out.
            AdPtr ad(new Ad(format, unitText));
            ad->_response = MakeResponse();
            ad->_loaded = true;
            Log("loaded", {{"format", FormatName(format)},
                           {"unit", unitText},
                           {"network", Network},
                           {"instance", ad->_response->LoadedAdapterResponseInfo
                                            ? ad->_response->LoadedAdapterResponseInfo->AdSourceInstanceName
                                            : std::string()}});
            if (completion) completion(ad, std::nullopt);
        },
        FillSeconds);
}

std::optional<SecondMediationVendor::AdValue> SecondMediationVendor::PaidValue(Format format) const {
    std::lock_guard lock(_mutex);
    const std::optional<std::int64_t>& micros = _paidMicros[Index(format)];
    if (!micros) return std::nullopt;
    return AdValue{*micros, "USD", PrecisionType::Precise};
}

void SecondMediationVendor::SetPaidValue(Format format, std::optional<std::int64_t> micros) {
    std::lock_guard lock(_mutex);
    _paidMicros[Index(format)] = micros;
}

void SecondMediationVendor::SetWaterfall(std::vector<std::string> instanceNames) {
    std::lock_guard lock(_mutex);
    _waterfall = std::move(instanceNames);
}

// The value is read once, so the record and the handler agree even if SetPaidValue runs meanwhile.
// Without a value the record has no micros, currency or precision, and the handler is still
// called, with an empty optional.
void SecondMediationVendor::RaisePaid(const AdPtr& ad) {
    const std::optional<AdValue> value = PaidValue(ad->GetFormat());
    nlohmann::ordered_json fields = {{"format", FormatName(ad->GetFormat())}, {"unit", ad->Unit()}};
    if (value) {
        fields["micros"] = value->Value;
        fields["currency"] = value->CurrencyCode;
        fields["precision"] = PrecisionName(value->Precision);
    }
    Log("paid", std::move(fields));
    if (const auto paid = ad->HandlersNow().paid) paid(value);
}

void SecondMediationVendor::LoadBanner(const AdPtr& ad) {
    Log("banner_load", {{"unit", ad->Unit()}});
    bool never = false;
    const std::optional<std::string> error = LoadError(never);
    std::uint64_t generation;
    {
        std::lock_guard lock(ad->_mutex);
        // Every load takes a new number, even one that will fail or never answer. If Load is
        // called twice, the first holds 1 and the second makes it 2, so the first finds 1 != 2
        // when it wakes and stops.
        generation = ++ad->_generation;
    }
    // A load the view replaced, or a destroyed view's, raises nothing.
    auto current = [ad, generation] {
        std::lock_guard lock(ad->_mutex);
        return !ad->_destroyed && ad->_generation == generation;
    };
    if (error) {
        OnWorker([this, ad, error, current] {
            if (!current()) return;
            Log("load_failed", {{"format", "banner"}, {"unit", ad->Unit()}, {"error", *error}});
            if (const auto failed = ad->HandlersNow().loadFailed) failed(AdError{*error});
        });
        return;
    }
    if (never) return;
    OnWorker(
        [this, ad, current] {
            if (!current()) return;
            ResponseInfo response = MakeResponse();
            {
                // Unlike a fullscreen ad in loading, a banner is already in the caller's hands, so
                // its response is stored under the lock; the local copy serves the record below.
                std::lock_guard lock(ad->_mutex);
                ad->_response = response;
                ad->_loaded = true;
            }
            Log("loaded", {{"format", "banner"},
                           {"unit", ad->Unit()},
                           {"network", Network},
                           {"instance", response.LoadedAdapterResponseInfo
                                            ? response.LoadedAdapterResponseInfo->AdSourceInstanceName
                                            : std::string()}});
            if (const auto loaded = ad->HandlersNow().loaded) loaded();
            // The impression is paid once the app has seen the load: two frames later.
            Answer([this, ad, current] {
                // Answer takes one frame and OnWorker another, which makes the two. The check runs
                // again at the end, so destroying or reloading the banner in the meantime cancels
                // the impression.
                OnWorker([this, ad, current] {
                    if (current()) RaisePaid(ad);
                });
            });
        },
        FillSeconds);
}

void SecondMediationVendor::ShowFullscreen(const AdPtr& ad, std::function<void()> reward) {
    Log("show", {{"format", FormatName(ad->GetFormat())}, {"unit", ad->Unit()}});
    bool showable;
    {
        std::lock_guard lock(ad->_mutex);
        showable = ad->_loaded && !ad->_shown && !ad->_destroyed;
        // Testing and setting the flag under one lock lets only one of two concurrent shows win.
        // The ad is used up even when the outcome is "failed-to-play": a second show then gets
        // "The ad is not ready".
        if (showable) ad->_shown = true;
    }
    const std::string outcome = Outcome();
    if (!showable || outcome == "failed-to-play") {
        const std::string error = showable ? "The ad failed to show" : "The ad is not ready";
        OnWorker([this, ad, error] {
            Log("show_failed", {{"format", FormatName(ad->GetFormat())}, {"error", error}});
            if (const auto failed = ad->HandlersNow().failedToShow) failed(AdError{error});
        });
        return;
    }
    const Format format = ad->GetFormat();
    const bool rewarded = format == Format::Rewarded && outcome != "aborted";
    OnWorker([this, ad] {
        Log("opened", {{"format", FormatName(ad->GetFormat())}});
        if (const auto opened = ad->HandlersNow().opened) opened();
        RaisePaid(ad);
    });
    // The finish lambda is copied into both the view's close callback and the play timer. The
    // copies share this object, so whichever comes first closes the ad and the other returns at
    // once.
    auto shown = std::make_shared<ShownAd>();
    auto finish = [this, ad, shown, rewarded, reward = std::move(reward)] {
        if (shown->answered) return;
        shown->answered = true;
        if (AdView* view = shown->view.GetOrNull()) view->Close();
        // Reward and close share one job so that the reward always comes before the closed event.
        ThreadPool::Shared().Post([this, ad, rewarded, reward] {
            if (rewarded) {
                Log("reward", {{"format", FormatName(ad->GetFormat())}});
                if (reward) reward();
            }
            Log("closed", {{"format", FormatName(ad->GetFormat())}});
            if (const auto closed = ad->HandlersNow().closed) closed();
        });
    };
    const AdsVendor::Format viewFormat =
        format == Format::Rewarded ? AdsVendor::Format::Rewarded : AdsVendor::Format::Interstitial;
    ShowScreen([shown, viewFormat, finish] { shown->view = &AdView::Show(viewFormat, [finish] { Answer(finish); }); },
               PlaySeconds, finish);
}

// ---- Ad ----

void SecondMediationVendor::Ad::SetHandlers(Handlers handlers) {
    std::lock_guard lock(_mutex);
    _handlers = std::move(handlers);
}

void SecondMediationVendor::Ad::ClearHandlers() {
    std::lock_guard lock(_mutex);
    _handlers = {};
}

// Returns a copy, so the caller can run a handler with the ad's mutex free; a handler may then
// call SetHandlers or Destroy without blocking on itself.
SecondMediationVendor::Handlers SecondMediationVendor::Ad::HandlersNow() const {
    std::lock_guard lock(_mutex);
    return _destroyed ? Handlers{} : _handlers;
}

std::optional<SecondMediationVendor::ResponseInfo> SecondMediationVendor::Ad::GetResponseInfo() const {
    std::lock_guard lock(_mutex);
    return _response;
}

void SecondMediationVendor::Ad::Load() {
    // The shared pointer travels into the pending answers and keeps the banner alive until they
    // have run, even if the caller drops its own.
    SecondMediationVendor::Instance().LoadBanner(shared_from_this());
}

void SecondMediationVendor::Ad::Show() {
    SecondMediationVendor::Instance().Log("banner_show", {{"unit", _unit}});
}

void SecondMediationVendor::Ad::Hide() {
    SecondMediationVendor::Instance().Log("banner_hide", {{"unit", _unit}});
}

// A snapshot only: another thread may show or destroy the ad right after, so ShowFullscreen tests
// the same flags again.
bool SecondMediationVendor::Ad::CanShowAd() const {
    std::lock_guard lock(_mutex);
    return _loaded && !_shown && !_destroyed;
}

void SecondMediationVendor::Ad::Show(std::function<void()> reward) {
    SecondMediationVendor::Instance().ShowFullscreen(shared_from_this(), std::move(reward));
}

void SecondMediationVendor::Ad::Destroy() {
    {
        std::lock_guard lock(_mutex);
        // A second call returns here, so one ad leaves a single destroy record. Clearing the
        // handlers also releases whatever they captured.
        if (_destroyed) return;
        _destroyed = true;
        _handlers = {};
    }
    SecondMediationVendor& vendor = SecondMediationVendor::Instance();
    if (_format == Format::Banner)
        vendor.Log("banner_destroy", {{"unit", _unit}});
    else
        vendor.Log("destroy", {{"format", FormatName(_format)}, {"unit", _unit}});
}

}  // namespace Platform::Vendors
