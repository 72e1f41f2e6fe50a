// Views placed by layer under a screen's main view, the tween field of a screen's main view, and
// whether the screen holding an object is visible.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "UISystemTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweenFieldReader.h"
#include "kivo/systems/uisystem/UISystemExtensions.h"
#include "kivo/systems/uisystem/ViewControllerLayerComponent.h"
#include "kivo/systems/uisystem/ViewControllerLayerHandler.h"
#include "kivo/systems/uisystem/ViewControllerTweenField.h"
#include "platform/object/Exceptions.h"

namespace UITesting {
namespace {

using Layer = ViewControllerLayerHandler::Layer;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A child of the main view: its name, its layer (none: no layer component), and whether it is
// ignored or inactive.
struct Child {
    const char* name;
    std::optional<Layer> layer;
    // The initialisers written {"x", F1, true} and {"h", F1, false, false} fill these two flags by
    // position, so the order of the fields matters to the case tables.
    bool ignore = false;
    bool active = true;
};

// Screen overwrites mainView, so Order and the direct uses of mainView refer to the screen built
// last. A test that builds two screens must finish with the first before it makes the second.
class ViewLayersTest : public UIAdminTest {
protected:
    // A screen whose main view holds the children, in order.
    HomeViewController* Screen(const std::vector<Child>& children) {
        Platform::GameObject* root = Platform::GameObject::CreateUI("Screen");
        auto* screen = root->AddComponent<HomeViewController>();
        mainView = Platform::GameObject::CreateUI("MainView");
        mainView->GetTransform()->SetParent(root->GetTransform(), false);
        screen->SetMainView(mainView);
        for (const Child& child : children) {
            Platform::GameObject* view = View(child.name);
            view->GetTransform()->SetParent(mainView->GetTransform(), false);
            // A child with neither a layer nor the ignore flag gets no component at all, and the
            // cases below expect such a child to rank as Background. The fallback value is reached
            // only by a child that is ignored without naming a layer.
            if (child.layer || child.ignore) {
                auto* marker = view->AddComponent<ViewControllerLayerComponent>();
                marker->SetLayer(child.layer.value_or(Layer::Background));
                marker->SetIgnore(child.ignore);
            }
            view->SetActive(child.active);
        }
        return screen;
    }
    static Platform::GameObject* View(const char* name) { return Platform::GameObject::CreateUI(name); }
    // Joins the names in sibling order with single spaces. Ignored and inactive children are
    // listed too, so a case can show that they kept their place.
    std::string Order() const {
        std::string names;
        for (const Platform::Transform* child : mainView->GetTransform()->Children())
            names += (names.empty() ? "" : " ") + child->GetGameObject()->Name();
        return names;
    }

