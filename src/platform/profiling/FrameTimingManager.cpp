/*
 * Keeps frame timings in one static record without a lock. AddGpuTime adds to a running sum,
 * EndFrame pairs that sum with the CPU time as the last ended frame, and CaptureFrameTimings
 * copies that frame into a ring. GPU time must therefore be added before the EndFrame of the frame
 * it belongs to.
 */
#include "platform/profiling/FrameTimingManager.h"

#include <algorithm>
#include <array>

namespace Platform {

namespace {

struct Timings {
    double runningGpu = 0;
    bool hasEnded = false;
    FrameTiming ended;
    std::array<FrameTiming, FrameTimingManager::MaxTimings> captured{};
    // The slot to write next; once the ring is full it is also the oldest entry.
    std::uint32_t next = 0;
    std::uint32_t count = 0;
};

Timings& State() {
    static Timings timings;
    return timings;
}

}  // namespace

void FrameTimingManager::CaptureFrameTimings() {
    Timings& state = State();
    // The flag stays set after a capture, so capturing twice between two EndFrame calls stores the
    // same frame twice.
    if (!state.hasEnded) return;
    state.captured[state.next] = state.ended;
    state.next = (state.next + 1) % MaxTimings;
    state.count = std::min(state.count + 1, MaxTimings);
}

std::uint32_t FrameTimingManager::GetLatestTimings(std::uint32_t count, std::span<FrameTiming> timings) {
    const Timings& state = State();
    const std::uint32_t n = std::min({count, static_cast<std::uint32_t>(timings.size()), state.count});
    // Starts n slots behind next: with next = 2 and n = 3 it reads slots 7, 0 and 1.
    for (std::uint32_t i = 0; i < n; ++i) timings[i] = state.captured[(state.next + MaxTimings - n + i) % MaxTimings];
    return n;
}

void FrameTimingManager::AddGpuTime(double milliseconds) { State().runningGpu += milliseconds; }

void FrameTimingManager::EndFrame(double cpuMilliseconds) {
    Timings& state = State();
    state.ended = {cpuMilliseconds, state.runningGpu};
    state.hasEnded = true;
    state.runningGpu = 0;
}

void FrameTimingManager::Reset() { State() = Timings{}; }

}  // namespace Platform
