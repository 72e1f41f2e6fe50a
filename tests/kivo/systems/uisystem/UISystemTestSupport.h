/*
 * Supplies the fixture, screens and recorders from which the screen tests are built. SetUp leaves
 * the admin reset but not initialized, so a test or derived fixture has to pass its templates to
 * InitializeAdmin, or call InitializeStandardAdmin, before it asks for a screen. ScreenTemplate
 * wraps the building of a screen root in a callback, and the screens built that way report their
 * hooks to the journal. The journal, the admin and the registered templates are shared by the
 * whole process, which is why SetUp and TearDown clear them around each test.
 */
#pragma once
// What the screen tests share: a UI admin over a fresh engine with a few test screens whose hooks
// write into one journal, and a tween field of a fixed duration to time the dimmer with.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "kivo/core/types/optional/OptionalValue.h"
#include "kivo/core/utilities/engine/RectTransformUtilities.h"
#include "kivo/systems/tweensystem/helpers/TweenField.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "kivo/systems/uisystem/IViewControllerModifier.h"
#include "kivo/systems/uisystem/LoadingTemplates.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/UIAdminConfig.h"
#include "kivo/systems/uisystem/ViewController.h"
#include "kivo/systems/uisystem/ViewControllerContainer.h"
#include "kivo/systems/uisystem/ViewControllerTemplate.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/ui/CanvasTestSupport.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/scene/SceneManager.h"
#include "kivo/systems/uisystem/IVisibilityDelegate.h"

namespace UITesting {

using namespace Kivo::Systems::UISystem;

// One vector serves all the source files that include this header, because a static local of an
// inline function is shared. It is returned by reference so that tests can clear it or add entries
// of their own between the hooks.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A tween that runs for a fixed time and changes nothing.
class FixedTweenField : public Kivo::Systems::TweenSystem::Helpers::TweenField {
public:
    explicit FixedTweenField(float duration) : _duration(duration) {}
    float Duration() const override { return _duration; }
    // Both optional values are ignored and the setter is empty, so the tween takes up time but
    // moves neither alpha nor scale. A change in those during a test therefore comes from the code
    // under test.
    std::shared_ptr<Kivo::Systems::TweenSystem::ITween> CreateTween(OptionalFloat, OptionalFloat,
                                                                    std::source_location caller) override {
        return std::make_shared<Kivo::Systems::TweenSystem::Tweens::Tween01>(
            Kivo::Systems::TweenSystem::TweenSettings(_duration, Kivo::Core::Vendor::Ease::Linear, 0), [](float) {},
            caller);
    }

private:
    float _duration;
};

// A screen that writes each hook into the journal as "<name>.<hook>".
template <typename Base>
class JournalScreen : public Base {
public:
    // A test may change these four fields at any time before the hook or query that reads them; by
    // default the screen asks for the dimmer and is not full screen.
    bool dimmer = true;
    bool fullScreen = false;
    // Empty by default, in which case the screen states no dimmer alpha of its own.
    Kivo::Core::Types::Optional::OptionalValue<float> alpha;
    bool throwOnShow = false;

