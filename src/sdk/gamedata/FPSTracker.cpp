/*
 * Turns frame times into one frame rate per period and judges from the spread of the latest ones
 * whether the app runs smoothly. CountFPS feeds the recorded queue and calls CheckStability once
 * per frame that closes periods; while unstable, periods leaving that window move to the stored
 * queue. A recovery or an overlong instability counts the drops among them, which updates the
 * totals and empties the stored queue. A pause saves the totals and a resume clears queues and
 * counters, so no window spans a pause.
 */
#include "sdk/gamedata/FPSTracker.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/app/Application.h"
#include "platform/lang/FloatText.h"
#include "platform/loop/Time.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/PeriodicUpdater.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData {

namespace {
using Core::Log;
using Core::Internal::Tag;
using Platform::PlayerPrefs;
using Platform::FloatText::ToString;

// A period of the measured frames, and the duration one period stands for.
constexpr double Period = FPSTracker::PERIOD;
// Widened from float, 0.8f lies just above 0.8 and 0.9f just below 0.9: against a reference of
// 100, a rate of exactly 80 starts a drop and one of exactly 90 ends it.
constexpr double SpikeThreshold = 0.8f;
constexpr double DropThreshold = 0.9f;
constexpr std::size_t PersistenceLimit = 200;

// The sums of the values' differences from a shift and of their squares, in one walk with four
// running sums of each: a check walks the window after every period, and one chain of additions
// would make the walk wait on every addition before it. Taken from a value of the window, the shift
// keeps the squares small, so the spread comes out as exactly as from the mean.
struct ShiftedSums {
    // The mean is shift + sum / count; the values 60, 58, 62 give shift 60, sum 0 and squares 0 +
    // 4 + 4 = 8.
    double shift = 0;
    double sum = 0;
    double squares = 0;
};

ShiftedSums SumsOf(const FPSTracker::ValueQueue& values) {
    ShiftedSums sums;
    if (values.IsEmpty()) return sums;
    const double shift = values[0];
    double sum0 = 0, sum1 = 0, sum2 = 0, sum3 = 0;
    double squares0 = 0, squares1 = 0, squares2 = 0, squares3 = 0;
    for (const std::span<const double> run : values.Runs()) {
        const double* value = run.data();
        const double* const end = value + run.size();
        for (; end - value >= 4; value += 4) {
            const double d0 = value[0] - shift, d1 = value[1] - shift, d2 = value[2] - shift, d3 = value[3] - shift;
            sum0 += d0;
            sum1 += d1;
            sum2 += d2;
            sum3 += d3;
            squares0 += d0 * d0;
            squares1 += d1 * d1;
            squares2 += d2 * d2;
            squares3 += d3 * d3;
        }
        for (; value != end; ++value) {
            const double difference = *value - shift;
            sum0 += difference;
            squares0 += difference * difference;
        }
    }
    sums.shift = shift;
    sums.sum = (sum0 + sum1) + (sum2 + sum3);
    sums.squares = (squares0 + squares1) + (squares2 + squares3);
    return sums;
}

// The least time whose count of periods (the time over the period, truncated) reaches count: a
// frame before it closes no period, so it is not divided at all.
double TimeOfPeriod(int count) {
    const auto periods = [](double time) { return static_cast<long long>(time / Period); };
    // The product may lie a rounding step off the boundary, so it is moved one representable
    // double at a time: down while the time before it still reaches count, then up until it does.
    double time = count * Period;
    while (time > 0 && periods(std::nextafter(time, 0.0)) >= count) time = std::nextafter(time, 0.0);
    while (periods(time) < count) time = std::nextafter(time, HUGE_VAL);
    return time;
}

// Frames of the build's first scene are not measured when the build has others.
bool InMeasuredScene() {
    Platform::SceneManager& scenes = Platform::SceneManager::Current();
    return scenes.SceneCountInBuildSettings() < 2 || scenes.ActiveScene().BuildIndex() != 0;
}
}  // namespace

