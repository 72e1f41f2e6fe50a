/*
 * Turns SDK calls into records and later answers. A load goes through StartLoad to Fill or
 * FailLoad. Fill leaves a full-screen ad in _ready, where IsReady looks for it and Show takes it
 * out for Play, while a banner's ad goes to _bannerAd. Banner loads carry a generation number that
 * ties them to the view that asked. The state is shared under _mutex, which is released before
 * listeners are raised, because Raise takes it again to copy them.
 */
#include "platform/vendors/ads/AdsVendor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/object/Ref.h"
#include "platform/vendors/ads/AdView.h"

namespace Platform::Vendors {

namespace {
// The enum values 0 to 2 index the per-format arrays, so a new Format needs FormatCount raised
// with it.
int Index(AdsVendor::Format format) { return static_cast<int>(format); }

// Without an engine the device counts as online, so loads can still fill.
bool DeviceOnline() {
    const Engine* engine = Engine::TryInstance();
    return !engine || engine->IsReachable();
}

const DeviceProfile* Device() {
    const Engine* engine = Engine::TryInstance();
    return engine ? &engine->Options().device : nullptr;
}

// An ad on the screen until it is answered.
struct ShownAd {
    Ref<AdView> view;
    // Set by whichever ending comes first, the play time or the click, so that the other one does
    // nothing.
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
    // The generation is raised, not zeroed, so a banner load begun before the reset can't match a
    // view created after it. _nextSubscription isn't reset either: an id from before the reset
    // can't remove a later subscriber.
    ++_bannerGeneration;
    _adCount = 0;
    _bannerUnit.clear();
    _bannerAd.reset();
    for (int i = 0; i < FormatCount; ++i) {
        _ready[i].reset();
        // With the remembered answers gone, the next IsReady of a unit is recorded again even if
        // its answer is the same.
        _lastReadiness[i].clear();
        _listeners[i].clear();
    }
    _revenue[Index(Format::Interstitial)] = DefaultInterstitialRevenue;
    _revenue[Index(Format::Rewarded)] = DefaultRewardedRevenue;
    _revenue[Index(Format::Banner)] = DefaultBannerRevenue;
    _waterfallName = "Default Waterfall";
    _waterfallTest = ControlTest;
}

const char* AdsVendor::FormatName(Format format) {
    switch (format) {
        case Format::Interstitial: return "interstitial";
        case Format::Rewarded: return "rewarded";
        case Format::Banner: return "banner";
    }
    return "unknown";
}

// The fields come by value, so the mark can be added to them; the ordered JSON keeps it after the
// call's own fields.
void AdsVendor::Log(std::string_view call, nlohmann::ordered_json fields) {
    fields["sdk"] = "primary";
    Record(call, fields);
}

void AdsVendor::SetHasUserConsent(bool consent) { Log("set_consent", {{"consent", consent}}); }

// The key itself stays out of the log.
void AdsVendor::SetSdkKey(std::string_view key) { Log("set_sdk_key", {{"given", !key.empty()}}); }

void AdsVendor::Initialize(std::function<void()> initialized) {
    Log("initialize");
    // The vendor's outcome isn't consulted here, so initialization is answered under "never" too.
    // The flag is set before the callback runs, and the lock is dropped first, so the callback can
    // load at once.
    Answer([this, initialized = std::move(initialized)] {
        {
            std::lock_guard lock(_mutex);
            _initialized = true;
        }
        Log("answer", {{"to", "initialize"}});
        if (initialized) initialized();
    });
}

bool AdsVendor::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void AdsVendor::SetMuted(bool muted) { Log("set_muted", {{"muted", muted}}); }
void AdsVendor::SetCreativeDebuggerEnabled(bool enabled) { Log("creative_debugger", {{"enabled", enabled}}); }
void AdsVendor::SetVerboseLogging(bool enabled) { Log("verbose_logging", {{"enabled", enabled}}); }
void AdsVendor::OpenTestPanel() { Log("test_panel"); }

void AdsVendor::SetExtraParameter(std::string_view name, std::string_view value) {
    Log("extra_parameter", {{"name", name}, {"value", value}});
}

AdsVendor::SubscriptionId AdsVendor::Subscribe(Format format, Listeners listeners) {
    std::lock_guard lock(_mutex);
    const SubscriptionId id = _nextSubscription++;
    _listeners[Index(format)].emplace_back(id, std::move(listeners));
    return id;
}

// Ids are unique across formats, so the caller needn't name one: all lists are searched, and an
// unknown id changes nothing.
void AdsVendor::Unsubscribe(SubscriptionId id) {
    std::lock_guard lock(_mutex);
    for (auto& list : _listeners)
        std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void AdsVendor::ClearListeners(Format format) {
    std::lock_guard lock(_mutex);
    _listeners[Index(format)].clear();
}

// Returns a copy so that a listener may subscribe or unsubscribe while Raise is walking the list.
// The change counts from the next event: a subscriber removed halfway through an event still gets
// that one.
std::vector<AdsVendor::Listeners> AdsVendor::ListenersOf(Format format) const {
    std::lock_guard lock(_mutex);
    std::vector<Listeners> copy;
    copy.reserve(_listeners[Index(format)].size());
    for (const auto& entry : _listeners[Index(format)]) copy.push_back(entry.second);
    return copy;
}

void AdsVendor::SetRevenue(Format format, double dollars) {
    std::lock_guard lock(_mutex);
    _revenue[Index(format)] = dollars;
}

double AdsVendor::Revenue(Format format) const {
    std::lock_guard lock(_mutex);
    return _revenue[Index(format)];
}

void AdsVendor::SetWaterfall(std::string name, std::string test) {
    std::lock_guard lock(_mutex);
    _waterfallName = std::move(name);
    _waterfallTest = std::move(test);
}

// A 320 dpi device gives 2.0. Without an engine the density is 1.0.
float AdsVendor::ScreenDensity() const {
    const DeviceProfile* device = Device();
    return device ? static_cast<float>(device->densityDpi) / 160.0f : 1.0f;
}

bool AdsVendor::IsTablet() const {
    const DeviceProfile* device = Device();
    return device && device->tablet;
}

// The height an anchored adaptive banner takes for the width: about a seventh of it, within the
// sizes the networks serve.
float AdsVendor::AdaptiveBannerHeight(float width) const {
    // Rounded first, then clamped: 360 wide gives 56.25, so 56; 320 gives exactly 50, and narrower
    // widths stay at 50. A width of 640 gives 100, cut to 60 on a phone or 90 on a tablet.
    return std::clamp(std::round(width / 6.4f), 50.0f, IsTablet() ? 90.0f : 60.0f);
}

void AdsVendor::Load(Format format, std::string_view unit) {
    Log("load", {{"format", FormatName(format)}, {"unit", unit}});
    // Interstitial and rewarded loads ignore the generation. A created banner view has at least 1,
    // so 0 matches none; banner loads come through CreateBanner or LoadBanner instead.
    StartLoad(format, std::string(unit), 0);
}

void AdsVendor::StartLoad(Format format, const std::string& unit, std::uint64_t bannerGeneration) {
    // The outcome is read when the load is requested, so changing it later doesn't alter a load
    // already under way.
    const std::string outcome = SimulatedVendor::Outcome();
    if (!IsInitialized()) {
        // Capturing by value copies the unit's string, which the caller may have released by the
        // time the answer runs.
        Answer([=, this] { FailLoad(format, unit, "SDK not initialized", bannerGeneration); });
        return;
    }
    // The order of the checks decides the error: a load before initialization reports that even
    // when offline, and an offline device reports the network error even if the outcome is
    // "no-fill" or "never".
    if (!DeviceOnline() || outcome == "no-connection") {
        Answer([=, this] { FailLoad(format, unit, NetworkError, bannerGeneration); });
        return;
    }
    if (outcome == "no-fill") {
        Answer([=, this] { FailLoad(format, unit, NoFillError, bannerGeneration); });
        return;
    }
    if (outcome == "never") return;
    AnswerAfterRealtime(FillSeconds, [=, this] { Fill(format, unit, bannerGeneration); });
}

bool AdsVendor::BannerIsCurrent(Format format, std::uint64_t generation) const {
    if (format != Format::Banner) return true;
    std::lock_guard lock(_mutex);
    // Both conditions are needed. If a view has generation 5, destroying it makes 6 and creating
    // another makes 7, so a fill carrying 5 is dropped. LoadBanner after a destroy carries the
    // current number, and there the missing view is what drops it.
    return _bannerExists && generation == _bannerGeneration;
}

void AdsVendor::Fill(Format format, const std::string& unit, std::uint64_t bannerGeneration) {
    if (!BannerIsCurrent(format, bannerGeneration)) return;
    LoadedAd ad;
    {
        std::lock_guard lock(_mutex);
        ++_adCount;
        // The count is shared by the formats: an interstitial filled first is "interstitial-1" and
        // a rewarded ad after it "rewarded-2".
        ad.adId = std::string(FormatName(format)) + "-" + std::to_string(_adCount);
        ad.unit = unit;
        ad.format = format == Format::Banner ? "BANNER" : format == Format::Rewarded ? "REWARDED" : "INTER";
        ad.network = Network;
        ad.networkPlacement = "placement-" + std::to_string(_adCount);
        ad.creativeId = "creative-" + std::to_string(_adCount);
        // The revenue and waterfall are fixed at the fill; SetRevenue or SetWaterfall afterwards
        // leaves an ad already loaded as it was.
        ad.revenue = _revenue[Index(format)];
        ad.revenuePrecision = "exact";
        ad.latencyMillis = static_cast<std::int64_t>(FillSeconds * 1000);
        ad.waterfallName = _waterfallName;
        ad.waterfallTest = _waterfallTest;
        // Each format has one place for a loaded ad, whatever its unit, so a fill for a second
        // unit replaces the first unit's ad.
        if (format == Format::Banner)
            _bannerAd = ad;
        else
            _ready[Index(format)] = ad;
    }
    Log("loaded", {{"format", FormatName(format)},
                   {"ad_id", ad.adId},
                   {"unit", ad.unit},
                   {"network", ad.network},
                   {"revenue", ad.revenue},
                   {"latency", ad.latencyMillis},
                   {"creative_id", ad.creativeId},
                   {"waterfall", ad.waterfallName},
                   {"test", ad.waterfallTest}});
    Raise(format, &Listeners::loaded, ad.unit, ad);
    // A full-screen ad is paid when Play displays it.
    if (format == Format::Banner) RaisePaid(format, ad);
}

void AdsVendor::RaisePaid(Format format, const LoadedAd& ad) {
    Log("revenue_paid", {{"format", FormatName(format)}, {"unit", ad.unit}, {"revenue", ad.revenue}});
    Raise(format, &Listeners::revenuePaid, ad.unit, ad);
}

void AdsVendor::FailLoad(Format format, const std::string& unit, const std::string& error,
                         std::uint64_t bannerGeneration) {
    if (!BannerIsCurrent(format, bannerGeneration)) return;
    Log("load_failed", {{"format", FormatName(format)}, {"unit", unit}, {"error", error}});
    ErrorInfo info{error, "waterfall " + _waterfallName + ": no network filled"};
    Raise(format, &Listeners::loadFailed, unit, info);
}

bool AdsVendor::IsReady(Format format, std::string_view unit) {
    bool ready;
    bool changed;
    {
        std::lock_guard lock(_mutex);
        ready = _ready[Index(format)].has_value() && _ready[Index(format)]->unit == unit;
        const auto last = _lastReadiness[Index(format)].find(unit);
        // A unit asked about for the first time counts as changed. Polls answering false, false,
        // true, true leave two records, for the first and the third.
        changed = last == _lastReadiness[Index(format)].end() || last->second != ready;
        if (changed) _lastReadiness[Index(format)].insert_or_assign(std::string(unit), ready);
    }
    if (changed) Log("is_ready", {{"format", FormatName(format)}, {"unit", unit}, {"ready", ready}});
    return ready;
}

void AdsVendor::Show(Format format, std::string_view unit, std::string_view placement, std::string_view customData) {
    Log("show", {{"format", FormatName(format)}, {"unit", unit}, {"placement", placement}, {"custom_data", customData}});
    std::optional<LoadedAd> ad;
    {
        std::lock_guard lock(_mutex);
        // The swap empties the place under the lock, so one fill can be shown once. An ad loaded
        // for another unit stays where it is.
        if (_ready[Index(format)] && _ready[Index(format)]->unit == unit) ad.swap(_ready[Index(format)]);
    }
    if (ad) ad->placement = std::string(placement);
    const std::string outcome = SimulatedVendor::Outcome();
    // An ad that fails to play has already been taken, so the unit needs a new load. With no ad at
    // all, listeners get an empty LoadedAd that carries just the unit.
    if (!ad || outcome == "failed-to-play") {
        LoadedAd failed = ad ? *ad : LoadedAd{};
        failed.unit = std::string(unit);
        const std::string error = ad ? "The ad failed to play" : "No ad is ready";
        Answer([this, format, failed, error] {
            Log("display_failed", {{"format", FormatName(format)}, {"error", error}});
            Raise(format, &Listeners::displayFailed, failed.unit, ErrorInfo{error, ""}, failed);
        });
        return;
    }
    Play(format, *ad, outcome);
}

void AdsVendor::Play(Format format, const LoadedAd& ad, const std::string& outcome) {
    // Banners don't get here, since Fill keeps them out of _ready. An aborted rewarded ad differs
    // in this flag alone: it is still displayed, paid and hidden.
    const bool rewarded = format == Format::Rewarded && outcome != "aborted";
    // Queued before the screen is asked for, so that displayed and its revenue are lined up ahead
    // of the ending.
    Answer([this, format, ad] {
        Log("displayed", {{"format", FormatName(format)}});
        Raise(format, &Listeners::displayed, ad.unit, ad);
        RaisePaid(format, ad);
    });
    // The ad stays on the screen until it ends: by its play time, or by the player's click on its
    // close button after the countdown.
    auto shown = std::make_shared<ShownAd>();
    auto finish = [this, format, shown, rewarded, ad] {
        if (shown->answered) return;
        shown->answered = true;
        // The view is closed before the listeners hear of the ending, and reward is raised before
        // hidden, so a controller knows of the reward by the time the ad is gone.
        if (AdView* view = shown->view.GetOrNull()) view->Close();
        if (rewarded) {
            Log("reward", {{"format", FormatName(format)}});
            Raise(format, &Listeners::reward, ad.unit, ad);
        }
        Log("hidden", {{"format", FormatName(format)}});
        Raise(format, &Listeners::hidden, ad.unit, ad);
    };
    // The click passes finish through Answer, so the view isn't closed from inside its own click
    // handler.
    ShowScreen([shown, format, finish] { shown->view = &AdView::Show(format, [finish] { Answer(finish); }); },
               PlaySeconds, finish, rewarded || format == Format::Interstitial);
}

void AdsVendor::SetLocalParameter(Format format, std::string_view unit, std::string_view name,
                                  const nlohmann::ordered_json& value) {
    Log("local_parameter", {{"format", FormatName(format)}, {"unit", unit}, {"name", name}, {"value", value}});
}

void AdsVendor::CreateBanner(std::string_view unit, std::string_view position, std::string_view placement) {
    CreateBannerView(unit, {{"position", position}}, placement);
}

void AdsVendor::CreateBanner(std::string_view unit, float x, float y, std::string_view placement) {
    CreateBannerView(unit, {{"x", x}, {"y", y}}, placement);
}

void AdsVendor::CreateBannerView(std::string_view unit, nlohmann::ordered_json where, std::string_view placement) {
    nlohmann::ordered_json fields = {{"unit", unit}};
    // Copied between unit and placement to keep the record's field order, with either a position
    // or x and y in the middle.
    for (const auto& [name, value] : where.items()) fields[name] = value;
    fields["placement"] = placement;
    Log("banner_create", std::move(fields));
    std::uint64_t generation;
    {
        std::lock_guard lock(_mutex);
        _bannerExists = true;
        _bannerUnit = std::string(unit);
        // Raising the generation here also drops the pending loads of a view that is being
        // replaced without a destroy.
        generation = ++_bannerGeneration;
    }
    StartLoad(Format::Banner, std::string(unit), generation);
}

void AdsVendor::LoadBanner(std::string_view unit) {
    Log("banner_load", {{"unit", unit}});
    std::uint64_t generation;
    {
        std::lock_guard lock(_mutex);
        // Reuses the current number, so this load and the view's earlier ones all stay valid.
        generation = _bannerGeneration;
    }
    StartLoad(Format::Banner, std::string(unit), generation);
}

void AdsVendor::ShowBanner(std::string_view unit) {
    Log("banner_show", {{"unit", unit}});
    std::lock_guard lock(_mutex);
    // Showing before a banner exists has no later effect: a banner created afterwards stays hidden
    // until the next ShowBanner.
    _bannerShown = _bannerExists;
}

void AdsVendor::HideBanner(std::string_view unit) {
    Log("banner_hide", {{"unit", unit}});
    std::lock_guard lock(_mutex);
    // Hiding keeps the view, its ad and its pending loads; DestroyBanner is what drops them.
    _bannerShown = false;
}

void AdsVendor::DestroyBanner(std::string_view unit) {
    Log("banner_destroy", {{"unit", unit}});
    std::lock_guard lock(_mutex);
    _bannerExists = false;
    _bannerShown = false;
    _bannerAd.reset();
    ++_bannerGeneration;
}

void AdsVendor::SetBannerWidth(std::string_view unit, int width) {
    Log("banner_width", {{"unit", unit}, {"width", width}});
}

void AdsVendor::SetBannerAutoRefresh(std::string_view unit, bool enabled) {
    Log("banner_auto_refresh", {{"unit", unit}, {"enabled", enabled}});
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
        // Copied under the lock so the listeners run without it. Before the first fill, or after a
        // destroy, there is no ad and the click does nothing.
        ad = _bannerAd;
    }
    if (!ad) return;
    Log("clicked", {{"format", FormatName(Format::Banner)}});
    Raise(Format::Banner, &Listeners::clicked, ad->unit, *ad);
}

void AdsVendor::SetParameter(std::string_view unit, std::string_view name, std::string_view value) {
    Log("parameter", {{"unit", unit}, {"name", name}, {"value", value}});
}

}  // namespace Platform::Vendors