    bool ShowPopupBackground() const override { return dimmer; }
    Kivo::Core::Types::Optional::OptionalValue<float> PopupBackgroundAlpha() const override { return alpha; }
    bool IsFullScreen() const override { return fullScreen; }
    void Initialize() override { Note("Initialize"); }
    void LateInitialize() override { Note("LateInitialize"); }
    void Dispose() override { Note("Dispose"); }
    void OnShow() override {
        Note("OnShow");
        // The note is written before the throw, so the journal holds "<name>.OnShow" even for a
        // show that fails.
        if (throwOnShow) throw std::runtime_error("the screen broke");
    }
    void OnAfterShow() override { Note("OnAfterShow"); }
    void OnHide() override { Note("OnHide"); }
    void OnAfterHide() override { Note("OnAfterHide"); }

protected:
    // ScreenName comes from the template parameter's base, so it needs this-> to be found. A
    // HomeViewController yields entries such as "Home.OnShow".
    void Note(const char* hook) { Journal().push_back(this->ScreenName() + "." + hook); }
};

// The screens add nothing to the journal behaviour; they are separate classes because templates
// and lookups go by type.
class HomeViewController : public JournalScreen<ViewController<>> {};
class PopupViewController : public JournalScreen<ViewController<>> {};
class SecondPopupViewController : public JournalScreen<ViewController<>> {};
// Takes an int as view data, for the tests of typed shows.
class CountViewController : public JournalScreen<ViewController<int>> {};
// A type that no template provides.
class OrphanViewController : public JournalScreen<ViewController<>> {};

// A screen root: the controller, its canvas, a graphic raycaster and a canvas group.
template <typename VC>
ViewControllerTemplate ScreenTemplate(std::string name, float tweenSeconds = 0,
                                      std::function<void(Platform::GameObject&, VC&)> more = {}) {
    // The seconds and the extra builder are captured by value, because the callback outlives this
    // call and runs anew for each screen made from the template.
    return ViewControllerTemplate::Make<VC>(std::move(name), [tweenSeconds, more](Platform::GameObject& root, VC& vc) {
        // The cast is unchecked, so the root must be a UI object that carries a RectTransform.
        Kivo::Core::Utilities::Engine::RectTransformUtilities::Stretch(
            *static_cast<Platform::RectTransform*>(root.GetTransform()));
        root.AddComponent<Platform::UI::Canvas>();
        root.AddComponent<Platform::UI::GraphicRaycaster>();
        root.AddComponent<Platform::UI::CanvasGroup>();
        // Zero seconds sets no tween at all, which is a different case from a tween of no length.
        // Otherwise showing and hiding get a field each, with the same duration.
        if (tweenSeconds > 0) {
            vc.SetShowTween(std::make_shared<FixedTweenField>(tweenSeconds));
            vc.SetHideTween(std::make_shared<FixedTweenField>(tweenSeconds));
        }
        // The extra step runs last, so it finds the canvas, raycaster and group in place. An empty
        // function is skipped, since calling it would throw std::bad_function_call.
        if (more) more(root, vc);
    });
}

// An input blocker of the screen: a box of the given area (lower-left corner, size) under its root.
template <typename VC>
void AddBlocker(Platform::GameObject& root, VC& vc, Platform::Rect area) {
    Platform::GameObject* box = UiTests::MakeBox("Blocker", &root, area);
    vc.SetInputBlockers({Platform::Ref<Platform::RectTransform>(UiTests::RectOf(box))});
}

// Records every hook call as "<phase>:<screen>".
class RecordingModifier : public IViewControllerModifier {
public:
    // The answer given by the Pre, Post and Transition hooks alike. The Every hook returns
    // nothing, so this flag has no bearing on it.
    bool doneAfterFirst = false;
    std::vector<std::string> calls;
    bool TryModifyPreShow(ViewControllerBase* vc) override { return Record("Pre", vc); }
    bool TryModifyPostShow(ViewControllerBase* vc) override { return Record("Post", vc); }
    bool TryModifyPostShowTransition(ViewControllerBase* vc) override { return Record("Transition", vc); }
    void TryModifyEveryPostShow(ViewControllerBase* vc) override { Record("Every", vc); }

private:
    bool Record(const char* phase, ViewControllerBase* vc) {
        // The call is recorded before the answer is given, so calls holds entries such as
        // "Pre:Home" whatever doneAfterFirst says.
        calls.push_back(std::string(phase) + ":" + vc->ScreenName());
        return doneAfterFirst;
    }
};

class UIAdminTest : public TweenTesting::TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        // A previous test may have left entries, and the tests compare the whole journal rather
        // than its tail.
        Journal().clear();
        UIAdmin::ResetForTests();
        // Must precede InitializeAdmin, which looks the loading view up in the prefab library by
        // its name.
        LoadingTemplates::RegisterDefaultLoadingTemplates();
        _mainCanvas = std::make_shared<const Platform::Prefab>(
            "MainCanvas", [](Platform::GameObject& root) { root.AddComponent<Platform::UI::Canvas>(); },
            Platform::Prefab::Root::UI);
    }
    void TearDown() override {
        // Undoes the set-up from the top down: the admin goes first, then the templates registered
        // by name, and the tween base last.
        UIAdmin::ResetForTests();
        ViewControllerTemplate::ClearRegistered();
        TweenTest::TearDown();
    }

    // The admin over the given templates, with a dimmer fade of `fade` seconds' ease and delay.
    void InitializeAdmin(std::vector<ViewControllerTemplate> templates) {
        auto config = std::make_shared<UIAdminConfig>();
        config->LoadingTemplate = Platform::PrefabLibrary::Find(LoadingTemplates::LoadingViewName);
        // The fade is fixed at 0.15 s and linear, well within the 1 s tweens of the standard
        // popups.
        config->PopupBackgroundTweenSettings =
            Kivo::Systems::TweenSystem::TweenSettings(0.15f, Kivo::Core::Vendor::Ease::Linear, 0);
        UIAdmin::Initialize(config, std::make_shared<ViewControllerContainer>(std::move(templates)), _mainCanvas, nullptr);
    }

    // Home (no tween), Popup and SecondPopup (1 s tweens), Count (typed).
    void InitializeStandardAdmin() {
        // OrphanViewController is left out on purpose, so that a request for it finds no template.
        InitializeAdmin({ScreenTemplate<HomeViewController>("Home"), ScreenTemplate<PopupViewController>("Popup", 1.0f),
                         ScreenTemplate<SecondPopupViewController>("SecondPopup", 1.0f),
                         ScreenTemplate<CountViewController>("Count")});
    }

    static int Order(const ViewControllerBase* vc) { return vc->Canvas()->SortingOrder(); }
    static int DimmerOrder() { return UIAdmin::PopupBackgroundCanvas()->SortingOrder(); }
    // Reads the group on the dimmer's own object, so the admin must be initialized and that object
    // must carry a CanvasGroup.
    static float DimmerAlpha() {
        return UIAdmin::PopupBackgroundCanvas()->GetGameObject()->GetComponent<Platform::UI::CanvasGroup>()->Alpha();
    }
    // Looks only at the raycaster on the screen's root; those on child objects have to be checked
    // separately.
    static bool Interactable(const ViewControllerBase* vc) {
        return vc->GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>()->Enabled();
    }

    std::shared_ptr<const Platform::Prefab> _mainCanvas;
};

}  // namespace UITesting
