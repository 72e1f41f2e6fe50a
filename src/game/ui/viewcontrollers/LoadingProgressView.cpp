#include "game/ui/viewcontrollers/LoadingProgressView.h"

#include <algorithm>
#include <string>

#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace ZuvodoRazidav::UI::ViewControllers {

namespace {
Platform::RectTransform* RectOf(Platform::GameObject& object) {
    return static_cast<Platform::RectTransform*>(object.GetTransform());
}

Platform::GameObject* Bar(Platform::Transform* parent, const char* name, Platform::Color color) {
    Platform::GameObject* bar = Platform::GameObject::CreateUI(name);
    bar->GetTransform()->SetParent(parent, false);
    bar->AddComponent<Platform::UI::Image>()->SetColor(color);
    return bar;
}
}  // namespace

void LoadingProgressView::RegisterTemplate() {
    Platform::PrefabLibrary::Register(
        std::string(TemplateName),
        [](Platform::GameObject& root) {
            auto* canvas = root.AddComponent<Platform::UI::Canvas>();
            // Shown over the splash overlay, which covers every screen.
            canvas->SetSortingOrder(Kivo::Systems::UISystem::LoadingTemplates::SortingOrder + 1);
            // The root canvas spans the screen; the bar sits in a child near its bottom.
            Platform::GameObject* bar = Platform::GameObject::CreateUI("Bar");
            bar->GetTransform()->SetParent(root.GetTransform(), false);
            Platform::RectTransform* rect = RectOf(*bar);
            rect->SetAnchorMin({0.1f, 0.08f});
            rect->SetAnchorMax({0.9f, 0.08f});
            rect->SetSizeDelta({0, 36});
            Platform::GameObject* track = Bar(bar->GetTransform(), "Track", Platform::Color{0.15f, 0.15f, 0.2f, 0.8f});
            RectOf(*track)->SetAnchorMin({0, 0});
            RectOf(*track)->SetAnchorMax({1, 1});
            RectOf(*track)->SetSizeDelta({0, 0});
            Platform::GameObject* fill = Bar(bar->GetTransform(), "Fill", Platform::Color{0.98f, 0.84f, 0.35f, 1});
            RectOf(*fill)->SetPivot({0, 0.5f});
            RectOf(*fill)->SetSizeDelta({0, 0});
            auto* view = root.AddComponent<LoadingProgressView>();
            view->SetFill(RectOf(*fill));
            view->ApplyFill();
        },
        Platform::Prefab::Root::UI);
}

void LoadingProgressView::SetProgress(float progress, bool isAnimated) {
    _target = std::clamp(progress, 0.0f, 1.0f);
    if (!isAnimated) _shown = _target;
    ApplyFill();
}

void LoadingProgressView::DestroyView() { Platform::Destroy(GetGameObject()); }

void LoadingProgressView::Update() {
    if (_shown == _target) return;
    const float step = FillSpeed * static_cast<float>(Platform::Time::UnscaledDeltaTime());
    _shown = _shown < _target ? std::min(_shown + step, _target) : std::max(_shown - step, _target);
    ApplyFill();
}

void LoadingProgressView::ApplyFill() {
    if (!_fill) return;
    _fill->SetAnchorMin({0, 0});
    _fill->SetAnchorMax({_shown, 1});
}

}  // namespace ZuvodoRazidav::UI::ViewControllers
