// The developer panel's log viewer: one drag step over a 100 000-line log (the 40 shown entries
// formatted again, the header and the scroll indicator redrawn) beside joining the same 40 raw
// lines into one text. Goal: a step well under 1 ms.
// The developer windows' immediate-mode drawing: the passes of a frame (layout and repaint) of a
// themed window of 20 rows, each a label and a button, set against the same passes of a behaviour
// that draws nothing. After the first frame, which makes the theme and grows the buffers, neither
// may allocate (the counting operator new shows it).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"
#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/devpanel/DevPanelLogViewer.h"
#include "kivo/core/devpanel/DevPanelMembers.h"
#include "kivo/core/devpanel/DevPanelTemplates.h"
#include "kivo/core/devpanel/DevPanelView.h"
#include "kivo/core/devpanel/imgui/DevImguiDrawers.h"
#include "kivo/core/devpanel/imgui/DevImguiWindow.h"
#include "kivo/core/logging/LogFileHandler.h"
#include "platform/imgui/GuiBehaviour.h"
#include "platform/imgui/GuiLayout.h"
#include "platform/imgui/GuiSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"

namespace {

// One engine for both halves.
BenchEngine& Engine() {
    static BenchEngine engine("dev-panel-bench");
    return engine;
}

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
    Engine();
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


using Platform::Imgui::GuiLayout;

constexpr int Rows = 20;

class RowsWindow : public Kivo::Core::DevPanel::Imgui::DevImguiWindow {
public:
    std::vector<std::string> labels;
    int clicks = 0;
    int page = 0;

protected:
    void DrawContent() override {
        Kivo::Core::DevPanel::Imgui::DevImguiDrawers::DrawHeader("Rows", *Theme());
        for (const std::string& label : labels) {
            GuiLayout::BeginHorizontal();
            GuiLayout::Label(label, Theme()->Label());
            GuiLayout::FlexibleSpace();
            if (GuiLayout::Button("Run", Theme()->SmallButton(), GuiLayout::Width(200))) ++clicks;
            GuiLayout::EndHorizontal();
        }
        Kivo::Core::DevPanel::Imgui::DevImguiDrawers::DrawPageControls(page, 3, *Theme());
    }
};

class EmptyGui : public Platform::Imgui::GuiBehaviour {
public:
    void OnGUI() override {}
};

struct Scene {
    RowsWindow* window = nullptr;
    EmptyGui* empty = nullptr;
};

Scene& TheScene() {
    Engine();
    static Scene scene = [] {
        Scene made;
        made.window = Kivo::Core::DevPanel::Imgui::DevImguiWindow::Create<RowsWindow>("Rows");
        for (int i = 0; i < Rows; ++i) made.window->labels.push_back("Row number " + std::to_string(i + 1));
        made.empty = Platform::GameObject::Create("Empty")->AddComponent<EmptyGui>();
        return made;
    }();
    return scene;
}

// Only the one behaviour takes part in the passes.
void Show(Platform::Component* shown, Platform::Component* hidden) {
    hidden->GetGameObject()->SetActive(false);
    shown->GetGameObject()->SetActive(true);
}

void BM_ThemedWindowPasses(benchmark::State& state) {
    Scene& scene = TheScene();
    Show(scene.window, scene.empty);
    Platform::Imgui::GuiSystem& gui = Platform::Imgui::GuiSystem::Current();
    MeasureWithAllocations(state, [&] { gui.RunFrame(); });
    if (gui.Commands().Commands().size() < 2 * Rows) state.SkipWithError("the window drew too little");
}

void BM_EmptyPasses(benchmark::State& state) {
    Scene& scene = TheScene();
    Show(scene.empty, scene.window);
    Platform::Imgui::GuiSystem& gui = Platform::Imgui::GuiSystem::Current();
    MeasureWithAllocations(state, [&] { gui.RunFrame(); });
}

}  // namespace

BENCHMARK(BM_ThemedWindowPasses);
BENCHMARK(BM_EmptyPasses);

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_LogViewerDragStep", "BM_JoinRawLines40"}, {"BM_ThemedWindowPasses", "BM_EmptyPasses"}});
}
