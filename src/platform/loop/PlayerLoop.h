#pragma once
// Reading and writing the engine's frame loop. GetCurrentPlayerLoop returns a copy; SetPlayerLoop
// replaces the loop. A frame runs on the loop as it was when the frame started, so a step added
// during a frame runs from the next frame on; a step taken out during a frame is not run again in
// it (the object it calls may be gone).

#include "platform/loop/PlayerLoopSystem.h"

namespace Platform {

class PlayerLoop {
public:
    static PlayerLoopSystem GetCurrentPlayerLoop();
    static void SetPlayerLoop(const PlayerLoopSystem& loop);
    // The engine's phases with only its own steps.
    static PlayerLoopSystem GetDefaultPlayerLoop();
};

}  // namespace Platform
