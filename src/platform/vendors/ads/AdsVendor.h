#pragma once
// The simulated ad-mediation SDK (role "ads"): a load-then-show mediation of interstitial and
// rewarded ads and one banner view. A controller loads an ad of a format, asks whether one is
// ready, shows it, and hears the answers through the events it subscribed for the format (an
// answer while nobody listens is recorded and dropped, as a real SDK's static events would be).
// Every answer comes on the main thread. The outcome the vendor plays (VendorSettings):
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
// A shown ad is drawn over the app while it plays (AdView.h): displayed and its impression come
// after the next frame, then (rewarded) the reward and hidden after its 0.5 s, or where a player
// answers (VendorSettings::AnsweredByPlayer) when its close button is clicked. A show without a
// ready ad fails at once. A fill carries the format's revenue of one impression in US dollars
// (Revenue; an eCPM is 1000 times it). A banner's fill is also its impression, since the view
// shows what it loaded; a destroyed banner's pending load is dropped.
//
// Records: initialize, set_muted, load (format, unit), show (format, unit, screen, reason),
// banner_create, banner_load, banner_show, banner_hide, banner_destroy (unit), parameter (unit,
// name, value), and the answers loaded (format, ad_id, network, revenue, latency, creative_id),
// load_failed (format, error), displayed, impression (format, ecpm), clicked, reward, hidden and
// display_failed (format, error).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class AdsVendor : public SimulatedVendor {
public:
    enum class Format { Interstitial, Rewarded, Banner };
    static constexpr int FormatCount = 3;

    struct LoadedAd {
        std::string adId;
        std::string network;
        // US dollars for one impression.
        double revenue = 0;
        std::int64_t latencyMillis = 0;
        std::string creativeId;
    };
    // The request events of a format; empty functions are not called.
    struct LoadEvents {
        std::function<void(const LoadedAd&)> loaded;
        std::function<void(const std::string& error)> failed;
    };
    // The show events of a format (a banner raises impression and clicked only).
    struct ShowEvents {
        std::function<void(const std::string& adId)> displayed;
        std::function<void(double ecpm)> impression;
        std::function<void(const LoadedAd& ad)> clicked;
        std::function<void()> reward;
        std::function<void(const std::string& adId)> hidden;
        std::function<void(const std::string& adId, const std::string& error)> displayFailed;
    };

    static constexpr double DefaultInterstitialRevenue = 0.012;
    static constexpr double DefaultRewardedRevenue = 0.02;
    static constexpr double DefaultBannerRevenue = 0.0005;
    static constexpr double FillSeconds = 0.5;
    static constexpr double PlaySeconds = 0.5;
    static constexpr const char* Network = "SimulatedNetwork";
    static constexpr const char* NetworkError = "No internet connection (-1009)";
    static constexpr const char* NoFillError = "No fill (204)";

    static AdsVendor& Instance();
    static const char* FormatName(Format format);

    // Starts the SDK; the answer comes on the main thread, after which IsInitialized is true.
    void Initialize(std::function<void()> initialized);
    bool IsInitialized() const;
    void SetMuted(bool muted);

    void SetLoadEvents(Format format, LoadEvents events);
    void SetShowEvents(Format format, ShowEvents events);

    void Load(Format format, std::string_view unit);
    bool IsReady(Format format) const;
    void Show(Format format, std::string_view unit, std::string_view screen, std::string_view reason);

    // Makes the banner view and starts its first load.
    void CreateBanner(std::string_view unit);
    void LoadBanner(std::string_view unit);
    void ShowBanner(std::string_view unit);
    void HideBanner(std::string_view unit);
    void DestroyBanner(std::string_view unit);
    bool BannerExists() const;
    bool IsBannerShown() const;
    // A player's click on the banner (tests): the clicked event with what it shows.
    void ClickBanner();

    void SetParameter(std::string_view unit, std::string_view name, std::string_view value);

    // What a fill of the format earns, in US dollars; until a new engine.
    void SetRevenue(Format format, double dollars);
    double Revenue(Format format) const;

private:
    AdsVendor();
    void OnReset() override;
    // Starts one load; a banner's carries the view's generation, so a destroyed view's is dropped.
    void StartLoad(Format format, std::uint64_t bannerGeneration);
    void Fill(Format format, std::uint64_t bannerGeneration);
    void FailLoad(Format format, const std::string& error, std::uint64_t bannerGeneration);
    void Play(Format format, const LoadedAd& ad, const std::string& outcome);
    bool BannerIsCurrent(Format format, std::uint64_t generation) const;
    LoadEvents LoadEventsOf(Format format) const;
    ShowEvents ShowEventsOf(Format format) const;

    bool _initialized = false;
    bool _bannerExists = false;
    bool _bannerShown = false;
    std::uint64_t _bannerGeneration = 0;
    std::uint64_t _adCount = 0;
    std::optional<LoadedAd> _ready[FormatCount];
    std::optional<LoadedAd> _bannerAd;
    double _revenue[FormatCount] = {DefaultInterstitialRevenue, DefaultRewardedRevenue, DefaultBannerRevenue};
    LoadEvents _loadEvents[FormatCount];
    ShowEvents _showEvents[FormatCount];
};

}  // namespace Platform::Vendors
