// The developer windows' immediate-mode drawing: the passes of a frame (layout and repaint) of a
// themed window of 20 rows, each a label and a button, set against the same passes of a behaviour
// that draws nothing. After the first frame, which makes the theme and grows the buffers, neither
// may allocate (the counting operator new shows it).

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "kivo/core/devpanel/imgui/DevImguiDrawers.h"
#include "kivo/core/devpanel/imgui/DevImguiWindow.h"
#include "platform/imgui/GuiBehaviour.h"
#include "platform/imgui/GuiLayout.h"
#include "platform/imgui/GuiSystem.h"
#include "platform/scene/GameObject.h"
#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"

namespace {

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
    static BenchEngine engine{"dev-panel-bench"};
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
    return RatioReporter::Main(argc, argv, {{"BM_ThemedWindowPasses", "BM_EmptyPasses"}});
}
