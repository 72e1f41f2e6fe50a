#pragma once
// The start-up adapter: InitializeOstrel gives the routine the game runs on the engine layer's
// routine runner under its loading bar. One progress step waits one frame, adds the frame's scaled
// delta to the call's elapsed time and reports elapsed / LOADING_MAX_DURATION, at most 1. The
// routine subscribes a lasting cloud-data listener (it keeps the call's latest status, also after
// the routine ended), steps while the SDK's loader hold is on and once more; then, when no cloud
// status came and no cloud request runs, it fetches the cloud data and steps until the status
// comes or 10 s of realtime have passed (without a status it then locks the cloud data, so a late
// answer is not merged under values the game has read); it clears the stored first-run flag ("isFirstRun", stored
// as "True"/"False"); it steps until the elapsed time exceeds minDuration; it reports 1, waits for
// the end of the frame and calls back. The callbacks are called directly: one that throws ends the
// routine. Timed lines read "<message> - <elapsed, two decimals> seconds". Main thread.

#include <functional>

#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/tools/persistentdata/containers/PrefContainer.h"
#include "kivo/systems/ostrel/interfaces/IOstrelInitializer.h"

namespace Kivo::Systems::Ostrel {

class OstrelInitializer : public Interfaces::IOstrelInitializer {
public:
    static const Core::Logging::DomainLogger Logger;
    static constexpr float LOADING_MAX_DURATION = 10.0f;

    Platform::Routine InitializeOstrel(float minDuration, std::function<void()> callback,
                                       std::function<void(float)> progressCallback) override;

    // The stored first-run flag: true until the first run has passed the cloud-data wait.
    static Core::Tools::PersistentData::Containers::PrefContainer<bool>& IsFirstRun();
    // The stored first-run flag read anew at its next use (tests run many in one process).
    static void ResetForTests();

private:
    struct Call;
    static Platform::Routine Run(float minDuration, std::function<void()> callback,
                                 std::function<void(float)> progressCallback);
};

}  // namespace Kivo::Systems::Ostrel
