#pragma once
// The game's start-up adapter to the SDK: a routine, run on the engine layer's routine runner,
// that keeps the loading bar moving while it waits for the SDK's loader hold, the player's cloud
// data and the minimum splash duration, then calls back once.

#include <functional>

#include "platform/task/Routine.h"

namespace Kivo::Systems::Ostrel::Interfaces {

class IOstrelInitializer {
public:
    virtual ~IOstrelInitializer() = default;

    // Either callback may be empty.
    virtual Platform::Routine InitializeOstrel(float minDuration, std::function<void()> callback,
                                               std::function<void(float)> progressCallback) = 0;
};

}  // namespace Kivo::Systems::Ostrel::Interfaces
