// The monitoring tools' hot paths beside the plain way of doing the same work:
// - an engine frame with the monitoring overlay visible and a recording running (the frame
//   timings captured, an immediate snapshot fed to the recorder, the record label counted down
//   and the lines rendered when the shared telemetry has a new version), beside an empty engine
//   frame. allocs_per_iter shows the steady state allocates nothing but the recording's growing
//   frame-time list; label_writes_per_s counts the labels whose text changed per game second,
//   writes_between_refreshes those changed in frames without a new telemetry version (the record
//   label's countdown once a second, nothing else); the overlay visible without a recording too;
// - the store screenshot's opaque-alpha pass and PNG encoding of a 1080 x 1920 capture, beside the
//   platform's PNG encoder alone. The goal: within 1.1 times.

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "platform/app/Debug.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "sdk/admin/DevelopmentMonitoringPanel.h"
#include "sdk/admin/DevelopmentMonitoringTelemetryCoordinator.h"
#include "sdk/admin/ScreenShotCapturer.h"
#include "sdk/core/internal/SdkTemplates.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"

namespace {

using Velmo::Ostrel::Admin::DevelopmentMonitoringPanel;
using Velmo::Ostrel::Admin::DevelopmentMonitoringTelemetryCoordinator;
using Velmo::Ostrel::Admin::ScreenShotCapturer;

BenchEngine* bench = nullptr;
constexpr double FrameSeconds = 1.0 / 60.0;

// The pinned overlay's template on a canvas of its own, hidden until its benchmark.
DevelopmentMonitoringPanel& Overlay() {
    static DevelopmentMonitoringPanel* panel = [] {
        Velmo::Ostrel::Core::Internal::SdkTemplates::RegisterMissing();
        Platform::GameObject* canvas = Platform::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        const auto pinned = Platform::PrefabLibrary::Find(DevelopmentMonitoringPanel::PINNED_TEMPLATE_PATH);
        Platform::GameObject* made = Platform::Instantiate(pinned.get(), canvas->GetTransform(), false);
        made->SetActive(false);
        return made->GetComponent<DevelopmentMonitoringPanel>();
    }();
    return *panel;
}

void BM_EngineFrame(benchmark::State& state) {
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(FrameSeconds); });
}
BENCHMARK(BM_EngineFrame);

// The nine lines and the record label, to count which changed.
std::array<const Platform::UI::Text*, 10> Labels(const DevelopmentMonitoringPanel& panel) {
    return {panel._platformText.GetOrNull(), panel._cpuText.GetOrNull(),     panel._gpuText.GetOrNull(),
            panel._powerText.GetOrNull(),    panel._batteryText.GetOrNull(), panel._thermalText.GetOrNull(),
            panel._drawCallsText.GetOrNull(), panel._frameText.GetOrNull(),  panel._noteText.GetOrNull(),
            panel._recordButtonLabel.GetOrNull()};
}

void CountLabelWrites(benchmark::State& state, const DevelopmentMonitoringPanel& panel) {
    const auto labels = Labels(panel);
    std::array<std::string, 10> before;
    constexpr int Frames = 600;
    int writes = 0, between = 0, version = 0;
    DevelopmentMonitoringTelemetryCoordinator::GetLatestSnapshot(version);
    for (int frame = 0; frame < Frames; ++frame) {
        for (std::size_t i = 0; i < labels.size(); ++i) before[i] = labels[i] ? labels[i]->GetText() : std::string();
        const int versionBefore = version;
        bench->Engine().RunFrame(FrameSeconds);
        DevelopmentMonitoringTelemetryCoordinator::GetLatestSnapshot(version);
        int changed = 0;
        for (std::size_t i = 0; i < labels.size(); ++i) changed += labels[i] && labels[i]->GetText() != before[i] ? 1 : 0;
        writes += changed;
        if (version == versionBefore) between += changed;
    }
    const double seconds = Frames * FrameSeconds;
    state.counters["label_writes_per_s"] = writes / seconds;
    state.counters["writes_between_refreshes_per_s"] = between / seconds;
}

void BM_EngineFrameWithOverlay(benchmark::State& state) {
    DevelopmentMonitoringPanel& panel = Overlay();
    panel.GetGameObject()->SetActive(true);
    for (int i = 0; i < 120; ++i) bench->Engine().RunFrame(FrameSeconds);
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(FrameSeconds); });
}
BENCHMARK(BM_EngineFrameWithOverlay);

void BM_EngineFrameWithOverlayRecording(benchmark::State& state) {
    DevelopmentMonitoringPanel& panel = Overlay();
    panel.GetGameObject()->SetActive(true);
    panel._durationInput.GetOrNull()->SetTextWithoutNotify("1000000");
    if (!panel.Recorder().IsRecording()) panel.OnRecordButtonClick();
    for (int i = 0; i < 120; ++i) bench->Engine().RunFrame(FrameSeconds);
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(FrameSeconds); });
    CountLabelWrites(state, panel);
}
BENCHMARK(BM_EngineFrameWithOverlayRecording);

// A 1080 x 1920 capture: a busy picture, half of it translucent.
Platform::Texture2D& Capture() {
    static Platform::Texture2D* texture = [] {
        auto* made = new Platform::Texture2D(1080, 1920);
        std::span<Platform::Color32> pixels = made->PixelData();
        for (int y = 0; y < 1920; ++y)
            for (int x = 0; x < 1080; ++x)
                pixels[static_cast<std::size_t>(y) * 1080 + static_cast<std::size_t>(x)] = {
                    static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 3), static_cast<std::uint8_t>((x ^ y) & 0xff),
                    static_cast<std::uint8_t>(y < 960 ? 255 : 128)};
        made->Apply();
        return made;
    }();
    return *texture;
}

void BM_OpaqueAndEncode(benchmark::State& state) {
    Platform::Texture2D& texture = Capture();
    for (auto _ : state) {
        ScreenShotCapturer::MakeOpaque(texture.PixelData());
        benchmark::DoNotOptimize(Platform::ImageConversion::EncodeToPNG(texture));
    }
}
BENCHMARK(BM_OpaqueAndEncode)->Unit(benchmark::kMillisecond);

void BM_EncodeOnly(benchmark::State& state) {
    const Platform::Texture2D& texture = Capture();
    for (auto _ : state) benchmark::DoNotOptimize(Platform::ImageConversion::EncodeToPNG(texture));
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine engine("monitoring-bench");
    bench = &engine;
    return RatioReporter::Main(argc, argv,
                               {{"BM_EngineFrameWithOverlayRecording", "BM_EngineFrame"},
                                {"BM_EngineFrameWithOverlay", "BM_EngineFrame"},
                                {"BM_OpaqueAndEncode", "BM_EncodeOnly"}});
}
