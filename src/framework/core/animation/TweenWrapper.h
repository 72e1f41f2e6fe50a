#pragma once
// A tween or sequence of one of the two tweening packages held as a paused timeline that its owner
// scrubs by explicit seeks, with callbacks that know the direction of motion. The wrapper knows
// neither package: it tells them apart by the full type name of the object it is given, against a
// prefix table that the packages fill at start-up (RegisterPackage), and drives them through the
// operations they registered there. Main thread only.
//
// Timeline: resting at the start (no current time, Forward), resting at the end (no current
// time, Backward), or positioned at a time with the direction of the last move. The callbacks
// are asked before the tween moves, on a snapshot of the list, so callbacks added or removed by
// a callback count from the next seek on.

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/core/animation/TweenCallback.h"
#include "framework/core/animation/TweenDirection.h"

namespace Velmo::Tamber::Animation {

class TweenWrapper {
public:
    enum class TweenLibrary : std::int32_t {
        Unknown = 0,
        ObjectTweens = 1,
        HandleTweens = 2,
    };

    // A package's operations on the object it makes; any may be none. Pause, duration (its total
    // length in seconds) and go-to are required once the package is recognised.
    struct PackageOperations {
        void (*Pause)(std::any& tween) = nullptr;
        float (*Duration)(const std::any& tween) = nullptr;
        // Shows the tween's state at a time in seconds without running it.
        void (*GoTo)(std::any& tween, float time) = nullptr;
        // Stops the tween without completing it.
        void (*Kill)(std::any& tween) = nullptr;
    };
    // The full type name of the object a held value stands for (the object behind a pointer).
    using TypeNameReader = const std::string& (*)(const std::any& value);

    // The package whose types' full names start with `rootNamespace`; a later call replaces it.
    static void RegisterPackage(TweenLibrary library, std::string rootNamespace, PackageOperations operations);
    // Values of `heldType` are named by the reader; others by the held type's own full name.
    static void RegisterTypeNameReader(std::type_index heldType, TypeNameReader reader);
    static void ResetPackagesForTests();

    // Throws ArgumentNullException naming "tweenOrSequence" for an empty value. A tween of neither
    // package, or a total length of 0, is reported through the analytics facade, not thrown.
    explicit TweenWrapper(std::any tweenOrSequence, TweenDirection initialDirection = TweenDirection::Forward);
    ~TweenWrapper();
    TweenWrapper(const TweenWrapper&) = delete;
    TweenWrapper& operator=(const TweenWrapper&) = delete;

    // Writing it changes which end a resting timeline is at.
    TweenDirection Direction = TweenDirection::Forward;

    float Duration() const { return _duration; }
    TweenLibrary Library() const { return _library; }
    float CurrentTime() const;
    // With a zero duration: 0 resting at the start, 1 resting at the end.
    float CurrentNormalizedTime() const;
    float GetCurrentNormalizedTime() const { return CurrentNormalizedTime(); }

    // All of these throw ObjectDisposedException naming "TweenWrapper" once disposed.
    void GoTo(float time);
    void GoToNormalized(float fraction);
    // An empty callback is ignored; the same callback may be added twice.
    void AddCallback(const std::shared_ptr<TweenCallback>& callback);
    // Removes the first occurrence.
    void RemoveCallback(const std::shared_ptr<TweenCallback>& callback);
    void ClearCallbacks();
    // Stops the wrapped tween without completing it.
    void Kill();

    // Once: clears the callbacks, kills the tween and rests at the start. Later calls do nothing.
    void Dispose();
    bool IsDisposed() const { return _isDisposed; }

private:
    struct NewProperties {
        std::optional<float> time;
        TweenDirection direction;
    };

    static TweenLibrary DetectLibrary(const std::any& tween, std::string& fullTypeName);
    void InitializePackage();
    const PackageOperations& RequireOperations() const;
    void ThrowIfDisposed() const;
    void GoToInternal(float time);
    NewProperties GetNewProperties(std::optional<float> previous, float time) const;
    void CheckCallbacks(std::optional<float> previous, std::optional<float> current, TweenDirection direction);
    void MoveTween(float time);
    static bool Approximately(float a, float b);

    std::any _tween;
    TweenLibrary _library = TweenLibrary::Unknown;
    float _duration = 0;
    std::optional<float> _currentTime;
    std::vector<std::shared_ptr<TweenCallback>> _callbacks;
    // The list as a seek found it; kept between seeks so that a seek allocates nothing.
    std::vector<std::shared_ptr<TweenCallback>> _invocation;
    bool _invoking = false;
    bool _isDisposed = false;
};

}  // namespace Velmo::Tamber::Animation