FPSTracker::ValueQueue::ValueQueue(std::size_t capacity) {
    // At least 16 slots, then doubled: a capacity of 100 gives 128 and mask 127. The power of two
    // lets & _mask stand in for a modulo, and the buffer is never empty, which Enqueue's doubling
    // needs in order to grow.
    std::size_t room = 16;
    while (room < capacity) room *= 2;
    _items.resize(room);
    _mask = room - 1;
}

void FPSTracker::ValueQueue::Enqueue(double value) {
    if (_count == _items.size()) {
        std::vector<double> grown(2 * _items.size());
        // Copied oldest first through the old buffer and mask, so both must stay in place until
        // the loop is done; the values then start at slot 0.
        for (std::size_t i = 0; i < _count; ++i) grown[i] = (*this)[i];
        _items = std::move(grown);
        _mask = _items.size() - 1;
        _head = 0;
    }
    _items[(_head + _count) & _mask] = value;
    ++_count;
}

double FPSTracker::ValueQueue::Dequeue() {
    if (_count == 0) throw Platform::InvalidOperationException("Queue empty.");
    const double value = _items[_head];
    _head = (_head + 1) & _mask;
    --_count;
    return value;
}

std::vector<double> FPSTracker::ValueQueue::ToVector() const {
    std::vector<double> values;
    values.reserve(_count);
    for (std::size_t i = 0; i < _count; ++i) values.push_back((*this)[i]);
    return values;
}

void FPSTracker::Init() {
    if (Platform::Application::IsEditor()) return;
    _RecordedFPSQueue.Clear();
    _StoredFPSQueue.Clear();
    if (Core::SessionTracker::IsNewSession())
        ResetData();
    else
        LoadData();
    Core::PeriodicUpdater::AddPeriodicUpdateListener({"FPSTracker.CountFPS", &CountFPS}, 0.0f, false,
                                                     Core::PauseReason::All);
    Core::AppPauseTracker::AddPersistentPauseStateChangedListener(
        {"FPSTracker.OnPauseStateChanged", &OnPauseStateChanged});
    Core::SessionTracker::AddSessionStartListener({"FPSTracker.OnNewSession", &OnNewSession});
}

void FPSTracker::CountFPS(float deltaTime) {
    if (!InMeasuredScene()) return;
    // The first nine frames after a reset are dropped whole: their time is not added either, so
    // they reach neither the periods nor the average.
    if (++_FrameCount < IGNORED_INITIAL_FRAME_COUNT) return;
    _TimePassed += deltaTime;
    // Ends most frames without a division. After a reset the bound is 0, so the first counted
    // frame passes and computes it.
    if (_TimePassed < _NextPeriodTime) return;
    const int period = static_cast<int>(_TimePassed / Period);
    _NextPeriodTime = TimeOfPeriod(std::max(period, _LastPeriod) + 1);
    if (period <= _LastPeriod) return;
    // Getting here takes a step past a period boundary, so deltaTime is not zero.
    const float fps = 1.0f / deltaTime;
    const int closed = period - _LastPeriod;
    // Each closed period weighs the same: after 10 periods at 60, a 0.25 s frame that closes two
    // at 4 fps gives (60 * 10 + 4 * 2) / 12, about 50.7.
    _AverageFPS = (_AverageFPS * _LastPeriod + static_cast<double>(fps) * closed) / period;
    _LastPeriod = period;
    for (int i = 0; i < closed; ++i) _RecordedFPSQueue.Enqueue(fps);
    // One check per frame even when several periods closed; the flag is already updated when the
    // listeners run.
    const bool stable = CheckStability();
    if (stable == _IsStable) return;
    _IsStable = stable;
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnStabilityChanged, stable);
}

