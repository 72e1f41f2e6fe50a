// The developer panel's log viewer: one drag step over a 100 000-line log (the 40 shown entries
// formatted again, the header and the scroll indicator redrawn) beside joining the same 40 raw
// lines into one text. Goal: a step well under 1 ms.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/devpanel/DevPanelLogViewer.h"
#include "kivo/core/devpanel/DevPanelMembers.h"
#include "kivo/core/devpanel/DevPanelTemplates.h"
#include "kivo/core/devpanel/DevPanelView.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "platform/scene/PrefabLibrary.h"

namespace {

using Kivo::Core::DevPanel::DevPanelAdmin;
using Kivo::Core::DevPanel::DevPanelLogViewer;

constexpr int LogLines = 100000;
constexpr int ShownLines = 40;

// Lines as the log file handler writes them, a stack-trace line now and then.
void WriteLog(const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < LogLines; ++i) {
        if (i % 50 == 49)
            out << "  at ZuvodoRazidav.InGame.Session.GameSession.Collect()\n";
        else
            out << "2024-05-01 12:34:56.789Z\t[Log] [Kivo] [GameSession] Item collected: " << i % 97 << "\n";
    }
}

// The panel shown with its log viewer open at the first line.
DevPanelLogViewer& Viewer() {
    static BenchEngine engine("dev-panel-bench");
    static DevPanelLogViewer* viewer = [] {
        Kivo::Core::DevPanel::DevPanelTemplates::Register();
        Kivo::Core::DevPanel::DevPanelMembers::DeclareModule(
            std::string(Kivo::Core::DevPanel::DevPanelMembers::MainModuleName));
        auto config = std::make_shared<Kivo::Core::DevPanel::DevPanelConfig>();
        config->ViewTemplate_ = Platform::PrefabLibrary::Find(Kivo::Core::DevPanel::DevPanelTemplates::ViewName);
        config->DevPanelTriggerButtonTemplate_ =
            Platform::PrefabLibrary::Find(Kivo::Core::DevPanel::DevPanelTemplates::TriggerButtonName);
        DevPanelAdmin::Initialize(config, 1080, 1920, nullptr);
        DevPanelAdmin::Enable();
        DevPanelAdmin::Show();
        DevPanelLogViewer* log = &*DevPanelAdmin::View()->LogViewer_;
        log->GetGameObject()->SetActive(true);
        WriteLog(Kivo::Core::Logging::LogFileHandler::LogPath());
        log->SetVisibleLineCount(ShownLines);
        log->RefreshContent();
        log->ScrollToTop();
        return log;
    }();
    return *viewer;
}

// The drag distance of one line: the content's height over the line count, at least 0.5.
float OneLine(const DevPanelLogViewer& viewer) {
    const float height = viewer.ContentArea_->GetRect().height;
    return std::max(0.5f, height / static_cast<float>(LogLines)) + 1e-4f;
}

void BM_LogViewerDragStep(benchmark::State& state) {
    DevPanelLogViewer& viewer = Viewer();
    const float step = OneLine(viewer);
    ScopedAllocationCounter allocations(state);
    for (auto _ : state) {
        viewer.DragBy(step);
        if (viewer.ViewStartLine() >= LogLines - ShownLines) {
            state.PauseTiming();
            viewer.ScrollToTop();
            state.ResumeTiming();
        }
    }
    if (viewer.Reader() == nullptr) state.SkipWithError("the log did not load");
}
BENCHMARK(BM_LogViewerDragStep)->Unit(benchmark::kMicrosecond);

void BM_JoinRawLines40(benchmark::State& state) {
    DevPanelLogViewer& viewer = Viewer();
    const auto* reader = viewer.Reader();
    if (reader == nullptr) {
        state.SkipWithError("the log did not load");
        return;
    }
    int start = 0;
    ScopedAllocationCounter allocations(state);
    for (auto _ : state) {
        std::string joined;
        for (int i = start; i < start + ShownLines; ++i) {
            const std::span<const char> line = reader->GetLineSpan(i);
            joined.append(line.data(), line.size());
            joined += '\n';
        }
        benchmark::DoNotOptimize(joined.data());
        start = (start + 1) % (LogLines - ShownLines);
    }
}
BENCHMARK(BM_JoinRawLines40)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv, {{"BM_LogViewerDragStep", "BM_JoinRawLines40"}});
}
