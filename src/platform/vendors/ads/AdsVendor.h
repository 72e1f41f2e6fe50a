#pragma once
// The simulated primary ad-mediation SDK (role "ads", records marked "sdk":"primary"): a
// load-then-show mediation of interstitial and rewarded ads and one banner view. A controller
// loads an ad of a format for an ad unit (any unit, the empty one too), asks whether the unit has
// one ready, shows it, and hears the answers through the listeners subscribed for the format,
// called in subscription order (an answer while nobody listens is recorded and dropped, as a real
// SDK's static events would be). Every answer comes on the main thread. The outcome the vendor
// plays (VendorSettings):
//
//   success          loads fill 0.5 s of realtime after the request; an ad plays 0.5 s
//   no-fill          loads fail (after Update of the next frame)
//   no-connection    loads fail with the network error, as every load does while the device is
//                    offline (Engine::IsReachable)
//   failed-to-play   loads fill; a show fails (display_failed, after the next frame)
//   aborted          loads fill; a rewarded ad closes without its reward (an interstitial plays
//                    as success)
//   never            loads never answer
//
// A shown ad is drawn over the app while it plays (AdView.h): displayed and its revenue come
// after the next frame, then (rewarded) the reward and hidden after its 0.5 s, or where a player
// answers (VendorSettings::AnsweredByPlayer) when its close button is clicked. A show without a
// ready ad fails at once. A fill carries its ad information: the format's revenue of one
// impression in US dollars (Revenue; an eCPM is 1000 times it), precision "exact", and the
// waterfall with its test ("Control" unless SetWaterfall names another). A banner's fill is also
// its paid impression, since the view shows what it loaded; a destroyed banner's pending load is
// dropped. Density, the tablet flag and the adaptive banner height come from the device profile.
//
// Records: initialize, set_consent (consent), set_sdk_key (given), set_muted, creative_debugger,
// verbose_logging (enabled), test_panel, extra_parameter (name, value), load (format, unit),
// is_ready (format, unit, ready: when the unit's answer is new, not at every poll), show (format, unit, placement, custom_data), banner_create
// (unit, position or x and y, placement), banner_load, banner_show, banner_hide, banner_destroy
// (unit), banner_width (unit, width), banner_auto_refresh (unit, enabled), parameter (unit, name,
// value), local_parameter (format, unit, name, value), and the answers loaded (format, ad_id,
// unit, network, revenue, latency, creative_id, waterfall, test), load_failed (format, unit,
// error), displayed, revenue_paid (format, unit, revenue), clicked, reward, hidden and
// display_failed (format, error).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class AdsVendor : public SimulatedVendor {
public:
    enum class Format { Interstitial, Rewarded, Banner };
    static constexpr int FormatCount = 3;

    // The ad information of one fill.
    struct LoadedAd {
        std::string adId;
        std::string unit;
        std::string format;
        std::string network;
        std::string placement;
        std::string networkPlacement;
        std::string creativeId;
        // US dollars for one impression.
        double revenue = 0;
        std::string revenuePrecision;
        std::int64_t latencyMillis = 0;
        std::string waterfallName;
        std::string waterfallTest;
    };
    // Why a load or a show failed.
    struct ErrorInfo {
        std::string message;
        // The waterfall's account of the failed load.
        std::string waterfallInfo;
    };
    using AdEvent = std::function<void(const std::string& unit, const LoadedAd& ad)>;
    // One subscriber's listeners of a format; empty functions are not called. A banner raises
    // loaded, loadFailed, clicked, revenuePaid, expanded and collapsed.
    struct Listeners {
        AdEvent loaded;
        std::function<void(const std::string& unit, const ErrorInfo& error)> loadFailed;
        AdEvent displayed;
        std::function<void(const std::string& unit, const ErrorInfo& error, const LoadedAd& ad)> displayFailed;
        AdEvent clicked;
        AdEvent hidden;
        AdEvent reward;
        AdEvent revenuePaid;
        AdEvent expanded;
        AdEvent collapsed;
    };
    using SubscriptionId = std::uint64_t;

    static constexpr double DefaultInterstitialRevenue = 0.012;
    static constexpr double DefaultRewardedRevenue = 0.02;
    static constexpr double DefaultBannerRevenue = 0.0005;
    static constexpr double FillSeconds = 0.5;
    static constexpr double PlaySeconds = 0.5;
    static constexpr const char* Network = "SimulatedNetwork";
    static constexpr const char* NetworkError = "No internet connection (-1009)";
    static constexpr const char* NoFillError = "No fill (204)";
    static constexpr const char* ControlTest = "Control";
    static constexpr const char* BottomCenter = "bottom_center";

    static AdsVendor& Instance();
    static const char* FormatName(Format format);

    void SetHasUserConsent(bool consent);
    void SetSdkKey(std::string_view key);
    // Starts the SDK; the answer comes on the main thread, after which IsInitialized is true.
    void Initialize(std::function<void()> initialized);
    bool IsInitialized() const;
    void SetMuted(bool muted);
    void SetCreativeDebuggerEnabled(bool enabled);
    void SetVerboseLogging(bool enabled);
    void OpenTestPanel();
    void SetExtraParameter(std::string_view name, std::string_view value);

    SubscriptionId Subscribe(Format format, Listeners listeners);
    void Unsubscribe(SubscriptionId id);
    // Drops every listener of the format (a test's SDK whose answers are lost).
    void ClearListeners(Format format);

    void Load(Format format, std::string_view unit);
    bool IsReady(Format format, std::string_view unit);
    void Show(Format format, std::string_view unit, std::string_view placement, std::string_view customData);
    void SetLocalParameter(Format format, std::string_view unit, std::string_view name,
                           const nlohmann::ordered_json& value);

    // Makes the banner view at a fixed position (BottomCenter) or with its top-left corner at (x, y)
    // in density-independent units, and starts its first load.
    void CreateBanner(std::string_view unit, std::string_view position, std::string_view placement);
    void CreateBanner(std::string_view unit, float x, float y, std::string_view placement);
    void LoadBanner(std::string_view unit);
    void ShowBanner(std::string_view unit);
    void HideBanner(std::string_view unit);
    void DestroyBanner(std::string_view unit);
    void SetBannerWidth(std::string_view unit, int width);
    void SetBannerAutoRefresh(std::string_view unit, bool enabled);
    bool BannerExists() const;
    bool IsBannerShown() const;
    // A player's click on the banner (tests): the clicked event with what it shows.
    void ClickBanner();

    // A unit's extra parameter.
    void SetParameter(std::string_view unit, std::string_view name, std::string_view value);

    // The device as the SDK reads it: density (density dpi / 160), tablet, and the adaptive banner's
    // height in density-independent units for a width.
    float ScreenDensity() const;
    bool IsTablet() const;
    float AdaptiveBannerHeight(float width) const;

    // What a fill of the format earns, in US dollars; until a new engine.
    void SetRevenue(Format format, double dollars);
    double Revenue(Format format) const;
    // The waterfall and test the next fills name; until a new engine.
    void SetWaterfall(std::string name, std::string test);