// The two limits differ so that the state does not flicker: a deviation of 10 keeps whichever
// state holds. Fewer than two periods give -1, which counts as stable.
bool FPSTracker::CheckStability() {
    double average = 0;
    if (_IsStable) {
        while (_RecordedFPSQueue.Count() > PERIOD_COUNT) _RecordedFPSQueue.Dequeue();
        const double deviation = StandardDeviation(_RecordedFPSQueue, average);
        if (deviation <= UNSTABLE_STANDARD_DEVIATION) {
            _StableFPS = average;
            return true;
        }
        _LastSpikeStartTime = Platform::Time::RealtimeSinceStartup();
        Log::Info(Tag::LIFECYCLE, "FPS instability detected, standard deviation: " + ToString(deviation));
        return false;
    }
    while (_RecordedFPSQueue.Count() > PERIOD_COUNT) _StoredFPSQueue.Enqueue(_RecordedFPSQueue.Dequeue());
    const double deviation = StandardDeviation(_RecordedFPSQueue, average);
    if (deviation <= RECOVERY_STANDARD_DEVIATION) {
        // Set before EvaluateDrops, which uses it as a reference; EvaluateDrops in turn sets the
        // average that UnstableFPS reports.
        _StableFPS = average;
        const auto [spikes, seconds] = EvaluateDrops();
        _LastUnstableDuration = Platform::Time::RealtimeSinceStartup() - _LastSpikeStartTime;
        if (_LastUnstableDuration > UNSTABLE_FPS_NONFATAL_THRESHOLD) {
            // Thrown and caught on the spot because LogException is handed an exception pointer,
            // which current_exception supplies only while an exception is being handled.
            try {
                UnstableFPS(_LastUnstableAverageFPS, _LastUnstableDuration);
            } catch (const UnstableFPSException&) {
                Analytics::LogException(std::current_exception());
            }
        }
        Log::Info(Tag::LIFECYCLE, "FPS instability recovered, spike count: " + std::to_string(spikes) +
                                      ", unstable duration: " + ToString(seconds));
        return true;
    }
    // The count empties the stored queue, so the message returns only after another 201 stored
    // periods; the state stays unstable.
    if (_StoredFPSQueue.Count() > PersistenceLimit) {
        const auto [spikes, seconds] = EvaluateDrops();
        Log::Info(Tag::LIFECYCLE, "FPS instability persists for too long, spike count: " + std::to_string(spikes) +
                                      ", unstable duration: " + ToString(seconds));
    }
    return false;
}

std::pair<int, double> FPSTracker::EvaluateDrops() {
    // The totals are cumulative, so what one count added is the difference across the call.
    const int spikes = _SpikeCount;
    const double seconds = _TotalUnstableDuration;
    CalculateUnstableRecords();
    return {_SpikeCount - spikes, _TotalUnstableDuration - seconds};
}

// With a stable rate of 60 and stored periods 60, 45, 50, 55 (mean 52.5), the reference is 60: 45
// is below 48 and opens a drop, 50 is below 54 and continues it, 55 ends it. That adds one spike
// and about 0.2 s. The average takes in the continuing periods, here 50, and stays 0 when there
// are none.
void FPSTracker::CalculateUnstableRecords() {
    // Nothing is stored when recovery comes before the window has overflowed; the recorded periods
    // are then copied, not moved, as the window is still in use.
    if (_StoredFPSQueue.IsEmpty())
        for (std::size_t i = 0; i < _RecordedFPSQueue.Count(); ++i) _StoredFPSQueue.Enqueue(_RecordedFPSQueue[i]);
    double storedAverage = 0;
    StandardDeviation(_StoredFPSQueue, storedAverage);
    const double reference = std::max(_StableFPS, storedAverage);
    _LastUnstableAverageFPS = 0;
    bool inDrop = false;
    int dropPeriods = 0;
    for (std::size_t i = 0; i < _StoredFPSQueue.Count(); ++i) {
        const double value = _StoredFPSQueue[i];
        if (inDrop) {
            inDrop = false;
            if (value <= DropThreshold * reference) {
                _TotalUnstableDuration += Period;
                _LastUnstableAverageFPS += value;
                ++dropPeriods;
                inDrop = true;
            }
        } else if (value <= SpikeThreshold * reference) {
            ++_SpikeCount;
            _TotalUnstableDuration += Period;
            inDrop = true;
        }
    }
    if (dropPeriods >= 1) _LastUnstableAverageFPS /= dropPeriods;
    _StoredFPSQueue.Clear();
}

