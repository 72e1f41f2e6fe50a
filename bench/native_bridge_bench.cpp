// The SDK's bridge to the Java side beside the engine's own answers:
// - Tools.NativeData.SafeArea on a device with a display cutout (API level 33: the version read,
//   the window, its decor view, the insets, the cutout and its four insets, each reference
//   released), beside Screen::SafeArea (the goal: a safe-area read under 20 us);
// - one CallStaticMethod<int> of "Settings$System.getInt" with the content resolver (the class
//   looked up by name, the arguments boxed, the answer unboxed), beside the C++ function behind it.
// live_refs_delta is the bridge's count of live Java references after 10,000 reads of each, less
// the count before them: 0 unless a read leaks a reference.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/android/AndroidJavaObject.h"
#include "platform/android/AndroidSettings.h"
#include "platform/android/JavaReference.h"
#include "platform/app/Debug.h"
#include "platform/render/Screen.h"
#include "sdk/android/NativeBridgeAndroid.h"
#include "sdk/core/tools/NativeData.h"

#include "BenchEngine.h"
#include "RatioReporter.h"

namespace {

using Platform::AndroidSettings;
using Velmo::Ostrel::Android::NativeBridgeAndroid;
using Velmo::Ostrel::Tools::NativeData;

constexpr int LeakCheckReads = 10000;

// Runs the read LeakCheckReads times and reports how many references it left behind.
template <typename Read>
void ReportLiveReferences(benchmark::State& state, Read read) {
    const int before = Platform::JavaReferenceCount::Live();
    for (int i = 0; i < LeakCheckReads; ++i) read();
    const int delta = Platform::JavaReferenceCount::Live() - before;
    state.counters["live_refs_delta"] = delta;
    if (delta != 0) state.SkipWithError("the reads left Java references behind");
}

void BM_NativeDataSafeArea(benchmark::State& state) {
    const Platform::Rect whole{0, 0, static_cast<float>(Platform::Screen::Width()),
                               static_cast<float>(Platform::Screen::Height())};
    if (NativeData::SafeArea() == whole) state.SkipWithError("the cutout path was not taken");
    for (auto _ : state) benchmark::DoNotOptimize(NativeData::SafeArea());
    ReportLiveReferences(state, [] { benchmark::DoNotOptimize(NativeData::SafeArea()); });
}
BENCHMARK(BM_NativeDataSafeArea);

void BM_ScreenSafeArea(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Platform::Screen::SafeArea());
}
BENCHMARK(BM_ScreenSafeArea);

std::int32_t ReadAutoRotation(const Platform::AndroidJavaObject& resolver) {
    return NativeBridgeAndroid::CallStaticMethod<std::int32_t>(AndroidSettings::SystemClassName, "getInt", resolver,
                                                               AndroidSettings::AccelerometerRotation, 0);
}

void BM_CallStaticMethodGetInt(benchmark::State& state) {
    const Platform::AndroidJavaObject resolver =
        NativeBridgeAndroid::Context().Call<Platform::AndroidJavaObject>("getContentResolver");
    if (ReadAutoRotation(resolver) != 1) state.SkipWithError("the auto-rotate switch does not read on");
    for (auto _ : state) benchmark::DoNotOptimize(ReadAutoRotation(resolver));
    ReportLiveReferences(state, [&] { benchmark::DoNotOptimize(ReadAutoRotation(resolver)); });
}
BENCHMARK(BM_CallStaticMethodGetInt);

void BM_SettingsGetIntDirect(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(AndroidSettings::GetInt(AndroidSettings::AccelerometerRotation, 0));
}
BENCHMARK(BM_SettingsGetIntDirect);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine engine("native-bridge-bench", [](Platform::EngineOptions& options, const auto&) {
        // A phone with a notch at the top and a gesture bar at the bottom.
        options.screen.safeArea = {0, 48, 1080, 1792};
    });
    engine.Engine().Start();
    return RatioReporter::Main(argc, argv,
                               {{"BM_NativeDataSafeArea", "BM_ScreenSafeArea"},
                                {"BM_CallStaticMethodGetInt", "BM_SettingsGetIntDirect"}});
}
