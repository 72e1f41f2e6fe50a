/*
 * Assembles the start-up bar from plain UI objects and drives its fill. The template nests the
 * filler in a masked area beside the track, hands both the area and the filler to the progress
 * bar, then gives that bar to the view on the root. SetProgress and Start both go through
 * InitializedBar, so whichever comes first prepares the bar, exactly once. ShownProgress reads the
 * bar's current ratio, while the stored target is where the fill is heading.
 */
#include "game/ui/viewcontrollers/LoadingProgressView.h"

#include <algorithm>
#include <string>

#include "game/ui/common/TemplateParts.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"

namespace ZuvodoRazidav::UI::ViewControllers {

namespace {
Platform::RectTransform* RectOf(Platform::GameObject& object) {
    return static_cast<Platform::RectTransform*>(object.GetTransform());
}

Platform::GameObject* Child(Platform::Transform* parent, const char* name) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(name);
    child->GetTransform()->SetParent(parent, false);
    return child;
}

// With the anchors on the parent's opposite corners and no size difference, the rectangle takes
// the parent's size and follows its changes.
void Stretch(Platform::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
}
}  // namespace

void LoadingProgressView::RegisterTemplate() {
    Platform::PrefabLibrary::Register(
        std::string(TemplateName),
        [](Platform::GameObject& root) {
            auto* canvas = root.AddComponent<Platform::UI::Canvas>();
            // Shown over the splash overlay, which covers every screen.
            canvas->SetSortingOrder(Kivo::Systems::UISystem::LoadingTemplates::SortingOrder + 1);
            // The root canvas spans the screen: the game's name on the splash's picture, the bar
            // in a child near its bottom.
            Common::TemplateParts::GameTitle(root, {0.5f, 0.6f}, {1000, 240}, 170);
            Platform::GameObject* bar = Child(root.GetTransform(), "Bar");
            Platform::RectTransform* rect = RectOf(*bar);
            // The anchors differ in x only: the width is 80% of the parent's, such as 864 of 1080,
            // while the height comes from the size delta alone, 36.
            rect->SetAnchorMin({0.1f, 0.08f});
            rect->SetAnchorMax({0.9f, 0.08f});
            rect->SetSizeDelta({0, 36});
            Platform::GameObject* track = Child(bar->GetTransform(), "Track");
            track->AddComponent<Platform::UI::Image>()->SetColor({0.15f, 0.15f, 0.2f, 0.8f});
            Stretch(*RectOf(*track));
            Platform::GameObject* area = Child(bar->GetTransform(), "Area");
            area->AddComponent<Platform::UI::RectMask2D>();
            Stretch(*RectOf(*area));
            // Anchored at the area's left edge, as high as the area; the bar sets its x and width.
            Platform::GameObject* fill = Child(area->GetTransform(), "Fill");
            fill->AddComponent<Platform::UI::Image>()->SetColor({0.98f, 0.84f, 0.35f, 1});
            Platform::RectTransform* fillRect = RectOf(*fill);
            fillRect->SetAnchorMin({0, 0});
            fillRect->SetAnchorMax({0, 1});
            // With the pivot on the left edge, a wider fill grows to the right and its start stays
            // put.
            fillRect->SetPivot({0, 0.5f});
            fillRect->SetSizeDelta({0, 0});
            fill->SetActive(false);

            auto* progressBar = bar->AddComponent<Common::MaskedProgressBar>();
            // The bar needs its area, filler and timing before InitializedBar first calls
            // Initialize on it, so they are set while the template is built.
            progressBar->SetAreaRectTransform(RectOf(*area));
            progressBar->SetFiller(fillRect);
            progressBar->SetTweenSettings(Kivo::Systems::TweenSystem::TweenSettings::Linear(FillDuration));
            // The view sits on the root, which is why DestroyView removes the canvas, title and
            // bar together.
            root.AddComponent<LoadingProgressView>()->SetProgressBar(progressBar);
        },
        Platform::Prefab::Root::UI);
}

Common::MaskedProgressBar& LoadingProgressView::InitializedBar() {
    Common::MaskedProgressBar* bar = _ProgressBar.GetOrNull();
    if (!bar) throw Platform::NullReferenceException("LoadingProgressView has no progress bar.");
    // Without this flag, a Start that runs after an early SetProgress would initialize the bar a
    // second time.
    if (!_isInitialized) {
        bar->Initialize(0);
        _isInitialized = true;
    }
    return *bar;
}

void LoadingProgressView::SetProgress(float progress, bool isAnimated) {
    // A progress of 1.2 becomes 1. The target is stored before the bar is looked up, so
    // TargetProgress already reports it if that lookup throws.
    _target = std::clamp(progress, 0.0f, 1.0f);
    Common::MaskedProgressBar& bar = InitializedBar();
    // The current ratio is the starting point, so a call in mid-animation makes no jump: at 0.3 on
    // the way to 0.5, a new target of 0.8 runs from 0.3 to 0.8.
    bar.Set(_target, bar.Ratio(), isAnimated);
}

float LoadingProgressView::ShownProgress() const {
    const Common::MaskedProgressBar* bar = _ProgressBar.GetOrNull();
    // Unlike SetProgress, a missing bar reads as 0 here instead of throwing, and reading does not
    // initialize the bar.
    return bar ? bar->Ratio() : 0;
}

void LoadingProgressView::DestroyView() { Platform::Destroy(GetGameObject()); }

}  // namespace ZuvodoRazidav::UI::ViewControllers
