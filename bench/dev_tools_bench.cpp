// The developer tools on the started game.
// - One frame's immediate-mode passes of the bundle tester with 12 bundle folders and a manifest of
//   40 entries, beside the passes of a behaviour drawing as many plain labels as the tester draws
//   elements. After the first frame neither may allocate.
// - The floating level list built (and destroyed) for 200 levels, beside 201 bare rows of a
//   coloured image each. Goal: the list under 20 ms headless.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "AllocationCount.h"
#include "GameBenchSupport.h"
#include "RatioReporter.h"
#include "game/assetbundles/BundlePaths.h"
#include "game/assetbundles/manifest/BundleManifest.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "game/config/GameConfig.h"
#include "game/config/LevelConfig.h"
#include "game/development/devpanel/FloatingLevelDropdown.h"
#include "game/development/devpanel/LevelBundleTestWindow.h"
#include "platform/imgui/Gui.h"
#include "platform/imgui/GuiBehaviour.h"
#include "platform/imgui/GuiSkin.h"
#include "platform/imgui/GuiLayout.h"
#include "platform/imgui/GuiSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"

namespace {

namespace fs = std::filesystem;
using ZuvodoRazidav::Development::DevPanel::FloatingLevelDropdown;
using ZuvodoRazidav::Development::DevPanel::LevelBundleTestWindow;

constexpr int Folders = 12;
constexpr int ManifestEntries = 40;
constexpr int Levels = 200;

// One started game serves all the benchmarks here; it is built on the first call, ahead of the
// measured loops.
GameBench& Bench() {
    static GameBench bench("dev-tools-bench");
    return bench;
}

class PlainLabels : public Platform::Imgui::GuiBehaviour {
public:
    // Zero until Scene() sets it to the tester's element count, so the labels draw nothing before
    // that.
    int count = 0;
    void OnGUI() override {
        const Platform::Imgui::GuiStyle& style = Platform::Imgui::Gui::Skin().label;
        for (int i = 0; i < count; ++i) Platform::Imgui::GuiLayout::Label("level05_v2", style);
    }
};

struct GuiScene {
    LevelBundleTestWindow* tester = nullptr;
    PlainLabels* labels = nullptr;
};

std::string Manifest() {
    std::string bundles;
    // Versions cycle through 1, 2 and 3, and a comma goes ahead of each entry but the first. For i
    // = 4 this adds level05 with version 2, as 1 + 4 % 3 is 2.
    for (int i = 0; i < ManifestEntries; ++i)
        bundles += fmt::format("{}{{\"name\": \"level{:02}\", \"version\": {}}}", i ? "," : "", i + 1, 1 + i % 3);
    return "{\"version\": \"1.0.0\", \"build_index\": 1, \"bundles\": [" + bundles + "]}";
}

// Shows one behaviour only; the other takes no part in the passes.
void ShowOnly(Platform::Component* shown, Platform::Component* hidden) {
    hidden->GetGameObject()->SetActive(false);
    shown->GetGameObject()->SetActive(true);
}

// The steps run once and in this order: the game starts, the test manifest is set, the bundle
// folders are written, and then the window is created and drawn, so its first frame here already
// has both in place.
GuiScene& Scene() {
    static GuiScene scene = [] {
        Bench();
        using ZuvodoRazidav::AssetBundles::Manifest::BundleManifest;
        ZuvodoRazidav::AssetBundles::Manifest::BundleManifestManager::SetManifestForTests(BundleManifest::FromJson(Manifest()));
        const fs::path root = ZuvodoRazidav::AssetBundles::BundlePaths::PersistentBundlesRoot();
        for (int i = 0; i < Folders; ++i) {
            // The folders are level01_v1 to level12_v1, all version 1, while the manifest's
            // versions cycle. So level01, level04, level07 and level10 agree with their entries
            // and the other eight differ.
            const fs::path folder = root / fmt::format("level{:02}_v1", i + 1);
            fs::create_directories(folder);
            std::ofstream(folder / "bundle") << "x";
        }
        GuiScene made;
        LevelBundleTestWindow::Create();
        made.tester = LevelBundleTestWindow::Instance();
        made.labels = Platform::GameObject::Create("PlainLabels")->AddComponent<PlainLabels>();
        // The same number of elements as the tester draws in a frame.
        ShowOnly(made.tester, made.labels);
        Platform::Imgui::GuiSystem& gui = Platform::Imgui::GuiSystem::Current();
        gui.RunFrame();
        // Counts the draw commands the tester's frame left behind, which is why the labels are
        // hidden and one frame is run first. A frame of 80 commands would make the baseline draw
        // 80 labels.
        made.labels->count = static_cast<int>(gui.Commands().Commands().size());
        return made;
    }();
    return scene;
}

void BM_BundleTesterPasses(benchmark::State& state) {
    GuiScene& scene = Scene();
    // Both benchmarks share one scene, so each selects its own behaviour and does not depend on
    // which ran before.
    ShowOnly(scene.tester, scene.labels);
    Platform::Imgui::GuiSystem& gui = Platform::Imgui::GuiSystem::Current();
    MeasureWithAllocations(state, [&] { gui.RunFrame(); });
    // Keeps a window with an incomplete list from passing as a result: the 12 folders written by
    // Scene() must be found, or the run is reported as failed.
    if (static_cast<int>(scene.tester->DownloadedBundles().size()) != Folders) state.SkipWithError("the folders are not listed");
    state.counters["elements"] = static_cast<double>(scene.labels->count);
}
BENCHMARK(BM_BundleTesterPasses);

void BM_PlainLabelPasses(benchmark::State& state) {
    GuiScene& scene = Scene();
    ShowOnly(scene.labels, scene.tester);
    Platform::Imgui::GuiSystem& gui = Platform::Imgui::GuiSystem::Current();
    MeasureWithAllocations(state, [&] { gui.RunFrame(); });
}
BENCHMARK(BM_PlainLabelPasses);

// The level list of 200 entries (one level repeated: building the rows is what counts).
void UseLevels() {
    // The static's initialiser makes the replacement once per process. The game's own config is
    // changed in place and stays so afterwards.
    static const bool once = [] {
        auto& config = *ZuvodoRazidav::Main::Game::Config()->LevelConfig();
        // This auto makes a copy, which is needed because assign replaces the element that front()
        // refers to. The list must already hold at least one level.
        auto first = config.Levels_.front();
        config.Levels_.assign(Levels, first);
        return true;
    }();
    (void)once;
}

void BM_FloatingDropdownBuild200(benchmark::State& state) {
    Bench();
    // Has to follow Bench(), since it edits the config of the started game.
    UseLevels();
    Platform::GameObject* parent = Platform::GameObject::CreateUI("Parent");
    for (auto _ : state) {
        Platform::GameObject* object = Platform::GameObject::CreateUI("FloatingLevelDropdown");
        object->GetTransform()->SetParent(parent->GetTransform(), false);
        object->AddComponent<FloatingLevelDropdown>()->Initialize([](int) {}, [] {}, 200, 600, nullptr);
        // The clock stops while the list is destroyed, so building it is what is timed. Destroying
        // it each time keeps earlier lists from piling up under parent.
        state.PauseTiming();
        Platform::DestroyImmediate(object);
        state.ResumeTiming();
    }
    Platform::DestroyImmediate(parent);
}
BENCHMARK(BM_FloatingDropdownBuild200)->Unit(benchmark::kMillisecond);

void BM_BareRows201(benchmark::State& state) {
    Bench();
    Platform::GameObject* parent = Platform::GameObject::CreateUI("Parent");
    for (auto _ : state) {
        Platform::GameObject* list = Platform::GameObject::CreateUI("List");
        list->GetTransform()->SetParent(parent->GetTransform(), false);
        // The bound is inclusive: i runs from 0 to 200, which gives 201 rows, one more than the
        // level entries.
        for (int i = 0; i <= Levels; ++i) {
            Platform::GameObject* row = Platform::GameObject::CreateUI(fmt::format("Item_{}", i));
            row->GetTransform()->SetParent(list->GetTransform(), false);
            row->AddComponent<Platform::UI::Image>()->SetColor({0.15f, 0.15f, 0.15f, 1});
        }
        // Paused at the same point as in the level list's benchmark, so both sides compare
        // construction alone.
        state.PauseTiming();
        Platform::DestroyImmediate(list);
        state.ResumeTiming();
    }
    Platform::DestroyImmediate(parent);
}
BENCHMARK(BM_BareRows201)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"BM_BundleTesterPasses", "BM_PlainLabelPasses"},
                                {"BM_FloatingDropdownBuild200", "BM_BareRows201"}});
}
