#pragma once
// The host component on every platform here. Its pause relay passes nothing before the first
// "paused": a "resumed" that comes first (as the engine may report one at launch) is dropped.

#include "sdk/core/BaseHostManager.h"

namespace Velmo::Ostrel::Core {

class HostManagerPlaceholder : public BaseHostManager {
protected:
    void OnApplicationPause(bool paused) override;

private:
    bool _firstPauseCompleted = false;
};

}  // namespace Velmo::Ostrel::Core