double FPSTracker::StandardDeviation(const ValueQueue& values, double& average) {
    const std::size_t count = values.Count();
    const ShiftedSums sums = SumsOf(values);
    const double n = static_cast<double>(count);
    average = count == 0 ? 0 : sums.shift + sums.sum / n;
    if (count < 2) return -1;
    // Rounding can push the difference just below zero for near-equal values, and its root would
    // be NaN. With sum 0 and squares 8 over three values the result is sqrt(8 / 2) = 2.
    const double spread = std::max(0.0, sums.squares - sums.sum * sums.sum / n);
    return std::sqrt(spread / (n - 1));
}

void FPSTracker::UnstableFPS(double averageFPS, double duration) {
    throw UnstableFPSException("FPS: " + ToString(averageFPS) + ", duration: " + ToString(duration));
}

void FPSTracker::OnPauseStateChanged(bool paused) {
    if (paused)
        SaveData();
    else
        ResetDropTracking();
}

void FPSTracker::OnNewSession() {
    ResetData();
    ResetDropTracking();
    _SpikeCount = 0;
    _TotalUnstableDuration = 0;
    _AverageFPS = 0;
    _StableFPS = 0;
}

void FPSTracker::SaveData() {
    PlayerPrefs::SetFloat(AVERAGE_FPS_KEY, static_cast<float>(_AverageFPS));
    PlayerPrefs::SetInt(SPIKE_COUNT_KEY, _SpikeCount);
    PlayerPrefs::SetFloat(TOTAL_UNSTABLE_DURATION_KEY, static_cast<float>(_TotalUnstableDuration));
}

void FPSTracker::LoadData() {
    _AverageFPS = PlayerPrefs::GetFloat(AVERAGE_FPS_KEY, 0);
    _SpikeCount = PlayerPrefs::GetInt(SPIKE_COUNT_KEY, 0);
    _TotalUnstableDuration = PlayerPrefs::GetFloat(TOTAL_UNSTABLE_DURATION_KEY, 0);
}

// Only the stored copies go; the totals in memory are left to the caller, as OnNewSession shows.
void FPSTracker::ResetData() {
    PlayerPrefs::DeleteKey(AVERAGE_FPS_KEY);
    PlayerPrefs::DeleteKey(SPIKE_COUNT_KEY);
    PlayerPrefs::DeleteKey(TOTAL_UNSTABLE_DURATION_KEY);
}

// The counters belong together: a _NextPeriodTime kept from before would hold back every period
// until the restarted time caught up with it. Listeners are not called for the return to stable.
void FPSTracker::ResetDropTracking() {
    _RecordedFPSQueue.Clear();
    _StoredFPSQueue.Clear();
    _LastPeriod = 0;
    _FrameCount = 0;
    _TimePassed = 0;
    _NextPeriodTime = 0;
    _IsStable = true;
}

std::string FPSTracker::GetServiceLog() {
    return "average fps: " + ToString(_AverageFPS) + "\nstable fps: " + ToString(_StableFPS) +
           "\nspike count: " + std::to_string(_SpikeCount) +
           "\ntotal unstable period: " + ToString(_TotalUnstableDuration) +
           "\nis stable: " + (_IsStable ? "True" : "False") + "\nrecorded fps queue" +
           Tools::OstrelJson::Serialize(_RecordedFPSQueue.ToVector(), Tools::OstrelJson::BINDING_FLAGS, true) +
           "\ntime passed: " + ToString(_TimePassed);
}

void FPSTracker::ResetForTests() {
    _OnStabilityChanged.Clear();
    ResetDropTracking();
    _SpikeCount = 0;
    _AverageFPS = 0;
    _StableFPS = 0;
    _TotalUnstableDuration = 0;
    _LastUnstableAverageFPS = 0;
    _LastUnstableDuration = 0;
    _LastSpikeStartTime = 0;
}

}  // namespace Velmo::Ostrel::GameData
