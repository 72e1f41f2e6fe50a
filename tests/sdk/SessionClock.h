#pragma once
// Sessions on the manual clock: the wall clock set to an instant while frame time stands still,
// and the app in the background for a while, as the session tracker sees it.

#include <cmath>
#include <cstdint>

#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"

namespace SdkTests {

template <typename Fixture>
class SessionClock : public Fixture {
protected:
    // The wall clock at that instant, frame time standing still (the clock's seconds rounded to
    // ticks, as the wall clock adds them).
    void SetNow(const Platform::DateTime& now) {
        const auto elapsed =
            static_cast<std::int64_t>(std::llround(this->Engine().Clock().Now() * Platform::DateTime::TicksPerSecond));
        Platform::WallClock::SetManualStart(Platform::DateTime(now.Ticks() - elapsed, Platform::DateTimeKind::Utc));
    }
    // The app in the background for that long (the wall clock moves on, frames do not); the
    // resume comes a frame later, a frame that takes no time.
    void Background(double seconds) {
        this->Engine().SetPause(true);
        const Platform::DateTime now = Platform::DateTime::UtcNow();
        SetNow(Platform::DateTime(now.Ticks() + static_cast<std::int64_t>(seconds * Platform::DateTime::TicksPerSecond),
                                  Platform::DateTimeKind::Utc));
        this->Engine().SetPause(false);
        this->RunFrames(1, 0);
    }
};

}  // namespace SdkTests
