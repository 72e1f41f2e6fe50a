// Admin mode's hot paths beside the plain way of doing the same work:
// - an engine frame while the admin gesture's listener waits for a press (the routine of its
//   first step on the SDK's routine manager), beside the same empty engine frame; allocs_per_iter
//   shows that the waiting listener allocates nothing;
// - the remote-config tab's ApplySearchFilter after one keystroke ("s") over the 42 keys of the
//   key table with both sections shown (the dropdown's options replaced, the first key's value
//   looked up and prettified), beside filtering the same list by hand (each option lower-cased
//   and searched, the kept ones copied out). The goal: under 1 ms.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/app/Debug.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/scene/RectTransform.h"
#include "sdk/admin/AdminGesture.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "RatioReporter.h"

namespace {

using Velmo::Ostrel::Admin::AdminGesture;
using Velmo::Ostrel::Admin::RemoteConfigPanel;

BenchEngine* bench = nullptr;

void BM_EngineFrame(benchmark::State& state) {
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_EngineFrame);

void BM_EngineFrameWithGestureListener(benchmark::State& state) {
    static const bool listening = [] {
        Velmo::Ostrel::Core::RoutineManager::Invoke(AdminGesture::MouseDownPhase(0, AdminGesture::Build("159")));
        return true;
    }();
    benchmark::DoNotOptimize(listening);
    MeasureWithAllocations(state, [] { bench->Engine().RunFrame(1.0 / 60.0); });
}
BENCHMARK(BM_EngineFrameWithGestureListener);

// A remote-config tab of its own: a dropdown under a panel, which makes its search field.
RemoteConfigPanel& Panel() {
    static RemoteConfigPanel* panel = [] {
        Platform::GameObject* canvas = Platform::GameObject::CreateUI("Canvas");
        canvas->AddComponent<Platform::UI::Canvas>();
        Platform::GameObject* root = Platform::GameObject::CreateUI("RemoteConfigPanel");
        root->GetTransform()->SetParent(canvas->GetTransform(), false);
        root->SetActive(false);
        auto* made = root->AddComponent<RemoteConfigPanel>();
        Platform::GameObject* dropdownObject = Platform::GameObject::CreateUI("Dropdown");
        dropdownObject->GetTransform()->SetParent(root->GetTransform(), false);
        static_cast<Platform::RectTransform*>(dropdownObject->GetTransform())->SetSizeDelta({1000, 90});
        dropdownObject->AddComponent<Platform::UI::Image>();
        auto* dropdown = dropdownObject->AddComponent<Platform::UI::Dropdown>();
        Platform::GameObject* caption = Platform::GameObject::CreateUI("Caption");
        caption->GetTransform()->SetParent(dropdownObject->GetTransform(), false);
        dropdown->SetCaptionText(caption->AddComponent<Platform::UI::Text>());
        made->_parametersDropdown = dropdown;
        made->_showOstrelParams = true;
        made->_showUnusedParams = true;
        root->SetActive(true);
        made->SearchInputField()->SetTextWithoutNotify("s");
        return made;
    }();
    return *panel;
}

void BM_ApplySearchFilter(benchmark::State& state) {
    RemoteConfigPanel& panel = Panel();
    for (auto _ : state) panel.ApplySearchFilter();
    state.SetLabel(std::to_string(panel._parametersDropdown.GetOrNull()->Options().size()) + " options kept");
}
BENCHMARK(BM_ApplySearchFilter);

void BM_FilterByHand(benchmark::State& state) {
    std::vector<std::string> all;
    std::vector<int> titles;
    RemoteConfigPanel::BuildOptions(true, true, all, titles);
    const std::string search = "s";
    for (auto _ : state) {
        std::vector<std::string> kept;
        for (const std::string& option : all) {
            std::string lower = option;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            if (lower.find(search) != std::string::npos) kept.push_back(option);
        }
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(BM_FilterByHand);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine engine("admin-bench");
    bench = &engine;
    Velmo::Ostrel::Core::Log::Instance();
    return RatioReporter::Main(argc, argv,
                               {{"BM_EngineFrameWithGestureListener", "BM_EngineFrame"},
                                {"BM_ApplySearchFilter", "BM_FilterByHand"}});
}
