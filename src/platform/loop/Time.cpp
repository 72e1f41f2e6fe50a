/*
 * Reads and writes the engine's one TimeState; only the realtime reading goes past it to the
 * clock, and gives 0 when there is no engine.
 */
#include "platform/loop/Time.h"

#include "platform/app/Engine.h"
#include "platform/loop/Clock.h"

namespace Platform {

namespace {
TimeState& State() { return Engine::Instance().TimeData(); }
}  // namespace

double Time::DeltaTime() { return State().deltaTime; }
double Time::UnscaledDeltaTime() { return State().unscaledDeltaTime; }
double Time::CurrentTime() { return State().time; }
double Time::UnscaledTime() { return State().unscaledTime; }
double Time::FixedDeltaTime() { return State().fixedDeltaTime; }
int Time::FrameCount() { return State().frameCount; }
double Time::TimeScale() { return State().timeScale; }
// A negative scale is stored as 0, so -0.5 stops scaled time instead of running it backwards.
void Time::SetTimeScale(double scale) { State().timeScale = scale < 0 ? 0 : scale; }

double Time::RealtimeSinceStartup() {
    Engine* engine = Engine::TryInstance();
    return engine ? engine->Clock().Now() : 0.0;
}

}  // namespace Platform
