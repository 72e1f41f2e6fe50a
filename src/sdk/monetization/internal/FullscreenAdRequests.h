#pragma once
// The request half the interstitial and rewarded controllers share: at most one load in flight
// (Request asks the controller's SDK once and reports the request to analytics with the flow's
// ceiling), the consecutive failures and the fills, the loaded ad's revenue, the eCPM flow that
// follows them (made once the SDK is started), and the retry of a failed load after the
// controller's interval while it is active. A load that ends while the controller is inactive
// takes the SDK's request events away. Lines under the controller's tag. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/task/RoutineHandle.h"
#include "sdk/monetization/AdType.h"
#include "sdk/monetization/FlowController.h"

namespace Velmo::Ostrel::Monetization::Internal {

class FullscreenAdRequests {
public:
    // What the controller does for its requests.
    struct Hooks {
        std::function<void()> requestInternal;
        std::function<void()> unsetRequestEvents;
        std::function<float()> retryInterval;
        std::function<bool()> isActivated;
    };

    FullscreenAdRequests(AdType adType, const char* tag, Hooks hooks);
    ~FullscreenAdRequests();
    FullscreenAdRequests(const FullscreenAdRequests&) = delete;
    FullscreenAdRequests& operator=(const FullscreenAdRequests&) = delete;

    void MakeFlow(FlowController::ValueSetter ceilingSetter, FlowController::ValueSetter floorSetter);
    void Request();
    void OnLoaded(const std::string& adId, const std::string& network, double revenue, std::int64_t latencyMillis);
    void OnFailedToLoad();
    // 2^min(failures, 7) + 5 seconds.
    float DefaultRetryInterval() const;

    bool Active() const { return _activeRequest; }
    std::int32_t RequestCount() const { return _requestCount; }
    std::int32_t FillCount() const { return _fillCount; }
    double LoadedAdRevenue() const { return _loadedAdRevenue; }
    FlowController* Flow() const { return _flowController.get(); }

private:
    const AdType _adType;
    const char* const _tag;
    Hooks _hooks;
    std::unique_ptr<FlowController> _flowController;
    bool _activeRequest = false;
    std::int32_t _requestCount = 0;
    std::int32_t _fillCount = 0;
    double _loadedAdRevenue = 0;
    Platform::RoutineHandle _retryRoutine;
    // Cleared when the requests go, so a late retry finds nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Velmo::Ostrel::Monetization::Internal
