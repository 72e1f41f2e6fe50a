/*
 * Implements the recorders together with the counters that feed them. StartNew creates a state
 * owned by the recorder and lists it weakly; Sample walks that list and adds the value to each
 * live state of the same name, and CopyTo reads the values back. Because the list owns nothing, a
 * state drops out once its last owner lets go. The list and the trace are shared without a lock.
 */
#include "platform/profiling/ProfilerRecorder.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "platform/profiling/ProfilerCounter.h"

namespace Platform {

struct ProfilerRecorder::State {
    std::string name;
    // Its size is the capacity, which StartNew keeps at 1 or more because the index arithmetic
    // divides by it.
    std::vector<std::int64_t> ring;
    std::size_t next = 0;
    std::size_t count = 0;
    bool recording = true;

    void Add(std::int64_t value) {
        ring[next] = value;
        // With capacity 3, adding 1, 2, 3, 4 leaves the ring as 4, 2, 3 with next = 1 and count =
        // 3.
        next = (next + 1) % ring.size();
        count = std::min(count + 1, ring.size());
    }
};

namespace {

struct Counters {
    std::vector<std::weak_ptr<ProfilerRecorder::State>> recorders;
    std::function<std::int64_t(int)> mainThreadTrace;
};

Counters& Shared() {
    static Counters counters;
    return counters;
}

}  // namespace

ProfilerRecorder ProfilerRecorder::StartNew(ProfilerCategory, std::string_view statName, int capacity) {
    ProfilerRecorder recorder;
    // The recorder returned here has no state: its capacity and count read 0 and CopyTo gives an
    // empty list.
    if (capacity < 1) return recorder;
    recorder._state = std::make_shared<State>();
    recorder._state->name = std::string(statName);
    recorder._state->ring.assign(static_cast<std::size_t>(capacity), 0);
    std::vector<std::weak_ptr<State>>& recorders = Shared().recorders;
    // Sample skips expired entries but leaves them in place; clearing them here keeps the list
    // from growing with every recorder started.
    std::erase_if(recorders, [](const std::weak_ptr<State>& state) { return state.expired(); });
    recorders.push_back(recorder._state);
    return recorder;
}

int ProfilerRecorder::Capacity() const { return _state ? static_cast<int>(_state->ring.size()) : 0; }

int ProfilerRecorder::Count() const { return _state ? static_cast<int>(_state->count) : 0; }

void ProfilerRecorder::CopyTo(std::vector<ProfilerRecorderSample>& samples) const {
    samples.clear();
    if (!_state) return;
    const std::size_t size = _state->ring.size();
    // The oldest value's slot. In the example above it is (1 + 3 - 3) % 3 = 1, which yields 2, 3,
    // 4. Adding size first keeps the unsigned subtraction from going below zero.
    const std::size_t first = (_state->next + size - _state->count) % size;
    for (std::size_t i = 0; i < _state->count; ++i) samples.push_back({_state->ring[(first + i) % size], 1});
}

void ProfilerRecorder::Dispose() {
    // Set before letting go, so that a state which still has another owner takes no more samples
    // either.
    if (_state) _state->recording = false;
    _state.reset();
}

void ProfilerCounter::Sample(std::string_view name, std::int64_t value) {
    for (const std::weak_ptr<ProfilerRecorder::State>& weak : Shared().recorders) {
        // The lock keeps the state alive until its value has been added.
        const std::shared_ptr<ProfilerRecorder::State> state = weak.lock();
        if (state && state->recording && state->name == name) state->Add(value);
    }
}

void ProfilerCounter::EndFrame(int frameCount, std::int64_t measuredNanoseconds) {
    // With nothing listed, the trace function is not called for the frame.
    if (Shared().recorders.empty()) return;
    const std::function<std::int64_t(int)>& trace = Shared().mainThreadTrace;
    Sample(MainThread, trace ? trace(frameCount) : measuredNanoseconds);
}

void ProfilerCounter::SetMainThreadTrace(std::function<std::int64_t(int frameCount)> trace) {
    Shared().mainThreadTrace = std::move(trace);
}

void ProfilerCounter::Reset() {
    // Recorders that still exist keep the samples they have but receive no more, as nothing lists
    // them again.
    Shared().recorders.clear();
    Shared().mainThreadTrace = nullptr;
}

}  // namespace Platform
