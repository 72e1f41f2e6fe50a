/*
 * Checks an overlay that lifts objects out of their place in the scene, or instantiates a
 * template, and undoes this when hidden. Show moves the children under the overlay; Hide, or
 * OnAfterHide for a bare object, returns them to their former parent, while a template's instance
 * is destroyed. A lifted child's raycaster is switched on and marked, so that it stays clickable.
 * The tests use a real stack of two popups, because the screens' own interactability changes are
 * what the overlay has to hold off.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/ui/common/OverlayView.h"
#include "kivo/core/tools/ObjectTagging.h"
#include "kivo/systems/uisystem/UISystemTestSupport.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/GraphicRaycaster.h"
#include "support/VectorAssertions.h"

namespace OverlayTests {
namespace {

using Platform::GameObject;
using Platform::Vector3;
using UITesting::PopupViewController;
using UITesting::SecondPopupViewController;
using ZuvodoRazidav::UI::Common::OverlayView;

// The tag marks a raycaster that the UI system's refreshes skip. The overlay sets it on Show and,
// for a child of a screen, takes it off on Hide.
bool Borrowed(Platform::Component* raycaster) {
    return Kivo::Core::Tools::ObjectTagging::HasTag(raycaster,
                                                   Kivo::Systems::UISystem::UIAdmin::IgnoreRefreshInteractabilityTag());
}

// The real screen stack: a popup whose "Buttons" child (between two siblings) holds a raycaster,
// under a second popup that makes the overlay.
class OverlayViewTest : public UITesting::UIAdminTest {
protected:
    void SetUp() override {
        UIAdminTest::SetUp();
        InitializeAdmin({UITesting::ScreenTemplate<PopupViewController>("Popup", 0, AddButtons),
                         UITesting::ScreenTemplate<SecondPopupViewController>("SecondPopup")});
        // The order matters: the second popup covers the first, which leaves the first one's
        // raycaster off. The overlay then goes under the top popup, the interactable one.
        popup = UITesting::UIAdmin::Show<PopupViewController>();
        top = UITesting::UIAdmin::Show<SecondPopupViewController>();
        Tick(2);
        overlay = GameObject::CreateUI("Overlay")->AddComponent<OverlayView>();
        overlay->GetTransform()->SetParent(top->GetTransform(), false);
    }

    static void AddButtons(GameObject& root, PopupViewController&) {
        for (const char* name : {"Before", "Buttons", "After"}) {
            GameObject* child = GameObject::CreateUI(name);
            child->GetTransform()->SetParent(root.GetTransform(), false);
        }
        // Index 1 is "Buttons". With a sibling on each side, a return to the wrong place shows in
        // its sibling index.
        root.GetTransform()->GetChild(1)->GetGameObject()->AddComponent<Platform::UI::GraphicRaycaster>();
    }

    // Shows the one child as every caller in the game passes it.
    static OverlayView::Data One(OverlayView::Child child) {
        // The vector is shared, so the caller's Data sees what Show writes into the records. The
        // true hides the popup background.
        return {std::make_shared<std::vector<OverlayView::Child>>(std::vector<OverlayView::Child>{child}), true};
    }

    PopupViewController* popup = nullptr;
    SecondPopupViewController* top = nullptr;
    OverlayView* overlay = nullptr;
};

TEST_F(OverlayViewTest, AChildOfAScreenBelowTheTopStaysClickableWhileShownAndFollowsItsScreenAfterwards) {
    GameObject* buttons = popup->GetTransform()->GetChild(1)->GetGameObject();
    auto* raycaster = buttons->GetComponent<Platform::UI::GraphicRaycaster>();
    buttons->GetTransform()->SetPosition({30, 40, 0});
    ASSERT_FALSE(raycaster->Enabled());  // the popup below the top one is not interactable

    overlay->Show(One({buttons, false, true, false, false}));
    EXPECT_EQ(buttons->GetTransform()->Parent(), overlay->GetTransform());
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_TRUE(Borrowed(raycaster));
    popup->SetInteractable(false);  // the stack's refreshes leave it alone
    EXPECT_TRUE(raycaster->Enabled());

    overlay->Hide();
    EXPECT_EQ(buttons->GetTransform()->Parent(), popup->GetTransform());
    EXPECT_EQ(buttons->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(Testing::VectorNear(buttons->GetTransform()->Position(), {30, 40, 0}));
    // The popup was made non-interactable while its child was lifted, so on Hide the raycaster
    // takes up the screen's current state. With the mark gone, the popup's next change reaches it
    // again.
    EXPECT_FALSE(raycaster->Enabled());
    EXPECT_FALSE(Borrowed(raycaster));
    EXPECT_FALSE(overlay->GetGameObject()->ActiveSelf());
    popup->SetInteractable(true);
    EXPECT_TRUE(raycaster->Enabled());
}

TEST_F(OverlayViewTest, RaycastersOfObjectsOutsideScreensKeepTheirStateAndMarkAfterHiding) {
    GameObject* free = GameObject::CreateUI("Free");
    auto* raycaster = free->AddComponent<Platform::UI::GraphicRaycaster>();
    // Off before Show, so the enabled state found after Hide is the one Show gave it: there is no
    // screen to take a state from.
    raycaster->SetEnabled(false);
    overlay->Show(One({free, false, true, false, false}));
    overlay->Hide();
    EXPECT_EQ(free->GetTransform()->Parent(), nullptr);
    EXPECT_TRUE(raycaster->Enabled());
    EXPECT_TRUE(Borrowed(raycaster));
}

TEST_F(OverlayViewTest, AChildNotKeepingItsPositionMovesByItsParentsOffsetAndBack) {
    // The lifted values are the child's local ones under the overlay. The child sits at (1, 2, 0)
    // in its parent, so keeping the local position gives (1 + 100, 2 + 50) = (101, 52). Under a
    // parent of scale 2 its world offset is (2, 4), so keeping the world position gives (102, 54),
    // and the scale becomes 2 as well unless the local one is kept.
    struct Case {
        const char* name;
        bool keepPos;
        bool keepLocalScale;
        float parentScale;
        Vector3 liftedLocal;
        Vector3 liftedScale;
    };
    // The parent lies (100, 50, 0) from the overlay.
    const Case cases[] = {
        {"keeping the local position, moved by the offset", false, false, 1, {101, 52, 0}, {1, 1, 1}},
        {"keeping the world position under a scaled parent", true, false, 2, {102, 54, 0}, {2, 2, 2}},
        {"keeping the world position and the local scale", true, true, 2, {102, 54, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObject::Create("Parent");
        // Placed relative to the overlay, so the expected numbers hold wherever the canvas puts
        // it.
        parent->GetTransform()->SetPosition(overlay->GetTransform()->Position() + Vector3{100, 50, 0});
        parent->GetTransform()->SetLocalScale({c.parentScale, c.parentScale, c.parentScale});
        GameObject* child = GameObject::Create("Child");
        child->GetTransform()->SetParent(parent->GetTransform(), false);
        child->GetTransform()->SetLocalPosition({1, 2, 0});

        overlay->Show(One({child, false, c.keepPos, c.keepLocalScale, false}));
        EXPECT_TRUE(Testing::VectorNear(child->GetTransform()->LocalPosition(), c.liftedLocal)) << c.name;
        EXPECT_TRUE(Testing::VectorNear(child->GetTransform()->LocalScale(), c.liftedScale)) << c.name;
        overlay->Hide();
        EXPECT_EQ(child->GetTransform()->Parent(), parent->GetTransform()) << c.name;
        EXPECT_TRUE(Testing::VectorNear(child->GetTransform()->LocalPosition(), {1, 2, 0})) << c.name;
        EXPECT_TRUE(Testing::VectorNear(child->GetTransform()->LocalScale(), {1, 1, 1})) << c.name;
        Platform::DestroyImmediate(parent);
        // Hide leaves the overlay's object inactive, so it is switched on again for the next case.
        overlay->GetGameObject()->SetActive(true);
    }
}

TEST_F(OverlayViewTest, ATemplateIsInstantiatedUnderTheOverlayAndItsInstanceDestroyedOnHide) {
    const Platform::Prefab prefab("Marker", [](GameObject&) {}, Platform::Prefab::Root::UI);
    OverlayView::Data data = One(OverlayView::Child(&prefab, false, true, false));
    overlay->Show(data);
    const OverlayView::Child& record = data.Children->front();
    ASSERT_NE(record.SceneObject, nullptr);
    EXPECT_TRUE(record.Instantiated);
    EXPECT_TRUE(record.IsTemplate);
    // Held as a Ref, which can still tell after Hide whether the instance lives; a plain pointer
    // would dangle.
    Platform::Ref<GameObject> instance = record.SceneObject;
    EXPECT_EQ(instance->GetTransform()->Parent(), overlay->GetTransform());

    overlay->Hide();
    Tick(1);
    EXPECT_FALSE(instance.IsAlive());
    // The template makes new instances all the same.
    GameObject* again = Platform::Instantiate(&prefab);
    EXPECT_EQ(again->Name(), "Marker");
}

TEST_F(OverlayViewTest, ChildrenPutBackAfterHidingOrDestroyedMeanwhileAreLeftAtHide) {
    GameObject* late = GameObject::Create("Late");
    GameObject* gone = GameObject::Create("Gone");
    GameObject* lateParent = GameObject::Create("LateParent");
    late->GetTransform()->SetParent(lateParent->GetTransform());
    gone->GetTransform()->SetParent(lateParent->GetTransform());
    // A bare object is put back only after hiding.
    overlay->Show({std::make_shared<std::vector<OverlayView::Child>>(
                       std::vector<OverlayView::Child>{late, {gone, false, true, false, false}}),
                   true});
    Platform::DestroyImmediate(gone);
    // The destroyed child's record is still in the list, so Hide meets it and has to pass over it.
    // The other child, handed over as a bare object, stays under the overlay until OnAfterHide.
    EXPECT_NO_THROW(overlay->Hide());
    EXPECT_EQ(late->GetTransform()->Parent(), overlay->GetTransform());
    overlay->OnAfterHide();
    EXPECT_EQ(late->GetTransform()->Parent(), lateParent->GetTransform());
}

TEST_F(OverlayViewTest, TheBackgroundShowsOnlyWhenThePopupBackgroundIsNotHidden) {
    GameObject* background = GameObject::CreateUI("Background");
    overlay->SetBackground(background);
    for (bool hide : {true, false}) {
        // A null child list is valid input. The second Show follows the first without a Hide
        // between them, so it has to switch the background on again by itself.
        overlay->Show({nullptr, hide});
        EXPECT_EQ(background->ActiveSelf(), !hide);
    }
}

}  // namespace
}  // namespace OverlayTests
