#pragma once
// Each frame's time and whether it allocated on the main thread, for the benchmarks of whole runs
// of the program, kept without allocating during the run. A run may say what each frame was (a
// level loading, a level in play, anything else): the report then gives the level frames that
// allocated and the slowest frame outside level loads too. A log written by one process (Write)
// is read back by another (Read), and the logs of a week's days are joined into one (Append): the
// frames are then told by their day and their time in it. Needs CountingNew.h in the same
// program.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <istream>
#include <ostream>
#include <stdexcept>
#include <string>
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

    // The frames as text: a line "frames N allocating_frames A", then one line per frame: its
    // milliseconds, the main thread's allocations in it and its phase's number.
    void Write(std::ostream& out) const {
        out << "frames " << _frames.size() << " allocating_frames " << _allocatingFrames << "\n";
        for (const Frame& frame : _frames) out << frame.ms << ' ' << frame.allocations << ' ' << static_cast<int>(frame.phase) << "\n";
    }
    // What Write wrote; throws std::runtime_error for anything else.
    static FrameLog Read(std::istream& in, double fps) {
        std::string word, other;
        std::size_t count = 0;
        FrameLog log(0, fps);
        if (!(in >> word >> count >> other >> log._allocatingFrames) || word != "frames" || other != "allocating_frames")
            throw std::runtime_error("not a frame log");
        log._frames.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            Frame frame{};
            int phase = 0;
            if (!(in >> frame.ms >> frame.allocations >> phase) || phase < 0 || phase > static_cast<int>(FramePhase::LevelPlay))
                throw std::runtime_error("a frame log ends after " + std::to_string(i) + " of its " + std::to_string(count) + " frames");
            frame.phase = static_cast<FramePhase>(phase);
            if (frame.phase != FramePhase::Other) log._phased = true;
            log._frames.push_back(frame);
        }
        return log;
    }

    // The next day's frames after these (after the runs, not during one).
    void Append(const FrameLog& day) {
        if (_dayStarts.empty() && !_frames.empty()) _dayStarts.push_back(0);
        _dayStarts.push_back(_frames.size());
        _frames.insert(_frames.end(), day._frames.begin(), day._frames.end());
        _allocatingFrames += day._allocatingFrames;
        _phased = _phased || day._phased;
    }

    // The counters: frames, mean_ms, p99_ms, max_ms, slowest_frame and slowest_at_s (its number and
    // game time; of a joined log, slowest_day too, from 1, and the number and time in that day),
    // allocs_per_frame (every thread's, over the allocations given) and
    // allocating_frames (the main thread's); with phases also play_frames,
    // play_allocating_frames, play_allocations (the main thread's), first_play_alloc_at_s (-1 for none), max_ms_outside_loads,
    // slowest_outside_loads_at_s (with slowest_outside_loads_day and first_play_alloc_day of a joined
    // log) and frames_over_16ms_outside_loads.
    void Report(benchmark::State& state, long allocations) const {
        if (_frames.empty()) return;
        std::vector<double> sorted;
        sorted.reserve(_frames.size());
        for (const Frame& frame : _frames) sorted.push_back(frame.ms);
        const auto slowest = std::max_element(sorted.begin(), sorted.end());
        const Place place = PlaceOf(static_cast<std::size_t>(slowest - sorted.begin()));
        state.counters["max_ms"] = *slowest;
        state.counters["slowest_frame"] = static_cast<double>(place.frame);
        state.counters["slowest_at_s"] = place.at;
        if (!_dayStarts.empty()) state.counters["slowest_day"] = place.day;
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
    // Where a frame came: its day (from 1; 0 in a log of one run), its number and game time in it.
    struct Place {
        int day;
        std::size_t frame;
        double at;
    };
    Place PlaceOf(std::size_t index) const {
        const auto after = std::upper_bound(_dayStarts.begin(), _dayStarts.end(), index);
        if (after == _dayStarts.begin()) return {0, index, static_cast<double>(index) / _fps};
        const std::size_t start = *(after - 1);
        return {static_cast<int>(after - _dayStarts.begin()), index - start, static_cast<double>(index - start) / _fps};
    }

    struct Frame {
        double ms;
        long allocations;  // the main thread's
        FramePhase phase;
    };

    void ReportPhases(benchmark::State& state) const {
        int playFrames = 0, playAllocating = 0, overBudget = 0;
        long playAllocations = 0;
        double outsideLoads = 0;
        Place firstPlayAllocation{0, 0, -1}, outsideLoadsAt{0, 0, -1};
        for (std::size_t i = 0; i < _frames.size(); ++i) {
            const Frame& frame = _frames[i];
            if (frame.phase == FramePhase::LevelPlay) {
                ++playFrames;
                if (frame.allocations != 0 && playAllocating++ == 0) firstPlayAllocation = PlaceOf(i);
                playAllocations += frame.allocations;
            }
            if (frame.phase == FramePhase::LevelLoad) continue;
            if (frame.ms > FrameBudgetMs) ++overBudget;
            if (frame.ms > outsideLoads) {
                outsideLoads = frame.ms;
                outsideLoadsAt = PlaceOf(i);
            }
        }
        state.counters["play_frames"] = playFrames;
        state.counters["play_allocating_frames"] = playAllocating;
        state.counters["play_allocations"] = static_cast<double>(playAllocations);
        state.counters["first_play_alloc_at_s"] = firstPlayAllocation.at;
        state.counters["max_ms_outside_loads"] = outsideLoads;
        state.counters["slowest_outside_loads_at_s"] = outsideLoadsAt.at;
        if (!_dayStarts.empty()) {
            state.counters["first_play_alloc_day"] = firstPlayAllocation.day;
            state.counters["slowest_outside_loads_day"] = outsideLoadsAt.day;
        }
        state.counters["frames_over_16ms_outside_loads"] = overBudget;
    }

    std::vector<Frame> _frames;
    // Where each day of a joined log starts; empty in a log of one run.
    std::vector<std::size_t> _dayStarts;
    double _fps;
    long _lastCount;
    int _allocatingFrames = 0;
    bool _phased = false;
};
