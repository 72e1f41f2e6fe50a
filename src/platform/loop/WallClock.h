#pragma once
// The UTC "now" of the game logic. On the real clock it is the system's UTC time; on the manual
// clock it is the instant the clock's zero stands for (the system's time when the engine was
// made, unless a test sets another) plus the clock's seconds, so tests run hours of virtual time
// in milliseconds and read the same instant until the clock moves. Without an engine it is the
// system's UTC time. Safe to call from any thread.

#include <cstdint>

namespace Platform {

class DateTime;

class WallClock {
public:
    // DateTime ticks (100 ns since 0001-01-01), kept within DateTime's range.
    static std::int64_t UtcNowTicks();
    static std::int64_t SystemUtcTicks();
    // The instant (its ticks read as UTC) the running engine's manual clock counts from. Throws
    // InvalidOperationException when no engine runs or it runs on the real clock.
    static void SetManualStart(const DateTime& utc);
    // Moves the running engine's manual wall clock that many seconds ahead at once (a device left
    // lying overnight), its frame clock staying where it is; a reading past DateTime's range reads
    // as its end. Throws ArgumentException for a negative or non-finite count and
    // InvalidOperationException as SetManualStart does.
    static void JumpForward(double seconds);
};

}  // namespace Platform
