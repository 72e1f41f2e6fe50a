#pragma once
// The adaptive render resolution. Built so far: whether it has switched to its reduced density,
// which it never does until it is initialised (no flow of the game initialises it); its frame-time
// watch comes with its own work. Main thread.

namespace Kivo::Core::Tools {

class AdaptiveResolution {
public:
    AdaptiveResolution() = delete;

    static bool IsDpiReduced() { return _isDpiReduced; }

    // Back to the full density, and the reduced one applied when it is due. Both act only once
    // Initialize has enabled the watch; until then (always, in this game) they do nothing.
    static void Reset() {}
    static void ApplyIsLow() {}

private:
    static inline bool _isDpiReduced = false;
};

}  // namespace Kivo::Core::Tools
