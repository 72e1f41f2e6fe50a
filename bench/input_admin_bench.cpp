// The input admin's per-frame step during a two-finger pinch (two touches read through the input
// layer, the pinch measured, the pointer moved to the pinch centre, the drag distance converted
// to centimetres and the record rewritten) beside the same arithmetic on two positions held in
// plain variables, so that what reading the touches and keeping the record cost reads as a
// ratio. allocs_per_iter comes from a counting global operator new and must stay 0.

#include <benchmark/benchmark.h>

#include <cmath>

#include "kivo/core/tools/PhysicalDistanceCalculator.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "platform/input/InputInjection.h"
#include "platform/math/Vector2.h"

#include "BenchEngine.h"
#include "AllocationCount.h"
#include "CountingNew.h"
#include "RatioReporter.h"

namespace {

using Kivo::Core::Tools::PhysicalDistanceCalculator;
using Kivo::Systems::InputSystem::InputAdmin;
using Platform::Vector2;

constexpr float DragThresholdCm = 1.0f;

// One engine for the program, with two fingers down and the press accepted, so that every later
// step continues the pinch. Made once: the initialisation's log line is written by a worker long
// before the measured runs.
struct PinchEngine {
    BenchEngine bench{"input-admin-bench"};
    PinchEngine() {
        InputAdmin::Initialize(DragThresholdCm);
        Platform::InputInjection::PressFinger(0, {400, 800});
        Platform::InputInjection::PressFinger(1, {700, 900});
        bench.Engine().RunFrames(1, 1.0 / 60.0);
        InputAdmin::PreLateUpdate();
    }
    static PinchEngine& Get() {
        static PinchEngine engine;
        return engine;
    }
};

void BM_InputAdmin_PinchStep(benchmark::State& state) {
    PinchEngine::Get();
    MeasureWithAllocations(state, [] {
        InputAdmin::PreLateUpdate();
        benchmark::DoNotOptimize(InputAdmin::FrameInput().PinchRatio());
    });
    if (!InputAdmin::FrameInput().IsPinching()) state.SkipWithError("the step did not see the pinch");
}

// The same values from the same two positions, without the engine or the record type.
struct PlainRecord {
    Vector2 position;
    Vector2 delta;
    Vector2 center;
    Vector2 start;
    float pinchDistance = 0;
    float ratio = 1;
    bool dragged = false;
};

float Length(Vector2 v) { return std::sqrt(v.SqrMagnitude()); }

void PlainPinchStep(const Vector2 (&touches)[2], float dpi, PlainRecord& record) {
    const float distance = Length(touches[0] - touches[1]);
    const float ratio = record.pinchDistance > 0 ? distance / record.pinchDistance : 1.0f;
    const Vector2 center = (touches[0] + touches[1]) * 0.5f;
    const float movedCm = Length(center - record.start) / dpi * 2.54f;
    record.delta = record.pinchDistance > 0 ? center - record.position : Vector2{};
    record.position = center;
    record.center = center;
    record.pinchDistance = distance;
    record.ratio = ratio;
    record.dragged = record.dragged || movedCm > DragThresholdCm;
}

void BM_Plain_PinchStep(benchmark::State& state) {
    PinchEngine::Get();
    Vector2 touches[2] = {{400, 800}, {700, 900}};
    const float dpi = PhysicalDistanceCalculator::GetReliableDPI();
    PlainRecord record;
    record.start = touches[0];
    MeasureWithAllocations(state, [&] {
        benchmark::DoNotOptimize(touches);
        PlainPinchStep(touches, dpi, record);
        benchmark::DoNotOptimize(record);
    });
}

BENCHMARK(BM_InputAdmin_PinchStep);
BENCHMARK(BM_Plain_PinchStep);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"BM_InputAdmin_PinchStep", "BM_Plain_PinchStep"}});
}
