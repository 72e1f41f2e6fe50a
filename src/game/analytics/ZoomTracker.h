#pragma once
// Samples the level camera's zoom (its orthographic size) every 10 seconds of scaled time from
// construction until End, and sends the average as "game_session_average_zoom". The average
// divides by the elapsed 10-second intervals, not by the samples: over 65 seconds the 7 samples
// are divided by 6.5. End before any game time has passed divides by the samples instead. No part
// of the game makes one yet; a level session may own one and end it. Main thread.

#include <memory>
#include <optional>

#include "platform/task/CancellationTokenSource.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::InGame::Session {
class GameSession;
}

namespace ZuvodoRazidav::Analytics {

class ZoomTracker {
public:
    static constexpr double SampleIntervalSeconds = 10;

    // Takes the first sample at once. Without a session it logs the assertion and samples no more.
    explicit ZoomTracker(InGame::Session::GameSession* gameSession);
    // Stops the sampling without sending anything.
    ~ZoomTracker();
    ZoomTracker(const ZoomTracker&) = delete;
    ZoomTracker& operator=(const ZoomTracker&) = delete;

    // Stops the sampling and sends the average; every call sends one.
    void End();

    int SampleCount() const { return _samples->count; }

private:
    // Shared with the sampling loop, which may resume once more after the tracker is gone.
    struct Samples {
        double totalZoom = 0;
        int count = 0;
    };

    static Platform::Task<> ZoomTrackerRoutine(std::shared_ptr<Samples> samples, Platform::CancellationToken token);

    float _startTime;
    std::shared_ptr<Samples> _samples = std::make_shared<Samples>();
    std::optional<Platform::CancellationTokenSource> _cts;
};

}  // namespace ZuvodoRazidav::Analytics
