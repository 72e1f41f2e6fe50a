// The SDK core's hot paths beside the plain way of doing the same work:
// - a Core::Log.Info call while the level suppresses it, beside an empty call that is not inlined
//   (the goal: at most 3 times its cost);
// - a written line (level test, "OSTREL/" + tag + ": " + text, the time line, the console), beside
//   Debug::Log of the same finished text;
// - the main-thread queue with 4 producer threads and one drain per simulated frame, beside a
//   std::mutex and std::deque<std::function> doing the same work;
// - an engine frame with the SDK's host, its empty queue and ten update listeners, beside the same
//   frame without the host; allocs_per_iter shows that the host's frame allocates nothing.

#include <benchmark/benchmark.h>

#include <atomic>
#include <barrier>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/Debug.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"

namespace {

using Velmo::Ostrel::Core::BaseHostManager;
using Velmo::Ostrel::Core::Log;
using Velmo::Ostrel::Core::LogLevel;
using Velmo::Ostrel::Core::Internal::Tag;
using Velmo::Ostrel::Tools::Internal::Action;
using Velmo::Ostrel::Tools::Misc::MainThreadDispatcher;

constexpr const char* Message = "Interstitial shown after level 12";
constexpr int Producers = 4;
constexpr int ActionsPerProducer = 64;

BenchEngine* bench = nullptr;

[[gnu::noinline]] void EmptyCall(const char* tag, const char* message) {
    benchmark::DoNotOptimize(tag);
    benchmark::DoNotOptimize(message);
}

void BM_EmptyCall(benchmark::State& state) {
    for (auto _ : state) EmptyCall(Tag::ADS, Message);
}
BENCHMARK(BM_EmptyCall);

void BM_SuppressedInfo(benchmark::State& state) {
    Log::SetLogRate(LogLevel::Suppress);
    for (auto _ : state) Log::Info(Tag::ADS, Message);
}
BENCHMARK(BM_SuppressedInfo);

void BM_WrittenLine(benchmark::State& state) {
    Log::SetLogRate(LogLevel::Info);
    for (auto _ : state) Log::Info(Tag::ADS, Message);
    Log::SetLogRate(LogLevel::Suppress);
}
BENCHMARK(BM_WrittenLine);

void BM_DebugLog(benchmark::State& state) {
    const std::string line = std::string("OSTREL/ADS: ") + Message + "\n12:00:00.000";
    for (auto _ : state) Platform::Debug::Log(line);
}
BENCHMARK(BM_DebugLog);

// Producer threads that fill a queue once per simulated frame while the main thread waits, then
// the main thread drains it; the same for both queues.
template <typename Enqueue, typename Drain>
void RunFrames(benchmark::State& state, Enqueue enqueue, Drain drain) {
    std::atomic<long> ran{0};
    std::atomic<bool> done{false};
    std::barrier frame(Producers + 1);
    std::vector<std::thread> producers;
    for (int p = 0; p < Producers; ++p)
        producers.emplace_back([&] {
            while (true) {
                frame.arrive_and_wait();  // the frame starts
                if (done.load()) return;
                for (int i = 0; i < ActionsPerProducer; ++i) enqueue(ran);
                frame.arrive_and_wait();  // the queue is full
            }
        });
    for (auto _ : state) {
        frame.arrive_and_wait();
        frame.arrive_and_wait();
        drain();
    }
    done = true;
    frame.arrive_and_wait();
    for (std::thread& producer : producers) producer.join();
    if (ran.load() != static_cast<long>(state.iterations()) * Producers * ActionsPerProducer)
        state.SkipWithError("actions were lost");
    state.SetItemsProcessed(state.iterations() * Producers * ActionsPerProducer);
}

void BM_Dispatcher(benchmark::State& state) {
    RunFrames(
        state,
        [](std::atomic<long>& ran) {
            MainThreadDispatcher::Enqueue(Action("Count", [&ran] { ran.fetch_add(1, std::memory_order_relaxed); }));
        },
        [] { MainThreadDispatcher::OnUpdate(); });
}
BENCHMARK(BM_Dispatcher)->UseRealTime();

std::mutex plainMutex;
std::deque<std::function<void()>> plainQueue;

void BM_MutexDeque(benchmark::State& state) {
    RunFrames(
        state,
        [](std::atomic<long>& ran) {
            std::lock_guard lock(plainMutex);
            plainQueue.push_back([&ran] { ran.fetch_add(1, std::memory_order_relaxed); });
        },
        [] {
            std::lock_guard lock(plainMutex);
            while (!plainQueue.empty()) {
                std::function<void()> action = std::move(plainQueue.front());
                plainQueue.pop_front();
                action();
            }
        });
}
BENCHMARK(BM_MutexDeque)->UseRealTime();

void BM_EngineFrame(benchmark::State& state) {
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_EngineFrame);

int listenerCalls = 0;

void BM_EngineFrameWithHost(benchmark::State& state) {
    static const bool hosted = [] {
        MainThreadDispatcher::Init();
        for (int i = 0; i < 10; ++i) BaseHostManager::AddUpdateListener(Action("Listener", [] { ++listenerCalls; }));
        return true;
    }();
    benchmark::DoNotOptimize(hosted);
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(1.0 / 60.0); });
    benchmark::DoNotOptimize(listenerCalls);
}
BENCHMARK(BM_EngineFrameWithHost);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);  // the console's lines, not the terminal, are measured
    BenchEngine engine("sdk-core-bench");
    bench = &engine;
    Log::Instance();
    return RatioReporter::Main(argc, argv,
                               {{"BM_SuppressedInfo", "BM_EmptyCall"},
                                {"BM_WrittenLine", "BM_DebugLog"},
                                {"BM_Dispatcher", "BM_MutexDeque"},
                                {"BM_EngineFrameWithHost", "BM_EngineFrame"}});
}
