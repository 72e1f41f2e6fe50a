#pragma once
// The mediation-independent half of a rewarded placement; each mediation derives its controller
// from it and fills the hooks over its SDK. It keeps one load in flight (back-off after failures,
// a new request after every show), shows on request without pacing (no no-ads, level or cooldown
// gate: the player asked), and answers each show exactly once through SafeInvoke: Success once the
// ad both granted its reward and closed (in either order), Aborted one second after a close
// without a reward, FailedToPlay, or a refusal at once. A show while an earlier one waits for its
// abort answers the earlier one first, so no show is left unanswered and no late reward grants
// the next. Lines under "RWD". Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/task/RoutineHandle.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/monetization/FlowController.h"
#include "sdk/monetization/IRewardedController.h"
#include "sdk/monetization/internal/FullscreenAdRequests.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BaseRewardedController : public IRewardedController {
public:
    static constexpr float AbortGraceSeconds = 1;

    BaseRewardedController();
    ~BaseRewardedController() override;

    // Called once by the ad manager that made the controller.
    virtual void Initialize();
    virtual void RefreshAdUnitIds() = 0;

    void Show(const GameData::ScreenInternal& screen, const std::string& reason, Callback callback) override;
    bool IsReady() const override;
    float TimeSinceLastImpression() const override;
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override;

    Callback CurrentCallback();

    // The SDK's events.
    void OnRewardedVideoLoaded(const std::string& adId, const std::string& network, double revenue,
                               std::int64_t latencyMillis, const std::string& creativeId, const std::string& message);
    void OnRewardedVideoFailedToLoad(const std::string& message);
    void OnRewardedVideoShown(const std::string& adId, const std::string& network, const std::string& message);
    void OnRewardedVideoImpressionTracked(float ecpm);
    void OnRewardedVideoClicked(const std::string& network, const std::string& placement,
                                const std::string& creativeId, double revenue);
    void OnRewardedVideoReceivedReward();
    void OnRewardedVideoClosed(const std::string& message);
    void OnRewardedVideoFailedToPlay(const std::string& adId, const std::string& message);
    void OnRewardedVideoLeavingApplication();
    void OnRewardedVideoExpired();

    bool IsActivated() const { return _isActivated; }
    bool HasActiveRequest() const { return _requests.Active(); }
    std::int32_t RequestCount() const { return _requests.RequestCount(); }
    FlowController* Flow() const { return _requests.Flow(); }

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
    void OnReachabilityChanged(bool reachable);
    void Refuse(const GameData::ScreenInternal& screen, const std::string& reason, const Callback& callback,
                RewardedAttemptResult result);
    void Grant();
    void OnRewardedVideoAborted();
    void ClearShowFlags();

    FullscreenAdRequests _requests;
    bool _isActivated = false;
    bool _completedClosing = false;
    bool _receivedReward = false;
    bool _retriedAfterFailedToPlay = false;
    float _lastImpressionTime = -1000;
    Platform::RoutineHandle _abortTimer;
    Callback _currentCallback;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Tools::Internal::Listener<bool> _reachabilityListener;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
