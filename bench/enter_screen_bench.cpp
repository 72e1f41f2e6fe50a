// A screen's 24 edge elements entering as the home screen plays them at every show: each slides in
// from beyond its edge over 0.3 s, with the scheduler ticked through the slide; beside the same
// slides started as plain position tweens on the transforms. allocs_per_iter comes from a counting
// global operator new: a show in steady state allocates nothing.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/ui/common/EnterScreenViewControllerChild.h"
#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/LocalPositionTweenExtensions.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"

namespace {

using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::AxisMask;
using Kivo::Systems::TweenSystem::Tweens::LocalPositionTweenExtensions;
using ZuvodoRazidav::UI::Common::EnterScreenViewControllerChild;

constexpr int Elements = 24;
constexpr int TicksPerSlide = 20;  // 20 × 16 ms outlasts the 0.3 s slide
Platform::Engine* engine = nullptr;

void TickThroughSlide() {
    for (int tick = 0; tick < TicksPerSlide; ++tick) {
        engine->TimeData().time += 0.016;
        TweenAdmin::EarlyUpdate();
    }
}

// 24 boxes along the four edges of a 1080 × 1920 canvas, each with its slide prepared.
std::vector<EnterScreenViewControllerChild*> MakeScreen() {
    Platform::GameObject* canvas = Platform::GameObject::CreateUI("Canvas");
    canvas->AddComponent<Platform::UI::Canvas>();
    Platform::UI::Canvas::ForceUpdateCanvases();
    std::vector<EnterScreenViewControllerChild*> children;
    for (int i = 0; i < Elements; ++i) {
        Platform::GameObject* box = Platform::GameObject::CreateUI("Element");
        auto* rect = static_cast<Platform::RectTransform*>(box->GetTransform());
        rect->SetParent(canvas->GetTransform(), false);
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetPivot({0, 0});
        rect->SetAnchoredPosition({40.0f * static_cast<float>(i % 6), 300.0f * static_cast<float>(i / 6)});
        rect->SetSizeDelta({200, 120});
        auto* child = box->AddComponent<EnterScreenViewControllerChild>();
        child->SetRectTransform(rect);
        child->SetDirection(static_cast<EnterScreenViewControllerChild::Direction>(i % 4));
        child->InitializeStartPos();
        children.push_back(child);
    }
    return children;
}

void BM_EnterScreenChildren(benchmark::State& state) {
    TweenAdmin::ResetForTests();
    TweenAdmin::Initialize();
    std::vector<EnterScreenViewControllerChild*> children = MakeScreen();
    for (auto* child : children) child->AnimateIn(true, 0.0f);  // the pools take their room
    TickThroughSlide();
    {
        ScopedAllocationCounter counter(state);
        for (auto _ : state) {
            for (auto* child : children) child->AnimateIn(true, 0.0f);
            TickThroughSlide();
        }
    }
    state.counters["elements"] = Elements;
}
BENCHMARK(BM_EnterScreenChildren)->Unit(benchmark::kMicrosecond);

// The same slides by hand: the running one cancelled, the element put off screen and a position
// tween along the slide's axis started.
void BM_PlainPositionTweens(benchmark::State& state) {
    TweenAdmin::ResetForTests();
    TweenAdmin::Initialize();
    struct Slide {
        Platform::Transform* transform;
        Platform::Vector3 in, out;
        AxisMask axis;
        TweenHandle handle;
    };
    std::vector<Slide> slides;
    for (auto* child : MakeScreen()) {
        const bool horizontal = child->OutPosition().y == child->InPosition().y;
        slides.push_back({child->GetGameObject()->GetTransform(), child->InPosition(), child->OutPosition(),
                          horizontal ? AxisMask::X : AxisMask::Y, {}});
    }
    auto play = [&slides] {
        for (Slide& slide : slides) {
            slide.handle.Cancel();
            slide.transform->SetLocalPosition(slide.out);
            slide.handle = LocalPositionTweenExtensions::TweenPosition(slide.transform, slide.in, 0.3f,
                                                                       Kivo::Core::Vendor::Ease::Linear, 0.0f, slide.axis);
        }
    };
    play();
    TickThroughSlide();
    {
        ScopedAllocationCounter counter(state);
        for (auto _ : state) {
            play();
            TickThroughSlide();
        }
    }
    state.counters["elements"] = Elements;
}
BENCHMARK(BM_PlainPositionTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine bench("enter_screen_bench");
    engine = &bench.Engine();
    Platform::Screen::SetResolution(1080, 1920);
    const int status = RatioReporter::Main(argc, argv, {{"BM_EnterScreenChildren", "BM_PlainPositionTweens"}});
    TweenAdmin::ResetForTests();
    engine = nullptr;
    return status;
}
