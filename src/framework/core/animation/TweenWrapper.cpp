/*
 * Handles a seek in three steps: the new rest or position is worked out from the old one, the
 * callbacks are asked, and the tween is moved through its package's operations. The new state is
 * stored before the callbacks run, so a callback that reads the wrapper sees where the seek is
 * going. All wrappers share one package table, which has no locking. A tween of no known package
 * keeps a duration of 0; seeks still reach its callbacks but move nothing.
 */
#include "framework/core/animation/TweenWrapper.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>
#include <utility>

#include "framework/core/wrappedostrel/gamedata/Analytics.h"
#include "platform/object/Exceptions.h"
#include "platform/object/TypeName.h"

namespace Velmo::Tamber::Animation {

namespace {

struct Package {
    std::string rootNamespace;
    TweenWrapper::PackageOperations operations;
    bool registered = false;
};

struct Packages {
    // Indexed by TweenLibrary; Unknown stays empty.
    std::array<Package, 3> byLibrary;
    std::unordered_map<std::type_index, TweenWrapper::TypeNameReader> readers;
};

Packages& Table() {
    // Created on first use and never deleted, so a wrapper destroyed during static teardown can
    // still look up its Kill operation.
    static auto* table = new Packages();
    return *table;
}

// The exception is built for the log and not thrown, so the constructor carries on after a report.
void Report(const std::string& message) {
    ::Tamber::Runtime::WrappedOstrel::GameData::Analytics::LogException(
        std::make_exception_ptr(Platform::ArgumentException(message)));
}

}  // namespace

void TweenWrapper::RegisterPackage(TweenLibrary library, std::string rootNamespace, PackageOperations operations) {
    if (library == TweenLibrary::Unknown) throw Platform::ArgumentException("Only a known tween library can be registered.");
    // Wrappers look their operations up at each call, so a replacement also applies to wrappers
    // that already exist.
    Table().byLibrary[static_cast<std::size_t>(library)] = Package{std::move(rootNamespace), operations, true};
}

void TweenWrapper::RegisterTypeNameReader(std::type_index heldType, TypeNameReader reader) {
    Table().readers[heldType] = reader;
}

// A wrapper that outlives the reset keeps its library value: its next seek throws
// InvalidOperationException once the callbacks have run, and its Kill does nothing.
void TweenWrapper::ResetPackagesForTests() { Table() = Packages(); }

TweenWrapper::TweenWrapper(std::any tweenOrSequence, TweenDirection initialDirection) : Direction(initialDirection) {
    if (!tweenOrSequence.has_value()) throw Platform::ArgumentNullException("tweenOrSequence");
    _tween = std::move(tweenOrSequence);
    std::string fullTypeName;
    // The name is filled in even when no package matches, as the report below needs it. A
    // registered reader may throw here, as the one for shared tween objects does for an empty
    // pointer.
    _library = DetectLibrary(_tween, fullTypeName);
    if (_library == TweenLibrary::Unknown) Report("Unsupported tween type: " + fullTypeName);
    else InitializePackage();
    // Written as a negation so that a NaN duration is reported too. An unknown tween still has a
    // duration of 0 here and so gets both reports.
    if (!(_duration > 0)) Report("Tween duration must be greater than zero.");
}

TweenWrapper::~TweenWrapper() {
    try {
        Dispose();
    } catch (...) {
        // A package that fails to stop its tween must not end the program from a destructor.
    }
}

// Ordinal prefix match, object tweens first.
TweenWrapper::TweenLibrary TweenWrapper::DetectLibrary(const std::any& tween, std::string& fullTypeName) {
    const Packages& table = Table();
    auto reader = table.readers.find(std::type_index(tween.type()));
    fullTypeName = reader != table.readers.end() ? reader->second(tween) : Platform::RuntimeFullTypeName(tween.type());
    for (TweenLibrary library : {TweenLibrary::ObjectTweens, TweenLibrary::HandleTweens}) {
        const Package& package = table.byLibrary[static_cast<std::size_t>(library)];
        // A slot that was never filled has an empty root, which every name starts with; the
        // registered flag keeps it from matching.
        if (package.registered && fullTypeName.starts_with(package.rootNamespace)) return library;
    }
    return TweenLibrary::Unknown;
}

// Paused, so that only seeks move it; a paused tween never completes, so it is never removed.
void TweenWrapper::InitializePackage() {
    const PackageOperations& operations = RequireOperations();
    operations.Pause(_tween);
    _duration = operations.Duration(_tween);
}

const TweenWrapper::PackageOperations& TweenWrapper::RequireOperations() const {
    const PackageOperations& operations = Table().byLibrary[static_cast<std::size_t>(_library)].operations;
    // Kill is left out of the check because it is optional and tested where it is called.
    if (!operations.Pause || !operations.Duration || !operations.GoTo)
        throw Platform::InvalidOperationException("The tween package's operations were not found.");
    return operations;
}

float TweenWrapper::CurrentTime() const {
    if (_currentTime) return *_currentTime;
    return Direction == TweenDirection::Backward ? _duration : 0.0f;
}

float TweenWrapper::CurrentNormalizedTime() const {
    if (_duration > 0) return CurrentTime() / _duration;
    // No division is possible here, so the resting end decides the value.
    return !_currentTime && Direction == TweenDirection::Backward ? 1.0f : 0.0f;
}

void TweenWrapper::GoTo(float time) {
    ThrowIfDisposed();
    GoToInternal(time);
}

void TweenWrapper::GoToNormalized(float fraction) {
    ThrowIfDisposed();
    // With a duration of 4, a fraction of 0.25 seeks to 1, and a fraction of 1.5 is cut to 1 and
    // seeks to 4.
    GoToInternal(std::clamp(fraction, 0.0f, 1.0f) * _duration);
}

void TweenWrapper::AddCallback(const std::shared_ptr<TweenCallback>& callback) {
    ThrowIfDisposed();
    if (!callback) return;
    // The field belongs to the callback, so one added to two wrappers keeps the duration of the
    // wrapper it was added to last.
    callback->duration = _duration;
    _callbacks.push_back(callback);
}

void TweenWrapper::RemoveCallback(const std::shared_ptr<TweenCallback>& callback) {
    ThrowIfDisposed();
    if (!callback) return;
    auto found = std::find(_callbacks.begin(), _callbacks.end(), callback);
    if (found != _callbacks.end()) _callbacks.erase(found);
}

void TweenWrapper::ClearCallbacks() {
    ThrowIfDisposed();
    _callbacks.clear();
}

void TweenWrapper::Kill() {
    ThrowIfDisposed();
    if (_library == TweenLibrary::Unknown) return;
    auto kill = Table().byLibrary[static_cast<std::size_t>(_library)].operations.Kill;
    if (kill) kill(_tween);
}

void TweenWrapper::Dispose() {
    if (_isDisposed) return;
    // ClearCallbacks and Kill both throw once the wrapper is disposed, so the flag is set last. If
    // Kill throws, the flag stays unset and a later Dispose tries again.
    ClearCallbacks();
    Kill();
    _currentTime.reset();
    Direction = TweenDirection::Forward;
    _isDisposed = true;
}

void TweenWrapper::ThrowIfDisposed() const {
    if (_isDisposed) throw Platform::ObjectDisposedException("Cannot access a disposed object. Object name: 'TweenWrapper'.");
}

void TweenWrapper::GoToInternal(float time) {
    const float clamped = std::clamp(time, 0.0f, _duration);
    // Copied before the new time overwrites it, since the callbacks need both ends of the move.
    const std::optional<float> previous = _currentTime;
    const NewProperties next = GetNewProperties(previous, clamped);
    _currentTime = next.time;
    Direction = next.direction;
    CheckCallbacks(previous, next.time, next.direction);
    // A callback may have disposed the wrapper, which stopped the tween.
    if (!_isDisposed) MoveTween(clamped);
}

TweenWrapper::NewProperties TweenWrapper::GetNewProperties(std::optional<float> previous, float time) const {
    using enum TweenDirection;
    // With a duration of 4, a seek from 1 to 3 gives time 3 and Forward. Going on to 4 gives no
    // time and Backward, the rest at the end, from which a seek to 2 gives time 2 and Backward.
    if (previous) {
        if (time > *previous) return Approximately(time, _duration) ? NewProperties{{}, Backward} : NewProperties{time, Forward};
        if (time < *previous) return Approximately(time, 0.0f) ? NewProperties{{}, Forward} : NewProperties{time, Backward};
        // An equal time keeps the last direction, so a repeated seek still reaches the update
        // callbacks of that direction.
        return {time, Direction};
    }
    // From a rest there is no time to compare with, so the stored direction says which way the
    // move goes. With a duration of 0 both end tests hold, and successive seeks alternate between
    // the two rests.
    if (Direction == Forward) return Approximately(time, _duration) ? NewProperties{{}, Backward} : NewProperties{time, Forward};
    return Approximately(time, 0.0f) ? NewProperties{{}, Forward} : NewProperties{time, Backward};
}

// A nested seek from inside a callback walks a snapshot of its own.
void TweenWrapper::CheckCallbacks(std::optional<float> previous, std::optional<float> current,
                                  TweenDirection direction) {
    const TweenMove move{previous, current, direction};
    // The outer call is still looping over _invocation, and refilling it here would invalidate
    // that loop's iterators.
    if (_invoking) {
        const std::vector<std::shared_ptr<TweenCallback>> snapshot = _callbacks;
        for (const auto& callback : snapshot) callback->TryInvoke(move);
        return;
    }
    struct Invoking {
        TweenWrapper& wrapper;
        explicit Invoking(TweenWrapper& w) : wrapper(w) { wrapper._invoking = true; }
        // Runs on a throw as well; otherwise the flag would stay set and later seeks would take
        // the copying path. Clearing lets go of the callbacks but keeps the vector's capacity.
        ~Invoking() {
            wrapper._invocation.clear();
            wrapper._invoking = false;
        }
    } invoking(*this);
    _invocation.assign(_callbacks.begin(), _callbacks.end());
    for (const auto& callback : _invocation) callback->TryInvoke(move);
}

void TweenWrapper::MoveTween(float time) {
    if (_library == TweenLibrary::Unknown) return;
    RequireOperations().GoTo(_tween, time);
}

bool TweenWrapper::Approximately(float a, float b) {
    // The tolerance scales with the larger value: near 4 it is about 0.000004, so 3.999998 counts
    // as the end. Against 0 the scaled part is always below the difference, so the denormal floor
    // decides, and it also lets 0 equal 0 under the strict comparison.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace Velmo::Tamber::Animation
