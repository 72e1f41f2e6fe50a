#pragma once
// Each frame's time and whether it allocated on the main thread, for the benchmarks of whole runs
// of the program, kept without allocating during the run. A run may say what each frame was (a
// level loading, a level in play, anything else): the report then gives the level frames that
// allocated and the slowest frame outside level loads too. Needs CountingNew.h in the same
// program.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <utility>
#include <vector>

#include "CountingNew.h"

enum class FramePhase { Other, LevelLoad, LevelPlay };

class FrameLog {
public:
    FrameLog(int frames, double fps) : _fps(fps), _lastCount(CountingNew::ThreadCount()) {
        _frames.reserve(static_cast<std::size_t>(frames));
    }

    // On the main thread, after each frame; frames past the reserved count go unrecorded.
    void Add(std::chrono::steady_clock::duration time, FramePhase phase = FramePhase::Other) {
        const long count = CountingNew::ThreadCount();
        const long allocations = count - _lastCount;
        if (allocations != 0) ++_allocatingFrames;
        _lastCount = count;
        if (phase != FramePhase::Other) _phased = true;
        if (_frames.size() < _frames.capacity())
            _frames.push_back({std::chrono::duration<double, std::milli>(time).count(), allocations, phase});
    }

    // The counters: frames, mean_ms, p99_ms, max_ms, slowest_frame and slowest_at_s (its number and
    // game time), allocs_per_frame (every thread's, over the allocations given) and
    // allocating_frames (the main thread's); with phases also play_frames,
    // play_allocating_frames, play_allocations (the main thread's), first_play_alloc_at_s (-1 for none), max_ms_outside_loads,
    // slowest_outside_loads_at_s and frames_over_16ms_outside_loads.
    void Report(benchmark::State& state, long allocations) const {
        if (_frames.empty()) return;
        std::vector<double> sorted;
        sorted.reserve(_frames.size());
        for (const Frame& frame : _frames) sorted.push_back(frame.ms);
        const auto slowest = std::max_element(sorted.begin(), sorted.end());
        const auto slowestFrame = static_cast<double>(slowest - sorted.begin());
        state.counters["max_ms"] = *slowest;
        state.counters["slowest_frame"] = slowestFrame;
        state.counters["slowest_at_s"] = slowestFrame / _fps;
        std::sort(sorted.begin(), sorted.end());
        double total = 0;
        for (double time : sorted) total += time;
        const double frames = static_cast<double>(sorted.size());
        const std::size_t p99 = std::min(sorted.size() - 1, (sorted.size() * 99 + 99) / 100 - 1);
        state.counters["frames"] = frames;
        state.counters["mean_ms"] = total / frames;
        state.counters["p99_ms"] = sorted[p99];
        state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
        state.counters["allocating_frames"] = _allocatingFrames;
        if (_phased) ReportPhases(state);
    }

    // The game times (seconds) of the level frames that allocated, at most limit of them.
    std::vector<double> AllocatingPlayFrames(std::size_t limit) const {
        std::vector<double> times;
        for (std::size_t i = 0; i < _frames.size() && times.size() < limit; ++i)
            if (_frames[i].phase == FramePhase::LevelPlay && _frames[i].allocations != 0)
                times.push_back(static_cast<double>(i) / _fps);
        return times;
    }

    // The game times (seconds) and times (ms) of the frames outside level loads over the budget, at
    // most limit of them.
    std::vector<std::pair<double, double>> SlowFramesOutsideLoads(std::size_t limit) const {
        std::vector<std::pair<double, double>> slow;
        for (std::size_t i = 0; i < _frames.size() && slow.size() < limit; ++i)
            if (_frames[i].phase != FramePhase::LevelLoad && _frames[i].ms > FrameBudgetMs)
                slow.emplace_back(static_cast<double>(i) / _fps, _frames[i].ms);
        return slow;
    }

    static constexpr double FrameBudgetMs = 16.0;

private:
    struct Frame {
        double ms;
        long allocations;  // the main thread's
        FramePhase phase;
    };

    void ReportPhases(benchmark::State& state) const {
        int playFrames = 0, playAllocating = 0, overBudget = 0;
        long playAllocations = 0;
        double firstPlayAllocation = -1, outsideLoads = 0, outsideLoadsAt = -1;
        for (std::size_t i = 0; i < _frames.size(); ++i) {
            const Frame& frame = _frames[i];
            const double at = static_cast<double>(i) / _fps;
            if (frame.phase == FramePhase::LevelPlay) {
                ++playFrames;
                if (frame.allocations != 0 && playAllocating++ == 0) firstPlayAllocation = at;
                playAllocations += frame.allocations;
            }
            if (frame.phase == FramePhase::LevelLoad) continue;
            if (frame.ms > FrameBudgetMs) ++overBudget;
            if (frame.ms > outsideLoads) {
                outsideLoads = frame.ms;
                outsideLoadsAt = at;
            }
        }
        state.counters["play_frames"] = playFrames;
        state.counters["play_allocating_frames"] = playAllocating;
        state.counters["play_allocations"] = static_cast<double>(playAllocations);
        state.counters["first_play_alloc_at_s"] = firstPlayAllocation;
        state.counters["max_ms_outside_loads"] = outsideLoads;
        state.counters["slowest_outside_loads_at_s"] = outsideLoadsAt;
        state.counters["frames_over_16ms_outside_loads"] = overBudget;
    }

    std::vector<Frame> _frames;
    double _fps;
    long _lastCount;
    int _allocatingFrames = 0;
    bool _phased = false;
};
