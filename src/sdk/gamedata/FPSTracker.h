#pragma once
// How smoothly the app runs. Every unpaused host frame (the periodic updater's, so no frame while
// any pause cause is set, and none in the first scene of a build with two or more) counts its
// unscaled time; from the tenth frame after a start or a pause on, each whole 0.1 s period closed
// records one frame rate (1 / the frame's time; a long frame closes several). The session's
// running average is kept, and the spread of the last 50 periods decides stability: above 12 it
// turns unstable ("FPS instability detected" under "LCYCLE"), at 8 or below it is stable again.
// At each recovery, and while an instability outlasts 200 stored periods, the periods are
// weighed against the reference (the larger of the stable rate and their mean): a drop starts at
// or below 0.8 of it and lasts while the next stay at or below 0.9, counting a spike and 0.1 s of
// unstable time per period. An instability longer than 5 s of realtime is reported once as the
// non-fatal UnstableFPSException ("FPS: " + its average + ", duration: " + its seconds).
//
// The totals (average, spikes, unstable time) are stored at each pause and read back by a start
// within the session; a new session clears them. Stability listeners hear each change. A frame
// allocates nothing. Main thread.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/core/tools/internal/ListenerList.h"

namespace Velmo::Ostrel::GameData {

class FPSTracker {
public:
    // A long instability, reported as a non-fatal.
    class UnstableFPSException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // First in, first out; its room (a power of two), once grown, is kept, so steady use allocates
    // nothing.
    class ValueQueue {
    public:
        explicit ValueQueue(std::size_t capacity = 0);
        std::size_t Count() const { return _count; }
        bool IsEmpty() const { return _count == 0; }
        void Enqueue(double value);
        // Throws InvalidOperationException when empty.
        double Dequeue();
        void Clear() { _head = _count = 0; }
        // Oldest first.
        double operator[](std::size_t index) const { return _items[(_head + index) & _mask]; }
        // The values, oldest first, in the two runs of memory they lie in (the second may be empty).
        std::array<std::span<const double>, 2> Runs() const {
            const std::size_t first = std::min(_count, _items.size() - _head);
            return {std::span<const double>(_items.data() + _head, first),
                    std::span<const double>(_items.data(), _count - first)};
        }
        std::vector<double> ToVector() const;

    private:
        std::vector<double> _items;
        std::size_t _mask = 0;
        std::size_t _head = 0;
        std::size_t _count = 0;
    };

    static constexpr int PERIOD_COUNT = 50;
    static constexpr int IGNORED_INITIAL_FRAME_COUNT = 10;
    static constexpr float PERIOD = 0.1f;
    static constexpr double UNSTABLE_STANDARD_DEVIATION = 12.0;
    static constexpr double RECOVERY_STANDARD_DEVIATION = 8.0;
    static constexpr double UNSTABLE_FPS_NONFATAL_THRESHOLD = 5.0;
    static constexpr const char* AVERAGE_FPS_KEY = "OST.Performance.AverageFPS";
    static constexpr const char* SPIKE_COUNT_KEY = "OST.Performance.SpikeCount";
    static constexpr const char* TOTAL_UNSTABLE_DURATION_KEY = "OST.Performance.TotalUnstableDuration";

    FPSTracker() = delete;

    // The early start-up step.
    static void Init();

    static double AverageFPS() { return _AverageFPS; }
    static int SpikeCount() { return _SpikeCount; }
    static double TotalUnstableDuration() { return _TotalUnstableDuration; }
    static bool IsStable() { return _IsStable; }

    static void AddStabilityChangedListener(const Tools::Internal::Listener<bool>& listener) {
        _OnStabilityChanged.Add(listener);
    }
    static void RemoveStabilityChangedListener(const Tools::Internal::Listener<bool>& listener) {
        _OnStabilityChanged.Remove(listener);
    }

    // The admin panel's text.
    static std::string GetServiceLog();

    // One host frame of that many unscaled seconds.
    static void CountFPS(float deltaTime);
    // The stability after a new period.
    static bool CheckStability();
    // Drops among the stored periods (or the recorded ones, when none is stored) added to the
    // totals; the stored periods are then emptied.
    static void CalculateUnstableRecords();
    // The sample standard deviation, and the mean into average; -1 for fewer than two values.
    static double StandardDeviation(const ValueQueue& values, double& average);
    // Throws UnstableFPSException.
    [[noreturn]] static void UnstableFPS(double averageFPS, double duration);

    static void SaveData();
    static void LoadData();
    static void ResetData();
    static void ResetDropTracking();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static void OnPauseStateChanged(bool paused);
    static void OnNewSession();
    // Counts the drops and tells the change of the totals: the spikes and seconds added.
    static std::pair<int, double> EvaluateDrops();

    static inline Tools::Internal::ListenerList<bool> _OnStabilityChanged;
    static inline int _SpikeCount = 0;
    static inline int _LastPeriod = 0;
    static inline int _FrameCount = 0;
    static inline double _AverageFPS = 0;
    static inline double _StableFPS = 0;
    static inline double _TimePassed = 0;
    // The counted time at which the next period closes; 0 until it is known.
    static inline double _NextPeriodTime = 0;
    static inline ValueQueue _RecordedFPSQueue{2 * PERIOD_COUNT};
    static inline ValueQueue _StoredFPSQueue{256};
    static inline double _TotalUnstableDuration = 0;
    static inline double _LastUnstableAverageFPS = 0;
    static inline double _LastUnstableDuration = 0;
    static inline double _LastSpikeStartTime = 0;
    static inline bool _IsStable = true;
};

}  // namespace Velmo::Ostrel::GameData
