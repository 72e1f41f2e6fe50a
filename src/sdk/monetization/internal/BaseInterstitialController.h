#pragma once
// The mediation-independent half of an interstitial placement; each mediation derives its
// controller from it and fills the hooks over its SDK (the *Internal operations). The base gates
// (CanShow: one AdAttemptResult per reason, in a fixed order), paces (a session cap, a cooldown
// that follows the player's progress, a number of levels between two ads), keeps one load request
// in flight with a back-off after failures and a new request after every show, and offers an
// interstitial when the player comes back from a long enough stay in the background.
//
// Every show ends in exactly one callback, always through SafeInvoke: a refusal at once, a shown
// ad at its dismissal (Success) or failure (FailedToPlay). Lines under "INT". Main thread; the
// adapter hands its SDK's events to the On* handlers there.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/monetization/FlowController.h"
#include "sdk/monetization/IInterstitialController.h"
#include "sdk/monetization/internal/FullscreenAdRequests.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BaseInterstitialController : public IInterstitialController {
public:
    BaseInterstitialController();
    ~BaseInterstitialController() override;

    // Called once by the ad manager that made the controller.
    virtual void Initialize();
    virtual void RefreshAdUnitIds() = 0;

    AdAttemptResult CanShow(const AdConditionModifier* modifier) override;
    void Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback,
              const AdConditionModifier* modifier) override;
    void SkipNextBgInter(bool skip) override { _skipBgInterOnce = skip; }
    void SetBGInterScreenActive(bool isActive) override { _preBgInterScreenEnabled = isActive; }
    bool IsReady() const override;
    float TimeSinceLastImpression() const override;
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override;

    void ResetCooldown();
    // Returns the show's callback and forgets it.
    Callback CurrentCallback();
    void SetCurrentCallback(Callback callback) { _currentCallback = std::move(callback); }

    // The SDK's events.
    void OnInterstitialLoaded(const std::string& adId, const std::string& network, double revenue,
                              std::int64_t latencyMillis, const std::string& creativeId, const std::string& message);
    void OnInterstitialFailedToLoad(const std::string& message);
    void OnInterstitialShown(const std::string& adId, const std::string& message);
    void OnInterstitialImpressionTracked(float ecpm);
    void OnInterstitialClicked(const std::string& network, const std::string& placement,
                               const std::string& creativeId, double revenue);
    void OnInterstitialFailedToPlay(const std::string& adId, const std::string& message);
    void OnInterstitialDismissed(const std::string& message);
    void OnInterstitialExpired();

    // The background-return interstitial: the pause-state listener.
    void OnPauseStateChanged(bool paused);

    bool IsActivated() const { return _isActivated; }
    bool HasActiveRequest() const { return _requests.Active(); }
    std::int32_t SessionInterCount() const { return _sessionInterCount; }
    std::int32_t RequestCount() const { return _requests.RequestCount(); }
    FlowController* Flow() const { return _requests.Flow(); }

    // The screen and reason of the last successful show, for the adapters' revenue events.
    static inline std::string ScreenName;
    static inline std::string Reason;

protected:
    virtual bool InitializedInternal() const = 0;
    virtual void SetInitializationEventInternal(Tools::Internal::Action action) = 0;
    virtual void OnInitialized();
    virtual void SetRequestEventsInternal() = 0;
    virtual void SetEventsInternal() = 0;
    virtual void UnsetRequestEventsInternal() = 0;
    virtual void UnsetEventsInternal() = 0;
    virtual void RequestInternal() = 0;
    virtual bool IsReadyInternal() const = 0;
    virtual void ShowInternal() = 0;
    virtual void SetCeilingInternal(double ceiling) = 0;
    virtual void SetFloorInternal(double floor) = 0;
    virtual float GetRetryIntervalInternal() const;

    void Request();

private:
    void ParseRemoteValues();
    void ResetSessionInterCount() { _sessionInterCount = 0; }
    void OnReachabilityChanged(bool reachable);
    void WillPlay(const std::string& message);
    void ReportRefusal(AdAttemptResult result);
    void ShowBackgroundInterstitial(const AdConditionModifier& modifier);
    bool OpenPreBackgroundScreen(const AdConditionModifier& modifier);

    FullscreenAdRequests _requests;
    bool _isActivated = false;
    bool _retriedAfterFailedToPlay = false;
    std::int32_t _sessionInterCount = 0;
    float _lastImpressionTime = -1000;
    std::int32_t _lastImpressionLevel = 0;
    AdConditionModifier _defaultConditionModifier;
    Platform::Ref<Platform::GameObject> _preBgInterScreen;
    bool _preBgInterScreenEnabled = false;
    bool _skipBgInterOnce = false;
    Callback _currentCallback;
    // Cleared when the controller goes, so a late routine or screen finds no controller.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    Tools::Internal::Listener<bool> _fetchListener;
    Tools::Internal::Action _resetCooldownListener;
    Tools::Internal::Action _sessionStartListener;
    Tools::Internal::Listener<bool> _pauseStateListener;
    Tools::Internal::Listener<bool> _reachabilityListener;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
