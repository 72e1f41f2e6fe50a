/*
 * Runs the load cycle of a fullscreen ad. Request raises the in-flight flag and calls the
 * controller's hook; the outcome comes back through OnLoaded or OnFailedToLoad, which lower the
 * flag. A failure while active schedules the next Request, whereas a success schedules nothing
 * here, so the following load needs a new call.
 */
#include "sdk/monetization/internal/FullscreenAdRequests.h"

#include <algorithm>
#include <cmath>

#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Monetization::Internal {

FullscreenAdRequests::FullscreenAdRequests(AdType adType, const char* tag, Hooks hooks)
    : _adType(adType), _tag(tag), _hooks(std::move(hooks)) {}

// The flag falls before Stop, so a retry that fires anyway finds it false and leaves the destroyed
// object alone. An exception must not escape a destructor, since that would end the program.
FullscreenAdRequests::~FullscreenAdRequests() {
    *_alive = false;
    try {
        Core::RoutineManager::Stop(_retryRoutine);
    } catch (...) {
    }
}

void FullscreenAdRequests::MakeFlow(FlowController::ValueSetter ceilingSetter, FlowController::ValueSetter floorSetter) {
    _flowController = std::make_unique<FlowController>(_adType, std::move(ceilingSetter), std::move(floorSetter));
}

void FullscreenAdRequests::Request() {
    if (_activeRequest) return;
    // Raised before the hook runs, so a load that ends inside the hook can lower it again.
    _activeRequest = true;
    _hooks.requestInternal();
    GameData::Analytics::LogAdRequestEvent(_adType, _flowController ? _flowController->GetCeilingReferenceECPM()
                                                                    : FlowController::CEILING_ECPM_RESET_VALUE);
    Core::Log::InfoSilent(_tag, "Request is invoked");
}

float FullscreenAdRequests::DefaultRetryInterval() const {
    // One failure gives 2 + 5 = 7 seconds, three give 13, and from the seventh on the wait stays
    // at 133.
    return std::pow(2.0f, static_cast<float>(std::min(_requestCount, 7))) + 5;
}

void FullscreenAdRequests::OnLoaded(const std::string& adId, const std::string& network, double revenue,
                                    std::int64_t latencyMillis) {
    _activeRequest = false;
    _requestCount = 0;
    _loadedAdRevenue = revenue;
    ++_fillCount;
    if (_flowController) _flowController->OnAdLoaded(adId, network, revenue);
    if (!_hooks.isActivated()) _hooks.unsetRequestEvents();
    GameData::Analytics::LogAdLoadedEvent(_adType, network, revenue, static_cast<double>(latencyMillis));
}

void FullscreenAdRequests::OnFailedToLoad() {
    _activeRequest = false;
    ++_requestCount;
    if (_flowController) _flowController->OnAdFailedToLoad(_requestCount);
    if (!_hooks.isActivated()) {
        _hooks.unsetRequestEvents();
        return;
    }
    // Replaces a retry still waiting, so that two timers never run for the same requests.
    Core::RoutineManager::Stop(_retryRoutine);
    _retryRoutine = Core::RoutineManager::InvokeAfterSecondsRealtime(
        [this, alive = _alive] {
            if (*alive) Request();
        },
        _hooks.retryInterval());
}

}  // namespace Velmo::Ostrel::Monetization::Internal
