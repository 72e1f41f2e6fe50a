// A scroll value change of the vertical scroll frame over 500 items 120 high in a 1920-high
// window (most culled, the rest placed), beside a plain loop setting 500 anchored positions.
// Scrolling back and forth switches the culled items only when their state changes;
// allocs_per_iter comes from a counting global operator new: a scroll allocates nothing.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/ui/common/VerticalScrollFrame.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include "AllocationCount.h"
#include "BenchEngine.h"
#include "CountingNew.h"
#include "RatioReporter.h"

namespace {

using ZuvodoRazidav::UI::Common::VerticalScrollFrame;

constexpr int Items = 500;
constexpr float ItemHeight = 120;

Platform::RectTransform* Box(Platform::Transform* parent, float width, float height) {
    auto* rect = static_cast<Platform::RectTransform*>(Platform::GameObject::CreateUI("Box")->GetTransform());
    rect->SetParent(parent, false);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({width, height});
    return rect;
}

struct List {
    VerticalScrollFrame* frame = nullptr;
    std::vector<Platform::RectTransform*> rects;
};

List& TheList() {
    static List list = [] {
        List made;
        auto* root = static_cast<Platform::RectTransform*>(Platform::GameObject::CreateUI("Scroll")->GetTransform());
        root->SetSizeDelta({1080, 1920});
        auto* scroll = root->GetGameObject()->AddComponent<Platform::UI::ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        scroll->SetContent(Box(root, 1080, 0));
        Platform::RectTransform* container = Box(root, 1080, 1920);
        made.frame = root->GetGameObject()->AddComponent<VerticalScrollFrame>();
        made.frame->SetScrollRect(scroll);
        for (int i = 0; i < Items; ++i) {
            VerticalScrollFrame::FrameItem item;
            Platform::RectTransform* rect = Box(container, 1080, ItemHeight);
            item.RectTransform = rect;
            item.PosY = ItemHeight * static_cast<float>(i);
            made.frame->AddItem(item);
            made.rects.push_back(rect);
        }
        made.frame->ForceUpdate();
        return made;
    }();
    return list;
}

void BM_ScrollFrameValueChange(benchmark::State& state) {
    List& list = TheList();
    float position = 0;
    MeasureWithAllocations(state, [&] {
        // Steps of 37 units up and down over a stretch of the list.
        position = position > 20000 ? 0 : position + 37;
        list.frame->SetScroll(position);
    });
    state.counters["items"] = Items;
}
BENCHMARK(BM_ScrollFrameValueChange);

void BM_PlainAnchoredPositions(benchmark::State& state) {
    List& list = TheList();
    float position = 0;
    MeasureWithAllocations(state, [&] {
        position = position > 20000 ? 0 : position + 37;
        for (int i = 0; i < Items; ++i)
            list.rects[static_cast<std::size_t>(i)]->SetAnchoredPosition({0, ItemHeight * static_cast<float>(i) - position});
    });
    state.counters["items"] = Items;
}
BENCHMARK(BM_PlainAnchoredPositions);

}  // namespace

int main(int argc, char** argv) {
    Platform::Debug::SetEcho(false);
    BenchEngine bench("scroll_frame_bench");
    return RatioReporter::Main(argc, argv, {{"BM_ScrollFrameValueChange", "BM_PlainAnchoredPositions"}});
}
