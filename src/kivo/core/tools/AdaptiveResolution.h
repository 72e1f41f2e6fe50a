#pragma once
// The adaptive render resolution: watches the main thread's frame time (the profiler counter
// "Main Thread", its last 15 samples averaged) and, when frames stay slower than the target for
// ACCUMULATOR_THRESHOLD seconds, decides the device is slow (IsDpiReduced); ApplyIsLow then lowers
// the screen's resolution to the target DPI, once and for good. Decisions come at most once per
// SLEEP seconds; disagreement time is forgotten only after as much agreement has gathered first.
// It can also swap sprite renderers' default material for a low-resolution one while reduced.
//
// Disabled until Initialize enables it, on a screen well above the target DPI; nothing in the
// game calls Initialize, so the level flow's Reset and ApplyIsLow return at once. Main thread.

#include <optional>
#include <vector>

#include "kivo/core/logging/DomainLogger.h"
#include "platform/profiling/ProfilerRecorder.h"
#include "platform/render/Material.h"

namespace Platform {
class SpriteRenderer;
}

namespace Kivo::Core::Tools {

class AdaptiveResolution {
public:
    AdaptiveResolution() = delete;

    static constexpr float ACCUMULATOR_THRESHOLD = 10;
    static constexpr float SLEEP = 20;
    static constexpr bool SINGLE_WAY = true;
    static constexpr int RecorderCapacity = 15;

    static const Logging::DomainLogger& Logger();

    // Materials that are none count as not alive.
    static void Initialize(int targetDpi, float targetFrameTime, std::optional<Platform::Material> defaultSpriteMaterial,
                           std::optional<Platform::Material> lowResSpriteMaterial);
    static void ApplyIsLow();
    static void SetLowResolution();
    static void RevertResolution();
    static void Reset();
    static void SetDpi(int dpi);
    static void ApplyOverrideMaterial(Platform::SpriteRenderer& renderer);
    // The samples' sum over the recorder's capacity, in nanoseconds; 0 for no capacity.
    static double GetRecorderFrameAverage(const Platform::ProfilerRecorder& recorder);

    static const Platform::Material& OverrideMaterial();
    static bool IsDpiReduced() { return _isLow; }
    static bool ShouldApplyOverrideMaterial() { return _overrideMaterialExists && _isLow; }
    static int TargetDpi() { return _lowFrameRateDpi; }
    static bool IsEnabled() { return _isEnabled; }
    static bool IsLowApplied() { return _appliedIsLow; }

    // Back to a fresh process's state: disabled, nothing recorded (tests run many in one process).
    static void ResetForTests();

private:
    static void Update();
    static void Disable();

    static inline std::vector<Platform::ProfilerRecorderSample> Samples;
    static inline Platform::ProfilerRecorder _mainThreadTimeRecorder;
    static inline float _targetFrameTime = 0;
    static inline int _lowFrameRateDpi = 0;
    static inline int _screenWidth = 0;
    static inline int _screenHeight = 0;
    static inline float _accumulator = 0;
    static inline float _resetAccumulator = 0;
    static inline bool _isLow = false;
    static inline bool _appliedIsLow = false;
    static inline bool _isEnabled = false;
    static inline float _lastResolutionChangeTime = -1;
    static inline bool _overrideMaterialExists = false;
    static inline Platform::Material _lowResSpriteMaterial;
    static inline Platform::Material _defaultSpriteMaterial;
};

}  // namespace Kivo::Core::Tools
