#pragma once
// The simulated ad-mediation SDK (role "ads"): fullscreen interstitial and rewarded ads and one
// banner. Every show is answered exactly once on the main thread with the outcome the vendor plays
// (VendorSettings), unless that outcome is "never":
//
//   success          the ad ran to its end (a rewarded ad granted its reward): 0.5 s of realtime
//                    after the show
//   no-fill          no ad to show: after Update of the next frame
//   no-connection    no network and no ad loaded: after Update of the next frame
//   failed-to-play   the ad failed while playing: 0.5 s of realtime after the show
//   aborted          a rewarded ad closed before its reward: 0.5 s of realtime after the show; an
//                    interstitial has no reward to lose, so for it this plays as success
//   never            no answer at all
//
// An ad that plays (success, failed-to-play, aborted) is drawn over the app while it does (AdView.h)
// and goes with its answer. Where a player answers (VendorSettings::AnsweredByPlayer, the window),
// one that plays to its end waits for a click on its close button, which comes after its countdown,
// in place of the 0.5 s.
//
// An answer carries the revenue of the ad shown, in US dollars: the format's setting (Revenue;
// 0.012 for an interstitial, 0.02 for a rewarded ad unless a test sets another) for an ad that
// was seen (success, aborted), 0 for one that was not (no-fill, no-connection, failed-to-play).
//
// A show before the vendor is initialized is answered no-fill (nothing is loaded). Records:
// {"call":"initialize"}, {"call":"answer","to":"initialize"}, {"call":"show","format":
// "interstitial"|"rewarded","screen":...,"reason":...}, {"call":"answer","to":"show","format":...,
// "outcome":...,"revenue":...}, {"call":"banner_show"}, {"call":"banner_hide"}.

#include <functional>
#include <string_view>

#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class AdsVendor : public SimulatedVendor {
public:
    enum class Format { Interstitial, Rewarded };
    enum class ShowResult { Success, NoFill, NoConnection, FailedToPlay, Aborted };
    struct ShowAnswer {
        ShowResult result = ShowResult::Success;
        // US dollars.
        double revenue = 0;
    };

    static constexpr double DefaultInterstitialRevenue = 0.012;
    static constexpr double DefaultRewardedRevenue = 0.02;

    static AdsVendor& Instance();
    static const char* FormatName(Format format);
    // The name of the outcome that gives the result, as the role's table spells it ("no-fill").
    static const char* ShowResultName(ShowResult result);

    // Starts the SDK; the answer comes on the main thread, after which IsInitialized is true.
    void Initialize(std::function<void()> initialized);
    bool IsInitialized() const;
    // Mutes or unmutes the ads' audio; recorded as {"call":"set_muted","muted":...}.
    void SetMuted(bool muted);

    void Show(Format format, std::string_view screen, std::string_view reason,
              std::function<void(const ShowAnswer&)> answer);
    // What an ad of the format earns when it is seen, in US dollars; until a new engine.
    void SetRevenue(Format format, double dollars);
    double Revenue(Format format) const;
    void ShowBanner();
    void HideBanner();
    bool IsBannerShown() const;

private:
    AdsVendor();
    void OnReset() override {
        _initialized = false;
        _bannerShown = false;
        _interstitialRevenue = DefaultInterstitialRevenue;
        _rewardedRevenue = DefaultRewardedRevenue;
    }
    void Deliver(Format format, ShowResult result, const std::function<void(const ShowAnswer&)>& answer);

    bool _initialized = false;
    bool _bannerShown = false;
    double _interstitialRevenue = DefaultInterstitialRevenue;
    double _rewardedRevenue = DefaultRewardedRevenue;
};

}  // namespace Platform::Vendors
