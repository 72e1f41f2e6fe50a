/*
 * Registers a home screen and two popups, brings up the UI admin over them and plays them on a
 * timed coroutine. Start does the set-up in order: input, templates, settings, UIAdmin, then the
 * splash and Timeline, which both go on after it returns. Each template fills a screen's root
 * through ScreenRoot, Panel and Title. Popups can also close themselves on a tap, so Timeline
 * looks for them before hiding them.
 */
#include "UiDemo.h"

#include <memory>
#include <string>

#include "game/main/GameTemplates.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/inputsystem/InputAdmin.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenField.h"
#include "kivo/systems/uisystem/components/MarginScaleButton.h"
#include "kivo/systems/uisystem/components/RectRaycaster.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerContainer.h"
#include "platform/render/Font.h"
#include "platform/resources/SettingsAssets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/DelayAwaiter.h"
#include "platform/task/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Spyglade {
namespace {

using namespace Kivo::Systems::UISystem;
using Kivo::Core::Utilities::Engine::RectTransformUtilities;

constexpr float DragThresholdCm = 0.3f;

// Has no behaviour of its own: the type is what Register and Show name the screen by, and its
// template gives it its look.
class DemoHomeViewController : public ViewController<> {
public:
    void Initialize() override {}
};

// A popup that closes at the first tap while it is on top and no transition runs: pointer input
// refuses presses while a popup is up and tells of each one through AnyInteraction.
class DemoPopupViewController : public ViewController<> {
public:
    void Initialize() override {}
    Kivo::Core::Types::Optional::OptionalValue<float> PopupBackgroundAlpha() const override { return 0.6f; }
    void OnShow() override {
        _tapped = Kivo::Systems::InputSystem::InputAdmin::AnyInteraction.Add([this] {
            std::vector<ViewControllerBase*> stack = UIAdmin::ViewControllers();
            // With two popups up, both are subscribed and both handlers hear a tap; comparing the
            // stack's last entry with this picks out the top one. The empty test has to come
            // before back(), which is undefined on an empty vector.
            if (!UIAdmin::IsBusy() && !stack.empty() && stack.back() == this) HideSelf();
        });
    }
    // The handler captures this, so it must not stay subscribed once the popup is hidden. The
    // token from OnShow removes exactly that subscription, and showing the popup again adds a new
    // one.
    void OnHide() override { Kivo::Systems::InputSystem::InputAdmin::AnyInteraction.Remove(_tapped); }

private:
    Platform::SubscriptionToken _tapped;
};

// A type of its own, because Show and GetVisible choose a screen by type; the behaviour is the
// first popup's.
class DemoSecondPopupViewController : public DemoPopupViewController {};

// The cast is unchecked, so the object must have a RectTransform, as those made with CreateUI do
// here.
Platform::RectTransform* RectOf(Platform::GameObject& object) {
    return static_cast<Platform::RectTransform*>(object.GetTransform());
}

// A coloured panel under parent, centred at (x, y) of the parent's size with the given size; a
// zero size stretches it over the parent.
Platform::GameObject* Panel(Platform::GameObject& parent, const char* name, Platform::Color color, Platform::Vector2 anchor,
                            Platform::Vector2 size) {
    Platform::GameObject* panel = Platform::GameObject::CreateUI(name);
    panel->GetTransform()->SetParent(parent.GetTransform(), false);
    Platform::RectTransform* rect = RectOf(*panel);
    // Only the width decides: a size of {0, 240} would stretch too, and the anchor and height
    // would go unused.
    if (size.x == 0) {
        RectTransformUtilities::Stretch(*rect);
    } else {
        // Both anchors sit at the same point, so the size delta is the panel's whole size. The
        // first popup's {0.5, 0.6} and {760, 520} give a 760 by 520 panel placed halfway across
        // and 60% up.
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetSizeDelta(size);
    }
    panel->AddComponent<Platform::UI::Image>()->SetColor(color);
    return panel;
}

void Title(Platform::GameObject& parent, const std::string& text) {
    Platform::GameObject* label = Platform::GameObject::CreateUI("Title");
    label->GetTransform()->SetParent(parent.GetTransform(), false);
    // The label covers its parent, so the centred alignment below puts the text in the middle of
    // the parent.
    RectTransformUtilities::Stretch(*RectOf(*label));
    auto* title = label->AddComponent<Platform::UI::Text>();
    title->SetFont(&Platform::Font::Default());
    title->SetFontSize(72);
    title->SetAlignment(Platform::TextAnchor::MiddleCenter);
    title->SetColor(Platform::Color{0.1f, 0.1f, 0.15f, 1});
    title->SetText(text);
}

// The root every screen shares: stretched over the main canvas, with its canvas and group.
void ScreenRoot(Platform::GameObject& root) {
    RectTransformUtilities::Stretch(*RectOf(root));
    root.AddComponent<Platform::UI::Canvas>();
    root.AddComponent<Platform::UI::CanvasGroup>();
}

// Call after ScreenRoot, which adds the CanvasGroup looked up here. The group's alpha covers the
// whole screen, so the panel and its title fade together, over 0.3 s.
std::shared_ptr<Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenField> Fade(Platform::GameObject& root, float from,
                                                                                     float to) {
    auto fade = std::make_shared<Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenField>();
    fade->CanvasGroup_ = root.GetComponent<Platform::UI::CanvasGroup>();
    fade->StartAlpha_ = from;
    fade->EndAlpha_ = to;
    fade->Duration_ = 0.3f;
    return fade;
}

// The panel answers presses: a rect raycaster finds it and it shrinks while pressed.
template <typename VC>
void PopupTemplate(const char* name, const char* title, Platform::Color color, Platform::Vector2 anchor) {
    // Captured by value, since the registered function outlives this call. title is copied only as
    // a pointer, so it must point to lasting text, such as the literals passed below.
    ViewControllerTemplate::Register<VC>(name, [=](Platform::GameObject& root, VC& vc) {
        ScreenRoot(root);
        Platform::GameObject* panel = Panel(root, "Panel", color, anchor, {760, 520});
        panel->AddComponent<Kivo::Systems::UISystem::Components::RectRaycaster>();
        panel->AddComponent<Kivo::Systems::UISystem::Components::MarginScaleButton>()->SetMargin(40);
        Title(*panel, title);
        vc.SetShowTween(Fade(root, 0, 1));
        vc.SetHideTween(Fade(root, 1, 0));
    });
}

// The screens are registered by name; the container asset lists them.
void RegisterDemoScreens() {
    ViewControllerTemplate::Register<DemoHomeViewController>(
        "Demo/Home", [](Platform::GameObject& root, DemoHomeViewController& vc) {
            ScreenRoot(root);
            // The empty braces give a zero anchor and a zero size, so Panel stretches the
            // background over the root. It is added first, with the title and the bar after it.
            Panel(root, "Background", Platform::Color{0.55f, 0.78f, 0.74f, 1}, {}, {});
            Title(root, "Home");
            Platform::GameObject* bar = Panel(root, "BottomBar", Platform::Color{0.2f, 0.35f, 0.45f, 1}, {0.5f, 0.0f},
                                              {1080, 240});
            vc.SetInputBlockers({Platform::Ref<Platform::RectTransform>(RectOf(*bar))});
        });
    // The popups are anchored at 60% and 40% of the height, so the second does not hide the first
    // completely.
    PopupTemplate<DemoPopupViewController>("Demo/Popup", "Popup", Platform::Color{0.97f, 0.9f, 0.7f, 1}, {0.5f, 0.6f});
    PopupTemplate<DemoSecondPopupViewController>("Demo/SecondPopup", "Second popup",
                                                 Platform::Color{0.85f, 0.75f, 0.95f, 1}, {0.5f, 0.4f});
}

// Uses the game's own canvas builder, so the demo's screens sit on the same main canvas as the
// game's.
std::shared_ptr<const Platform::Prefab> MainCanvas() {
    return std::make_shared<const Platform::Prefab>(
        "MainCanvas",
        ZuvodoRazidav::Main::GameTemplates::BuildMainCanvas,
        Platform::Prefab::Root::UI);
}

Platform::Task<> Wait(double seconds) { co_await Platform::Delay(seconds); }

// The waits are relative and the calls between them are not awaited, so the times add up: 1, 1 + 2
// = 3, then 4, 5 and 6 seconds. Changing one wait shifts every later step.
Platform::Task<> Timeline() {
    co_await Wait(1.0);
    UIAdmin::Show<DemoHomeViewController>();
    // Ends the splash that Start put up; the home screen is shown first so that it is there when
    // the splash goes.
    UIAdmin::HideManualLoading(nullptr);
    co_await Wait(2.0);
    UIAdmin::Show<DemoPopupViewController>();
    co_await Wait(1.0);
    UIAdmin::Show<DemoSecondPopupViewController>();
    co_await Wait(1.0);
    // A tap may have closed them already.
    if (auto* second = UIAdmin::GetVisible<DemoSecondPopupViewController>()) UIAdmin::Hide(second);
    // Hidden after the second popup, so the stack is taken down from the top.
    if (auto* first = UIAdmin::GetVisible<DemoPopupViewController>()) UIAdmin::Hide(first);
    co_await Wait(1.0);
    // The lambda stands for the load, half a second long. It captures nothing, so its coroutine
    // does not depend on the lambda object staying alive across the wait.
    UIAdmin::ShowLoading([]() -> Platform::Task<> { co_await Wait(0.5); }, false, false, false).Forget();
}

}  // namespace

