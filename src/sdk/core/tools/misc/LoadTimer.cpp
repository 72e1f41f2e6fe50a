/*
 * Start and Stop share one static start time, and their difference in seconds goes out as an
 * analytics event.
 */
#include "sdk/core/tools/misc/LoadTimer.h"

#include "platform/loop/Time.h"
#include "sdk/gamedata/Analytics.h"

namespace Velmo::Ostrel::Runtime::Tools::Misc {

void LoadTimer::Start() { _startTime = static_cast<float>(Platform::Time::RealtimeSinceStartup()); }

void LoadTimer::Stop() {
    // Start at 1.5 and Stop at 4.0 give 2.5.
    const float duration = static_cast<float>(Platform::Time::RealtimeSinceStartup()) - _startTime;
    GameData::Analytics::LogEvent("load_time", {GameData::EventParam("dur", duration)});
}

void LoadTimer::ResetForTests() { _startTime = 0; }

}  // namespace Velmo::Ostrel::Runtime::Tools::Misc