    Platform::GameObject* mainView = nullptr;
};

// The cases rank the layers UnderBackground, Background, Foreground_0, Foreground_1, from low to
// high. In "the highest below, not the lowest" nothing is on Foreground_1, so v looks down, finds
// f1 on Foreground_0 and lands right after it, although b2 stands later among the siblings.
TEST_F(ViewLayersTest, AViewGoesAfterTheLastViewOfItsLayerOrTheNearestLowerOne) {
    struct Show {
        const char* name;
        Layer layer;
    };
    struct Case {
        const char* what;
        std::vector<Child> children;
        std::vector<Show> shows;
        const char* order;
    };
    const auto Bg = Layer::Background, F0 = Layer::Foreground_0, F1 = Layer::Foreground_1, U = Layer::UnderBackground;
    for (const Case& c : std::vector<Case>{
             {"no layers: last child, whatever the layer", {{"a", {}}, {"b", {}}}, {{"v", F0}}, "a b v"},
             {"a higher layer goes after the highest below it",
              {{"b1", {}}, {"f1", F0}, {"b2", {}}},
              {{"v", F1}},
              "b1 f1 v b2"},
             {"the highest below, not the lowest",
              {{"u1", U}, {"b1", {}}, {"f1", F0}, {"b2", Bg}},
              {{"v", F1}},
              "u1 b1 f1 v b2"},
             {"a lower layer that is not there goes after Background",
              {{"b1", {}}, {"f1", F0}, {"b2", {}}},
              {{"v", U}},
              "b1 f1 b2 v"},
             {"two views on one layer: the later nearer to it",
              {{"b1", {}}, {"f1", F0}, {"b2", {}}},
              {{"v", F0}, {"w", F0}},
              "b1 f1 w v b2"},
             {"ignored and inactive children count nowhere",
              {{"b1", {}}, {"x", F1, true}, {"h", F1, false, false}, {"f1", F0}, {"b2", {}}},
              {{"v", F1}},
              "b1 x h f1 v b2"},
             {"no Background view: the first child", {{"f1", F0}, {"f2", F0}}, {{"v", Bg}, {"w", U}}, "w v f1 f2"},
             {"no Background view: the nearest lower layer's", {{"u1", U}, {"f1", F0}}, {{"v", Bg}}, "u1 v f1"},
         }) {
        HomeViewController* screen = Screen(c.children);
        // The shows of a case run on one screen, so the second meets the result of the first. With
        // two views on Foreground_0, v goes after f1, then w also goes after f1 and not after v,
        // which gives "f1 w v". With no Background view, v becomes the first child and w then goes
        // in front of it.
        for (const Show& show : c.shows) screen->ShowView(View(show.name), show.layer);
        EXPECT_EQ(Order(), c.order) << c.what;
    }
}

TEST_F(ViewLayersTest, TheSnapshotOfTheFirstShowIsKeptAndDeadViewsLendNoPlace) {
    HomeViewController* screen = Screen({{"b1", {}}, {"f1", Layer::Foreground_0}, {"b2", {}}});
    screen->ShowView(View("v"), Layer::Foreground_0);
    // g1 joins the main view after the first show and carries the very layer that w asks for. If
    // layers were read again at each show, w would land after g1 at the end; instead it falls back
    // to f1.
    Platform::GameObject* late = View("g1");
    late->AddComponent<ViewControllerLayerComponent>()->SetLayer(Layer::Foreground_1);
    late->GetTransform()->SetParent(mainView->GetTransform(), false);
    screen->ShowView(View("w"), Layer::Foreground_1);
    EXPECT_EQ(Order(), "b1 f1 w v b2 g1") << "g1 came after the snapshot";
    // Index 1 is f1, the one Foreground_0 view in the snapshot. With it destroyed, x finds no live
    // view on its layer and drops to Background, whose last view is b2. The earlier shown v and w
    // give no place either, though both are still alive.
    Platform::DestroyImmediate(mainView->GetTransform()->GetChild(1)->GetGameObject());
    screen->ShowView(View("x"), Layer::Foreground_0);
    EXPECT_EQ(Order(), "b1 w v b2 x g1") << "f1 is gone: after the last Background view";
    EXPECT_THROW(screen->ShowView(nullptr, Layer::Background), Platform::ArgumentNullException);
}

TEST_F(ViewLayersTest, WithLayersTheViewKeepsItsWorldPlacementWithoutItsLocalOne) {
    HomeViewController* plain = Screen({{"a", {}}});
    // The main view is moved off the origin so that local and world placement differ. Without
    // layers the view keeps its local x of 5 and is carried along by its new parent.
    mainView->GetTransform()->SetLocalPosition({10, 0, 0});
    Platform::GameObject* view = View("v");
    view->GetTransform()->SetLocalPosition({5, 0, 0});
    plain->ShowView(view, Layer::Foreground_0);
    EXPECT_EQ(view->GetTransform()->LocalPosition().x, 5);

    // One child with a layer is enough to switch the screen to layered placement. The view then
    // stays at world x 5, which takes a local x of -5 under a main view at 10.
    HomeViewController* layered = Screen({{"a", {}}, {"f", Layer::Foreground_0}});
    mainView->GetTransform()->SetLocalPosition({10, 0, 0});
    Platform::GameObject* other = View("w");
    other->GetTransform()->SetLocalPosition({5, 0, 0});
    layered->ShowView(other, Layer::Foreground_0);
    EXPECT_NEAR(other->GetTransform()->Position().x, 5, 1e-4);
}

// The field wraps a whole sequence, and its duration of 1 comes from the scale tween nested
// inside. A target is used to look up the screen, whose main view is what gets tweened.
TEST_F(ViewLayersTest, TheScreensTweenFieldTweensItsMainViewFoundFromAnyTarget) {
    auto field = Kivo::Systems::TweenSystem::Helpers::TweenFieldReader::Read(nlohmann::json::parse(R"({
        "$kind": "ViewControllerTweenField",
        "_Sequence": {"_Tweens": [{"_TweenField": {"$kind": "ScaleTweenField", "_StartScale": {"x": 0, "y": 0, "z": 0},
                                                    "_EndScale": {"x": 2, "y": 2, "z": 2}, "_Duration": 1}}]}
    })"));
    ASSERT_NE(dynamic_cast<ViewControllerTweenField*>(field.get()), nullptr);
    EXPECT_EQ(field->Duration(), 1.0f);
    HomeViewController* screen = Screen({});
    Platform::GameObject* root = screen->GetGameObject();
    // The target handed over is the screen's root, not the main view, so the two scale checks
    // below tell the lookup apart from a plain tween of the target. Four ticks must cover the full
    // second of the tween.
    Kivo::Systems::TweenSystem::TweenExtensions::RunTyped(field->CreateTweenWithTarget(root));
    Tick(4);
    EXPECT_EQ(mainView->GetTransform()->LocalScale().x, 2.0f) << "the main view is scaled";
    EXPECT_EQ(root->GetTransform()->LocalScale().x, 1.0f) << "not the screen's own object";

    Platform::GameObject* stray = Platform::GameObject::CreateUI("Stray");
    // A target without a screen yields a null tween and exactly one console error, not an
    // exception, so callers of CreateTweenWithTarget have to allow for null.
    EXPECT_EQ(field->CreateTweenWithTarget(stray), nullptr);
    EXPECT_THAT(ConsoleErrors(), ElementsAre(HasSubstr("Could not find ViewControllerBase on target object")));
}

TEST_F(ViewLayersTest, AnObjectTellsWhetherItsScreenIsVisible) {
    // The one child is inactive, so the test also covers finding the screen from an object that is
    // switched off.
    HomeViewController* screen = Screen({{"a", {}, false, false}});
    Platform::GameObject* inside = mainView->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_FALSE(UISystemExtensions::IsViewControllerVisible(inside));
    // Visibility changes with this call and not with the creation of the screen: the same query on
    // the same object gives false before it and true after it.
    screen->Internal_Initialize(true);
    EXPECT_TRUE(UISystemExtensions::IsViewControllerVisible(inside)) << "inactive objects too";
    // ElementsAre below demands exactly one error, so anything logged earlier has to be dropped
    // first. An object outside any screen logs and answers false, whereas a null object throws.
    console.Clear();
    EXPECT_FALSE(UISystemExtensions::IsViewControllerVisible(Platform::GameObject::CreateUI("Outside")));
    EXPECT_THAT(ConsoleErrors(), ElementsAre(HasSubstr("'Outside' does not have a ViewController component.")));
    EXPECT_THROW(UISystemExtensions::IsViewControllerVisible(nullptr), Platform::ArgumentNullException);
}

}  // namespace
}  // namespace UITesting
