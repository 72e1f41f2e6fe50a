/*
 * Splits the work into measuring, deciding and applying, joined by static state. Initialize
 * records the full screen size and, on a screen that qualifies, starts the recorder and hooks
 * Update into the player loop. Update only flips _isLow; the screen changes when a caller runs
 * ApplyIsLow, which picks SetLowResolution or RevertResolution from that flag. While _isEnabled is
 * false, the methods that act on the screen, on renderers or on the gathered times return at once.
 */
#include "kivo/core/tools/AdaptiveResolution.h"

#include <fmt/format.h>

#include <cmath>

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/utilities/engine/PlayerLoopUtilities.h"
#include "platform/loop/LoopPhases.h"
#include "platform/loop/Time.h"
#include "platform/profiling/ProfilerCounter.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"

namespace Kivo::Core::Tools {

namespace {

using Utilities::Engine::PlayerLoopUtilities;

constexpr double NearlyEqualRatio = 0.15;
constexpr double NanosecondsToMilliseconds = 0.000001;

}  // namespace

// The logger is built on first use, so a call does not depend on the order in which static objects
// are set up.
const Logging::DomainLogger& AdaptiveResolution::Logger() {
    static const Logging::DomainLogger logger("AdaptiveResolution", Platform::Color{0.2f, 0.84f, 0.09f, 1.0f});
    return logger;
}

const Platform::Material& AdaptiveResolution::OverrideMaterial() {
    return _isLow ? _lowResSpriteMaterial : _defaultSpriteMaterial;
}

// The materials, target DPI and screen size are stored before the DPI checks, so TargetDpi answers
// even when the class stays disabled. targetFrameTime is in milliseconds, the unit Update compares
// it in.
void AdaptiveResolution::Initialize(int targetDpi, float targetFrameTime,
                                    std::optional<Platform::Material> defaultSpriteMaterial,
                                    std::optional<Platform::Material> lowResSpriteMaterial) {
    _defaultSpriteMaterial = defaultSpriteMaterial.value_or(Platform::Material());
    _lowResSpriteMaterial = lowResSpriteMaterial.value_or(Platform::Material());
    _lowFrameRateDpi = targetDpi;
    // A low-resolution material equal to the default one counts as no override, since swapping
    // them would change nothing.
    _overrideMaterialExists = lowResSpriteMaterial.has_value() &&
                              (!defaultSpriteMaterial.has_value() || *lowResSpriteMaterial != *defaultSpriteMaterial);
    _screenWidth = Platform::Screen::Width();
    _screenHeight = Platform::Screen::Height();
    const float screenDpi = Platform::Screen::Dpi();
    Logger().Method(fmt::format("ScreenDpi: {0}, TargetDpi: {1}, ScreenSize: {2}x{3}", screenDpi, targetDpi,
                                _screenWidth, _screenHeight));
    // A screen DPI of 0 also ends here for a target of 0 or more, ahead of the division below.
    if (screenDpi <= static_cast<float>(targetDpi)) {
        Logger().Info("Device dpi is already below target, disabling adaptive resolution.");
        return;
    }
    // The gap is relative: a target of 300 on a 340 DPI screen gives |0.88 - 1| = 0.12 and stays
    // disabled, while on a 400 DPI screen it gives 0.25 and goes on.
    if (std::abs(static_cast<double>(targetDpi) / screenDpi - 1.0) < NearlyEqualRatio) {
        Logger().Info("Target DPI is almost equal to current DPI, disabling adaptive resolution.");
        return;
    }
    Logger().Info("Device dpi is above target, enabling adaptive resolution.");
    _mainThreadTimeRecorder = Platform::ProfilerRecorder::StartNew(Platform::ProfilerCategory::Internal,
                                                                   Platform::ProfilerCounter::MainThread, RecorderCapacity);
    Samples.reserve(RecorderCapacity);
    _targetFrameTime = targetFrameTime;
    // A repeated Initialize must not hook Update a second time, or each frame's time would be
    // counted twice.
    if (!_isEnabled)
        PlayerLoopUtilities::AppendToPlayerLoop<Platform::Loop::Update>(Platform::TypeId::Of<AdaptiveResolution>(),
                                                                       &AdaptiveResolution::Update);
    _isEnabled = true;
}

void AdaptiveResolution::ApplyIsLow() {
    if (!_isEnabled) return;
    Logger().Method();
    if (_isLow)
        SetLowResolution();
    else
        RevertResolution();
}

void AdaptiveResolution::SetLowResolution() {
    if (!_isEnabled) return;
    Logger().Method();
    // Must come before Disable, because SetDpi does nothing once _isEnabled is false.
    SetDpi(_lowFrameRateDpi);
    _appliedIsLow = true;
    // The reduction is final: nothing changes the resolution afterwards.
    if constexpr (SINGLE_WAY) Disable();
}

void AdaptiveResolution::RevertResolution() {
    if (!_isEnabled) return;
    Logger().Method();
    Platform::Screen::SetResolution(_screenWidth, _screenHeight, Platform::Screen::FullScreenMode());
    _appliedIsLow = false;
}

// Forgets the decision and the gathered times, then restores the full size. After a reduction
// under SINGLE_WAY the class is disabled, so this returns at once and the reduction stays.
void AdaptiveResolution::Reset() {
    if (!_isEnabled) return;
    Logger().Method();
    _accumulator = 0;
    _resetAccumulator = 0;
    _isLow = false;
    _appliedIsLow = false;
    // A negative time means no decision yet, which lifts the SLEEP wait in Update.
    _lastResolutionChangeTime = -1;
    RevertResolution();
}

void AdaptiveResolution::SetDpi(int dpi) {
    if (!_isEnabled) return;
    const double ratio = static_cast<double>(dpi) / Platform::Screen::Dpi();
    Logger().Info(fmt::format("Target DPI: {0}, current DPI: {1}, ratio: {2:.2f}", dpi, Platform::Screen::Dpi(), ratio));
    // Scales the size saved by Initialize, not the current one, so repeated calls do not shrink
    // the screen further. With 1080x2400 at 400 DPI, a target of 300 gives ratio 0.75 and
    // 810x1800; fractions are cut off.
    Platform::Screen::SetResolution(static_cast<int>(_screenWidth * ratio), static_cast<int>(_screenHeight * ratio),
                                    Platform::Screen::FullScreenMode());
}

void AdaptiveResolution::ApplyOverrideMaterial(Platform::SpriteRenderer& renderer) {
    if (!_isEnabled) return;
    if (Logging::KivoAssert::IsTrue(ShouldApplyOverrideMaterial(),
                                    "ApplyOverrideMaterial called when ShouldApplyOverrideMaterial is false!"))
        return;
    // A renderer with a material of its own keeps it; only the default material is replaced.
    if (!(renderer.GetMaterial() == _defaultSpriteMaterial)) return;
    if (!(renderer.GetMaterial() == OverrideMaterial())) renderer.SetMaterial(OverrideMaterial());
}

// Samples is a shared scratch buffer, reserved in Initialize so that the copy made each frame need
// not allocate. Dividing by the capacity makes the average come out low while fewer samples than
// that are held.
double AdaptiveResolution::GetRecorderFrameAverage(const Platform::ProfilerRecorder& recorder) {
    const int capacity = recorder.Capacity();
    if (capacity == 0) return 0;
    recorder.CopyTo(Samples);
    double sum = 0;
    for (const Platform::ProfilerRecorderSample& sample : Samples) sum += static_cast<double>(sample.Value);
    return sum / capacity;
}

void AdaptiveResolution::Update() {
    if (!_isEnabled) return;
    const auto now = static_cast<float>(Platform::Time::UnscaledTime());
    // Frames inside the SLEEP wait add to neither accumulator, so the next decision needs its
    // ACCUMULATOR_THRESHOLD seconds gathered after the wait.
    if (_lastResolutionChangeTime > 0 && now - _lastResolutionChangeTime < SLEEP) return;
    if (!_mainThreadTimeRecorder.Valid()) return;
    const double averageMs = GetRecorderFrameAverage(_mainThreadTimeRecorder) * NanosecondsToMilliseconds;
    const bool slow = averageMs > _targetFrameTime;
    const auto frame = static_cast<float>(Platform::Time::UnscaledDeltaTime());
    // A frame agrees when its verdict matches the current decision. With _isLow false, slow frames
    // feed _accumulator and fast ones _resetAccumulator; with _isLow true the roles swap.
    if (slow == _isLow)
        _resetAccumulator += frame;
    else
        _accumulator += frame;
    // Checked first, so when both totals are full the disagreement is dropped and no decision is
    // made.
    if (_resetAccumulator >= ACCUMULATOR_THRESHOLD) {
        _accumulator = 0;
        _resetAccumulator = 0;
    }
    if (_accumulator >= ACCUMULATOR_THRESHOLD) {
        _isLow = slow;
        _accumulator = 0;
        Logger().Info(fmt::format("Frame time: {0:.2f} ms, target: {1:.2f} ms, isLow: {2}", averageMs, _targetFrameTime,
                                  _isLow ? "True" : "False"));
        _lastResolutionChangeTime = now;
    }
}

// Leaves _isLow and _appliedIsLow as they are, so IsDpiReduced and IsLowApplied still report the
// reduction afterwards.
void AdaptiveResolution::Disable() {
    PlayerLoopUtilities::RemoveFromPlayerLoop(&AdaptiveResolution::Update);
    _isEnabled = false;
    _mainThreadTimeRecorder.Dispose();
}

void AdaptiveResolution::ResetForTests() {
    _mainThreadTimeRecorder.Dispose();
    Samples.clear();
    _targetFrameTime = 0;
    _lowFrameRateDpi = 0;
    _screenWidth = _screenHeight = 0;
    _accumulator = _resetAccumulator = 0;
    _isLow = _appliedIsLow = _isEnabled = false;
    _lastResolutionChangeTime = -1;
    _overrideMaterialExists = false;
    _lowResSpriteMaterial = {};
    _defaultSpriteMaterial = {};
}

}  // namespace Kivo::Core::Tools