void UiDemo::Start() {
    // GameScene is not built for the demo, so the event system has to be made here.
    Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    Kivo::Systems::InputSystem::InputAdmin::Initialize(DragThresholdCm);
    Kivo::Systems::InputSystem::InputAdmin::DidClick.Add(
        [] { Kivo::Core::Logging::KivoLogger::Info("Demo: a tap reached the world"); });
    // Templates come before their first use: the loading ones before ShowLoading below, the
    // screens before Timeline shows them.
    LoadingTemplates::RegisterDefaultLoadingTemplates();
    RegisterDemoScreens();
    auto config = Platform::SettingsAssets::Load<UIAdminConfig>("UI/UIAdminConfig.json");
    auto screens = Platform::SettingsAssets::Load<ViewControllerContainer>("UI/DemoViewControllers.json");
    // Stops before UIAdmin is given a null asset. The exception leaves through GameProgram's
    // constructor, and main prints it and returns 1.
    if (!config || !screens) throw std::runtime_error("the UI demo's settings assets cannot be read");
    UIAdmin::Initialize(config, screens, MainCanvas(), nullptr);
    // No task is passed, so there is no load whose end could close the splash; Timeline does it
    // through HideManualLoading. Forget lets Start return while the splash is still up.
    UIAdmin::ShowLoading(nullptr, true, true, true).Forget();
    Timeline().Forget();
}

}  // namespace Spyglade
