#pragma once
// The mediation-independent half of a banner placement; each mediation derives its controller from
// it and fills the hooks over its SDK. Whether the banner exists and is seen follows a set of
// blockers (BannerBlocker.h): no connection, a turned screen while destroy-on-rotate is set, the
// controller deactivated, the game's destroy and hide. It exists while no Destroy flag is set and
// is seen while ManualHide is clear; it starts deactivated and hidden (20). Every execute step
// first brings the bottom area in line: released while a NoSafeArea flag is set, else reserved
// for GetSize() with the banner strip emptied while hidden.
//
// While the mediation's own refresh is off (a floor step of the eCPM flow is active) the
// controller reloads itself: after the refresh rate once a banner is shown (deferred to the next
// show while hidden), and after the retry back-off when a load fails (even while hidden). The
// game's create, destroy, show and hide are also written to BannerPlaceholder's flags, which a
// placeholder keeps while it stands in. Refused steps log their reason under "BNR". Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/math/Vector2.h"
#include "platform/math/Vector2Int.h"
#include "platform/render/ScreenOrientation.h"
#include "platform/task/RoutineHandle.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/monetization/BottomArea.h"
#include "sdk/monetization/FlowController.h"
#include "sdk/monetization/IBannerController.h"
#include "sdk/monetization/internal/BannerBlocker.h"

namespace Velmo::Ostrel::Monetization::Internal {

class BaseBannerController : public IBannerController {
public:
    static constexpr Platform::Vector2Int PhoneSize{320, 48};
    static constexpr Platform::Vector2Int TabletSize{728, 90};

    BaseBannerController();
    ~BaseBannerController() override;

    // Called once by the ad manager that made the controller.
    virtual void Initialize();
    virtual void RefreshAdUnitIds() = 0;

    bool OnScreen() const override { return _isOnScreen; }
    void Create() override;
    void Destroy() override;
    void Show() override;
    void Hide() override;
    // Blockers of 0 to 15 only: adds them (executing destroy when one is new) / clears them
    // (executing create only when all were set).
    void Destroy(BannerBlocker added);
    void Create(BannerBlocker removed);
    // ManualHide only: the same for hide and show.
    void Hide(BannerBlocker added);
    void Show(BannerBlocker removed);
    bool IsDestroyed() const { return Any(_blockerStatus, BannerBlocker::Destroy); }
    bool IsHidden() const { return Any(_blockerStatus, BannerBlocker::ManualHide); }
    static Platform::Vector2Int GetSize();
    void Activate() override;
    void Deactivate() override;
    double LoadedAdEcpm() const override;

    BannerBlocker BlockerStatus() const { return _blockerStatus; }
    std::int32_t RefreshRate() const { return _refreshRate; }
    std::int32_t RequestCount() const { return _requestCount; }
    bool IsRequesting() const { return _isRequesting; }
    bool IsLoaded() const { return _isLoaded; }
    bool IsActivated() const { return _isActivated; }
    FlowController* Flow() const { return _flowController.get(); }
    BottomArea* Area() const { return _bottomArea.get(); }

    // The SDK's events. OnBannerShown is the SDK telling of a loaded banner.
    void OnBannerShown(const std::string& adId, const std::string& network, double revenue,
                       const std::string& creativeId, const std::string& message);
    void OnBannerImpressionTracked(float ecpm, std::int64_t latencyMillis);
    void OnBannerFailedToLoad(const std::string& message);
    void OnBannerClicked(const std::string& network, const std::string& placement, const std::string& creativeId,
                         double revenue);
    void OnBannerExpanded();
    void OnBannerCollapsed();
    void OnBannerExpired();
    void OnBannerClosed();
    void OnBannerLeavingApplication();

    void OnReachabilityChanged(bool reachable);
    void OnOrientationChanged(Platform::ScreenOrientation orientation, Platform::Vector2 canvasSize);

protected:
    // True unless the flow's floor step is active: the mediation refreshes banners itself.
    virtual bool AutoRefresh() const;
    virtual bool InitializedInternal() const = 0;
    virtual void SetInitializationEventInternal(Tools::Internal::Action action) = 0;
    virtual void OnInitialized();
    virtual void SetEventsInternal() = 0;
    virtual void UnsetEventsInternal() = 0;
    virtual void CreateInternal() = 0;
    virtual void DestroyInternal() = 0;
    virtual void LoadInternal() = 0;
    virtual void ShowInternal() = 0;
    virtual void HideInternal() = 0;
    virtual void SetCeilingInternal(double ceiling) = 0;
    virtual void SetFloorInternal(double floor) = 0;
    virtual void SetManualFlowInternal(bool manual) = 0;
    virtual float GetRetryIntervalInternal() const;
    virtual void SetRefreshRateInternal(std::int32_t seconds) = 0;

private:
    void ApplyRefreshRate();
    void UpdateBottomArea();
    void ExecuteCreate();
    void ExecuteDestroy();
    void ExecuteShow();
    void ExecuteHide();
    void Load(float seconds, bool forced);
    void ExecuteLoad();
    void LogRequest();
    // Sets or clears one flag; true when that changed it.
    bool SetFlag(BannerBlocker flag, bool set);

    std::unique_ptr<BottomArea> _bottomArea;
    std::unique_ptr<FlowController> _flowController;
    bool _isActivated = false;
    bool _isRequesting = false;
    bool _isLoaded = false;
    bool _isOnScreen = false;
    bool _preloadHide = false;
    std::int32_t _refreshRate = 0;
    std::int32_t _requestCount = 0;
    float _preloadHideTimer = 0;
    float _loadedAdRevenue = 0;
    BannerBlocker _blockerStatus = BannerBlocker::Deactivate | BannerBlocker::ManualHide;
    Platform::RoutineHandle _loadRoutine;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    Tools::Internal::Listener<bool> _reachabilityListener;
    Tools::Internal::Listener<Platform::ScreenOrientation, Platform::Vector2> _orientationListener;
    Tools::Internal::Action _fetchListener;
};

}  // namespace Velmo::Ostrel::Monetization::Internal
