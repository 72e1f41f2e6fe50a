#pragma once
// The adaptive render resolution. Built so far: whether it has switched to its reduced density,
// which it never does until it is initialised (no flow of the game initialises it); its frame-time
// watch comes with its own work. Main thread.

namespace Kivo::Core::Tools {

class AdaptiveResolution {
public:
    AdaptiveResolution() = delete;

    static bool IsDpiReduced() { return _isDpiReduced; }

private:
    static inline bool _isDpiReduced = false;
};

}  // namespace Kivo::Core::Tools
