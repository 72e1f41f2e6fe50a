// The profile's statistics and the settings popup's first show.
//
// Stats: the most levels finished on one local date over 10 000 completion stamps (a year and a
// half of play, some stamps 0), as the statistics popup reads them, beside a plain count per local
// date in a std::unordered_map keyed by the day. Goal: under 5 ms.
//
// SettingsShow: the settings popup's first show in the game started at its menu: its template
// instantiated under the main canvas, Initialize and OnShow, then destroyed at once; beside
// instantiating a plain template of as many objects (each a UI rectangle, nothing else). Goal:
// under 16 ms headless.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/ui/viewcontrollers/profile/ProfilePictures.h"
#include "game/ui/viewcontrollers/settings/SettingsViewController.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"

#include "GameBenchSupport.h"
#include "RatioReporter.h"

namespace {

using ZuvodoRazidav::UI::ViewControllers::Profile::ProfilePictures;
using ZuvodoRazidav::UI::ViewControllers::Settings::SettingsViewController;

constexpr int StampCount = 10'000;

const std::vector<std::int64_t>& Stamps() {
    static const std::vector<std::int64_t> stamps = [] {
        std::mt19937 random(7);
        std::uniform_int_distribution<std::int64_t> within(0, 540LL * 86'400);
        std::vector<std::int64_t> made;
        made.reserve(StampCount);
        for (int i = 0; i < StampCount; ++i) made.push_back(i % 97 == 0 ? 0 : 1'735'689'600 + within(random));
        return made;
    }();
    return stamps;
}

void Stats_MostLevelsInOneDay(benchmark::State& state) {
    const std::vector<std::int64_t>& stamps = Stamps();
    for (auto _ : state) benchmark::DoNotOptimize(ProfilePictures::MostLevelsInOneDay(stamps));
}
BENCHMARK(Stats_MostLevelsInOneDay)->Unit(benchmark::kMicrosecond);

void Stats_UnorderedMapPerDay(benchmark::State& state) {
    const std::vector<std::int64_t>& stamps = Stamps();
    for (auto _ : state) {
        std::unordered_map<std::int64_t, int> perDay;
        int most = 0;
        for (const std::int64_t stamp : stamps) {
            if (stamp == 0) continue;
            std::time_t seconds = static_cast<std::time_t>(stamp);
            std::tm local{};
            localtime_r(&seconds, &local);
            most = std::max(most, ++perDay[(stamp + local.tm_gmtoff) / 86'400]);
        }
        benchmark::DoNotOptimize(most);
    }
}
BENCHMARK(Stats_UnorderedMapPerDay)->Unit(benchmark::kMicrosecond);

GameBench* game = nullptr;

Platform::Transform* Canvas() { return Kivo::Systems::UISystem::UIAdmin::Canvas()->GetTransform(); }

int ObjectCount(Platform::GameObject* root) {
    int count = 1;
    for (Platform::Transform* child : root->GetTransform()->Children()) count += ObjectCount(child->GetGameObject());
    return count;
}

void SettingsShow_FirstShow(benchmark::State& state) {
    const auto settings = Kivo::Systems::UISystem::ViewControllerTemplate::Find(SettingsViewController::TemplateName);
    if (!settings) {
        state.SkipWithError("no settings template");
        return;
    }
    for (auto _ : state) {
        auto* popup = dynamic_cast<SettingsViewController*>(settings->Instantiate(Canvas()));
        popup->Initialize();
        popup->OnShow();
        Platform::DestroyImmediate(popup->GetGameObject());
    }
}
BENCHMARK(SettingsShow_FirstShow)->Unit(benchmark::kMillisecond);

void SettingsShow_PlainTemplate(benchmark::State& state) {
    const auto settings = Kivo::Systems::UISystem::ViewControllerTemplate::Find(SettingsViewController::TemplateName);
    Platform::GameObject* sample = settings->Instantiate(Canvas())->GetGameObject();
    const int objects = ObjectCount(sample);
    Platform::DestroyImmediate(sample);
    // A chain of children four deep at a time, as many objects as the popup's tree.
    const Platform::Prefab plain("Plain", [objects](Platform::GameObject& root) {
        Platform::GameObject* parent = &root;
        for (int i = 1; i < objects; ++i) {
            Platform::GameObject* child = Platform::GameObject::CreateUI("Object");
            child->GetTransform()->SetParent(parent->GetTransform(), false);
            parent = i % 4 == 0 ? &root : child;
        }
    }, Platform::Prefab::Root::UI);
    for (auto _ : state) {
        Platform::GameObject* made = Platform::Instantiate(&plain, Canvas());
        Platform::DestroyImmediate(made);
    }
    state.counters["objects"] = objects;
}
BENCHMARK(SettingsShow_PlainTemplate)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    GameBench bench("profile-stats-bench");
    game = &bench;
    bench.SettleStartUpDownloads();
    return RatioReporter::Main(argc, argv,
                               {{"Stats_MostLevelsInOneDay", "Stats_UnorderedMapPerDay"},
                                {"SettingsShow_FirstShow", "SettingsShow_PlainTemplate"}});
}