private:
    AdsVendor();
    void OnReset() override;
    void Log(std::string_view call, nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    void CreateBannerView(std::string_view unit, nlohmann::ordered_json where, std::string_view placement);
    // Starts one load; a banner's carries the view's generation, so a destroyed view's is dropped.
    void StartLoad(Format format, const std::string& unit, std::uint64_t bannerGeneration);
    void Fill(Format format, const std::string& unit, std::uint64_t bannerGeneration);
    void FailLoad(Format format, const std::string& unit, const std::string& error, std::uint64_t bannerGeneration);
    void Play(Format format, const LoadedAd& ad, const std::string& outcome);
    void RaisePaid(Format format, const LoadedAd& ad);
    bool BannerIsCurrent(Format format, std::uint64_t generation) const;
    std::vector<Listeners> ListenersOf(Format format) const;
    // Calls the member of every subscriber of the format, in subscription order.
    template <typename Member, typename... Args>
    void Raise(Format format, Member member, const Args&... args) const {
        for (const Listeners& listeners : ListenersOf(format))
            if (const auto& event = listeners.*member) event(args...);
    }

    bool _initialized = false;
    bool _bannerExists = false;
    bool _bannerShown = false;
    std::uint64_t _bannerGeneration = 0;
    std::uint64_t _adCount = 0;
    std::string _bannerUnit;
    std::optional<LoadedAd> _ready[FormatCount];
    std::map<std::string, bool, std::less<>> _lastReadiness[FormatCount];
    std::optional<LoadedAd> _bannerAd;
    double _revenue[FormatCount] = {DefaultInterstitialRevenue, DefaultRewardedRevenue, DefaultBannerRevenue};
    std::string _waterfallName = "Default Waterfall";
    std::string _waterfallTest = ControlTest;
    SubscriptionId _nextSubscription = 1;
    std::vector<std::pair<SubscriptionId, Listeners>> _listeners[FormatCount];
};

}  // namespace Platform::Vendors
