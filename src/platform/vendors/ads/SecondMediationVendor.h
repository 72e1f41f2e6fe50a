#pragma once
// The simulated second ad-mediation SDK (role "ads", records marked "sdk":"second"). Unlike the
// primary one it hands out an object per ad: a banner view that is created, loaded, shown, hidden
// and destroyed, and interstitial and rewarded ads, each loaded with a completion that brings the
// ad or an error, asked whether it can be shown, shown and destroyed. Handlers are attached to
// each ad object. Its answers come on a worker thread, as the real SDK's do: the initialization
// completion with its adapter map, each load's completion and every ad event, paid values
// included (micro-units of a currency with a precision, or none). The outcome the vendor plays
// (VendorSettings), as for the primary SDK:
//
//   success          loads complete with an ad 0.5 s of realtime after the request; an ad plays
//                    0.5 s (or until a player closes it, AdView.h)
//   no-fill          loads complete with the no-fill error
//   no-connection    loads complete with the network error, as every load does while offline
//   failed-to-play   loads fill; a show fails
//   aborted          loads fill; a rewarded ad closes without its reward
//   never            loads never complete
//
// Each fill's response information names the serving adapter and the adapters the waterfall
// tried, whose instance names end in the entry's eCPM ("Sim_WF_8.0"); the serving one is the last.
// A banner's fill is also its paid impression, two frames after the fill. A destroyed ad raises
// nothing more.
//
// Records: request_configuration (child_directed, under_age_of_consent), initialize,
// ad_inspector, banner_create (unit, width, height, adaptive, position), banner_load,
// banner_show, banner_hide, banner_destroy (unit), load (format, unit), show and destroy (format,
// unit), and the answers initialized, loaded (format, unit, network, instance), load_failed
// (format, unit, error), opened, paid (format, unit, micros, currency, precision), clicked,
// reward, closed and show_failed (format, error).

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class SecondMediationVendor : public SimulatedVendor {
public:
    enum class Format { Banner, Interstitial, Rewarded };
    static constexpr int FormatCount = 3;
    enum class Tag { Unspecified, True, False };
    enum class AdapterState { NotReady, Ready };
    enum class PrecisionType { Unknown, Estimated, PublisherProvided, Precise };

    struct RequestConfiguration {
        Tag TagForChildDirectedTreatment = Tag::Unspecified;
        Tag TagForUnderAgeOfConsent = Tag::Unspecified;
    };
    // Adapter name to its state.
    using InitializationStatus = std::map<std::string, AdapterState>;

    struct AdapterResponseInfo {
        std::string AdSourceName;
        std::string AdSourceInstanceName;
        std::string AdSourceInstanceId;
        std::int64_t LatencyMillis = 0;
    };
    struct ResponseInfo {
        std::optional<AdapterResponseInfo> LoadedAdapterResponseInfo;
        std::vector<AdapterResponseInfo> AdapterResponses;
    };
    struct AdValue {
        // Micro-units of the currency.
        std::int64_t Value = 0;
        std::string CurrencyCode;
        PrecisionType Precision = PrecisionType::Unknown;
    };
    struct AdError {
        std::string Message;
    };
    struct AdSize {
        int Width = 320;
        int Height = 50;
        bool Adaptive = false;
    };
    static constexpr AdSize Banner{320, 50, false};
    static constexpr AdSize Leaderboard{728, 90, false};

    // What an ad object raises; empty functions are not called. A banner view raises loaded,
    // loadFailed, clicked, paid, opened and closed; a fullscreen ad paid, clicked, opened, closed
    // and failedToShow. Called on a worker thread.
    struct Handlers {
        std::function<void()> loaded;
        std::function<void(const AdError&)> loadFailed;
        std::function<void()> clicked;
        std::function<void(const std::optional<AdValue>&)> paid;
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const AdError&)> failedToShow;
    };

    // A banner view or a loaded fullscreen ad.
    class Ad : public std::enable_shared_from_this<Ad> {
    public:
        Format GetFormat() const { return _format; }
        const std::string& Unit() const { return _unit; }
        void SetHandlers(Handlers handlers);
        void ClearHandlers();
        std::optional<ResponseInfo> GetResponseInfo() const;

        // Banner views.
        void Load();
        void Show();
        void Hide();
        // Fullscreen ads.
        bool CanShowAd() const;
        // The reward handler (rewarded ads) is called on a worker thread when the reward is earned.
        void Show(std::function<void()> reward);
        // Both kinds: nothing is raised any more.
        void Destroy();

    private:
        friend class SecondMediationVendor;
        Ad(Format format, std::string unit) : _format(format), _unit(std::move(unit)) {}
        Handlers HandlersNow() const;

        const Format _format;
        const std::string _unit;
        mutable std::mutex _mutex;
        Handlers _handlers;
        std::optional<ResponseInfo> _response;
        bool _destroyed = false;
        bool _shown = false;
        bool _loaded = false;
        std::uint64_t _generation = 0;
    };
    using AdPtr = std::shared_ptr<Ad>;
    using LoadCompletion = std::function<void(AdPtr ad, const std::optional<AdError>& error)>;

    static constexpr double FillSeconds = 0.5;
    static constexpr double PlaySeconds = 0.5;
    static constexpr const char* Network = "SimulatedNetwork";
    static constexpr const char* NetworkError = "Network error (2)";
    static constexpr const char* NoFillError = "No fill (3)";

    static SecondMediationVendor& Instance();
    static const char* FormatName(Format format);
    static const char* PrecisionName(PrecisionType precision);
    static const char* TagName(Tag tag);

    void SetRequestConfiguration(const RequestConfiguration& configuration);
    void Initialize(std::function<void(const InitializationStatus&)> completion);
    bool IsInitialized() const;
    // The answer is none, or the inspector's error (it opens only once the SDK is initialized).
    void OpenAdInspector(std::function<void(const std::optional<AdError>&)> closed);

    // The anchored adaptive size for the current orientation at a width in density-independent
    // units (the screen's full width when negative).
    AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const;
    // A banner view at the bottom of the screen; it loads on Load.
    AdPtr CreateBannerView(std::string_view unit, AdSize size);
    void LoadInterstitial(std::string_view unit, LoadCompletion completion);
    void LoadRewarded(std::string_view unit, LoadCompletion completion);

    // What the format's paid events carry, in micro-units of US dollars, or none (a paid event
    // without a value); until a new engine.
    void SetPaidValue(Format format, std::optional<std::int64_t> micros);
    // The instance names of the waterfall the next fills go through; the last serves.
    void SetWaterfall(std::vector<std::string> instanceNames);

private:
    SecondMediationVendor();
    void OnReset() override;
    void Log(std::string_view call, nlohmann::ordered_json fields);
    void Log(std::string_view call);
    // Runs the work on a worker thread after Update of the next frame, or once `seconds` of
    // realtime have passed.
    static void OnWorker(std::function<void()> work, double seconds = 0);
    void LoadFullscreen(Format format, std::string_view unit, LoadCompletion completion);
    // The error a load ends with now, none for a fill, or "never" (no answer).
    std::optional<std::string> LoadError(bool& never) const;
    ResponseInfo MakeResponse();
    std::optional<AdValue> PaidValue(Format format) const;
    void LoadBanner(const AdPtr& ad);
    void ShowFullscreen(const AdPtr& ad, std::function<void()> reward);
    void RaisePaid(const AdPtr& ad);

    bool _initialized = false;
    std::uint64_t _adCount = 0;
    std::optional<std::int64_t> _paidMicros[FormatCount];
    std::vector<std::string> _waterfall;
};

}  // namespace Platform::Vendors
