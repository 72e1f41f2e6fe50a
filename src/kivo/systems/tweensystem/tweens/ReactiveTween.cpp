/*
 * Ends tweens on a signal instead of by time. New puts a tween on an index, hands it to TweenAdmin
 * and returns a completion handle for the same index. Completing that handle sets the index's
 * flag, which Update reports when next called. Copying, moving and destroying tweens keep the
 * holder count right, and whichever comes last, the completion or the final release, puts the
 * index back on the free list.
 */
#include "kivo/systems/tweensystem/tweens/ReactiveTween.h"

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"

namespace Kivo::Systems::TweenSystem::Tweens {

namespace {

// An empty or moved-from tween has index -1 and is out of range here, so callers must test this
// before they subscript.
bool InRange(const std::vector<bool>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

// Never destroyed: tweens dropped during static destruction still find it.
ReactiveTween::ReactiveTweenGlobalState& ReactiveTween::ReactiveTweenGlobalState::Instance() {
    static auto* state = new ReactiveTweenGlobalState();
    return *state;
}

ReactiveTween::Handle::Handle(int index) : _index(index) {
    const ReactiveTweenGlobalState& state = ReactiveTweenGlobalState::Instance();
    _isValid = InRange(state.FinishedList, index) && !state.FinishedList[static_cast<std::size_t>(index)];
    if (_isValid) {
        _generation = state.Generations[static_cast<std::size_t>(index)];
        return;
    }
    Core::Logging::KivoAssert::Fail(
        "ReactiveTween.Handle is invalid, probably ReactiveTween.Handle accessed more than once.");
}

void ReactiveTween::Handle::SetCompleted() {
    if (!_isValid) {
        Core::Logging::KivoAssert::Fail("SetCompleted called on an invalid ReactiveTween.Handle.");
        return;
    }
    if (_isCompleted) return;
    _isCompleted = true;
    ReactiveTweenGlobalState& state = ReactiveTweenGlobalState::Instance();
    const auto index = static_cast<std::size_t>(_index);
    // _isCompleted belongs to one copy of the handle, so a second copy gets this far and stops at
    // the flag. If index 3 was retaken, its generation went from 0 to 1 and an old handle holding
    // 0 stops too.
    if (state.Generations[index] != _generation || state.FinishedList[index]) return;
    state.FinishedList[index] = true;
    FreeIfDone(_index);
}

ReactiveTween::ReactiveTween(bool, std::source_location caller)
    : _index(TakeIndex()), _tweenDebugInformation(caller) {}

ReactiveTween::ReactiveTween(const ReactiveTween& other)
    : ITween(other), _index(other._index), _tweenDebugInformation(other._tweenDebugInformation) {
    Hold(_index);
}

// The count stays as it is: the index changes owner, and the -1 left behind makes the source's
// destructor release nothing.
ReactiveTween::ReactiveTween(ReactiveTween&& other) noexcept
    : ITween(other), _index(std::exchange(other._index, -1)), _tweenDebugInformation(other._tweenDebugInformation) {}

ReactiveTween& ReactiveTween::operator=(const ReactiveTween& other) {
    // Hold comes before Release for self-assignment: a count of 1 goes to 2 and back to 1. The
    // other way round it would touch 0, and a finished index would be freed while still held.
    Hold(other._index);
    Release(std::exchange(_index, other._index));
    _tweenDebugInformation = other._tweenDebugInformation;
    return *this;
}

ReactiveTween& ReactiveTween::operator=(ReactiveTween&& other) noexcept {
    if (this == &other) return *this;
    Release(std::exchange(_index, std::exchange(other._index, -1)));
    _tweenDebugInformation = other._tweenDebugInformation;
    return *this;
}

ReactiveTween::~ReactiveTween() { Release(_index); }

std::pair<ReactiveTween::Handle, Main::TweenHandle> ReactiveTween::New(std::source_location caller) {
    ReactiveTween tween(true, caller);
    Main::TweenHandle handle = Main::TweenAdmin::AddTween(tween);
    return {tween.CompletionHandle(), handle};
}

bool ReactiveTween::Update() {
    const std::vector<bool>& finished = ReactiveTweenGlobalState::Instance().FinishedList;
    return !InRange(finished, _index) || finished[static_cast<std::size_t>(_index)];
}

void ReactiveTween::SetTarget(Platform::Object*) {
    Core::Logging::KivoAssert::Fail("ReactiveTween does not support SetTarget");
}

int ReactiveTween::TakeIndex() {
    ReactiveTweenGlobalState& state = ReactiveTweenGlobalState::Instance();
    int index;
    if (state.FreeIndices.empty()) {
        state.FinishedList.push_back(false);
        state.Generations.push_back(0);
        state.Holders.push_back(0);
        // The three lists grow together, so the counter equals the position of the entries just
        // added.
        index = _globalIndex++;
    } else {
        index = state.FreeIndices.back();
        state.FreeIndices.pop_back();
        // A recycled index still carries the true flag that let it be freed; left set, the new
        // tween would finish at its first update.
        state.FinishedList[static_cast<std::size_t>(index)] = false;
        ++state.Generations[static_cast<std::size_t>(index)];
    }
    state.Holders[static_cast<std::size_t>(index)] = 1;
    return index;
}

void ReactiveTween::Hold(int index) {
    if (index >= 0) ++ReactiveTweenGlobalState::Instance().Holders[static_cast<std::size_t>(index)];
}

void ReactiveTween::Release(int index) {
    if (index < 0) return;
    --ReactiveTweenGlobalState::Instance().Holders[static_cast<std::size_t>(index)];
    FreeIfDone(index);
}

void ReactiveTween::FreeIfDone(int index) {
    ReactiveTweenGlobalState& state = ReactiveTweenGlobalState::Instance();
    const auto i = static_cast<std::size_t>(index);
    if (state.Holders[i] == 0 && state.FinishedList[i]) state.FreeIndices.push_back(index);
}

}  // namespace Kivo::Systems::TweenSystem::Tweens
