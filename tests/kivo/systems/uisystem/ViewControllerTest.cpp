/*
 * Drives single controllers through their Internal_ steps instead of UIAdmin::Show and Hide, so
 * that showing, hiding and what follows a hide can be observed one at a time. The fixture builds
 * three screens' templates and creates Home in advance, hidden and with an empty journal. Order is
 * read from the journal, and refused calls from captured log messages, since assertions are logged
 * here and do not throw. The tests also follow what a controller carries across its periods of
 * visibility: raycasters, blockers, cancellation tokens, event handlers and view data.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UISystemTestSupport.h"
#include "kivo/core/logging/LoggingTestSupport.h"
#include "kivo/core/tools/ObjectTagging.h"
#include "platform/ui/GraphicRaycaster.h"

namespace UITesting {
namespace {

using ::testing::ElementsAre;

class ViewControllerTest : public UIAdminTest {
protected:
    void SetUp() override {
        UIAdminTest::SetUp();
        // AddBlocker and AddChildRaycaster are the static members below; each runs after the
        // canvas, raycaster and group have been added to the root.
        InitializeAdmin({ScreenTemplate<HomeViewController>("Home", 0, AddBlocker),
                         ScreenTemplate<PopupViewController>("Popup", 1.0f, AddChildRaycaster),
                         ScreenTemplate<CountViewController>("Count")});
        home = ViewControllerAdmin::Get<HomeViewController>(true);
        // Drops "Home.Initialize", so the expected journals in the tests start with the first
        // show.
        Journal().clear();
    }

    // A 100 x 50 blocker with its lower-left corner at (10, 20).
    static void AddBlocker(Platform::GameObject& root, HomeViewController& vc) {
        // The qualification is needed: inside the class the plain name finds this two-argument
        // member and hides the namespace's template.
        UITesting::AddBlocker(root, vc, {10, 20, 100, 50});
    }
    // A second raycaster on an inactive child, which interactability reaches all the same.
    static void AddChildRaycaster(Platform::GameObject& root, PopupViewController&) {
        Platform::GameObject* child = Platform::GameObject::CreateUI("Buttons");
        child->GetTransform()->SetParent(root.GetTransform(), false);
        child->AddComponent<Platform::UI::GraphicRaycaster>();
        child->SetActive(false);
    }

    HomeViewController* home = nullptr;
};

TEST_F(ViewControllerTest, ShowRunsItsHooksInOrderAndLateInitializeOnlyOnce) {
    std::vector<bool> events;
    home->VisibilityChanged.Add([&](bool visible) {
        events.push_back(visible);
        // The event is written into the same journal as the hooks, which makes their relative
        // order visible.
        Journal().push_back(visible ? "event:true" : "event:false");
    });
    for (int i = 0; i < 2; ++i) {
        home->Internal_Show(true, true);
        home->Internal_Hide(true);
        home->Internal_AfterHide(true);
    }
    // LateInitialize belongs to the first round only. The event follows OnShow and OnHide but
    // comes before OnAfterHide, and OnAfterShow is absent because Internal_Show does not run it.
    EXPECT_THAT(Journal(), ElementsAre("Home.LateInitialize", "Home.OnShow", "event:true", "Home.OnHide", "event:false",
                                       "Home.OnAfterHide", "Home.OnShow", "event:true", "Home.OnHide", "event:false",
                                       "Home.OnAfterHide"));
    EXPECT_FALSE(home->Canvas()->Enabled());
}

TEST_F(ViewControllerTest, ShowingAVisibleOrHidingAHiddenControllerAssertsOnlyWhenAsked) {
    Testing::ConsoleCapture console;
    // The first argument chooses whether a redundant call is reported. Home starts hidden, so both
    // hides are redundant, but only the one passing true logs.
    home->Internal_Hide(false);
    home->Internal_Hide(true);
    home->Internal_Show(true, true);
    Journal().clear();
    home->Internal_Show(false, true);
    home->Internal_Show(true, true);
    // A redundant show is dropped whether or not it is reported, so no hook runs a second time.
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(console.Matching("Trying to hide a view that is already hidden.").size(), 1u);
    EXPECT_EQ(console.Matching("Trying to show a view that is already visible.").size(), 1u);
}

TEST_F(ViewControllerTest, OnlyTheFirstShowThatControlsSortingSetsTheSortingLayer) {
    Platform::UI::Canvas* canvas = home->Canvas();
    home->Internal_Show(false, false);
    EXPECT_FALSE(canvas->OverrideSorting());
    home->Internal_Hide(false);
    // This show does ask to control sorting, but the first one, made without it, has already used
    // up the only chance.
    home->Internal_Show(true, true);
    EXPECT_FALSE(canvas->OverrideSorting());

    auto* popup = ViewControllerAdmin::Get<PopupViewController>(true);
    popup->Internal_Show(true, true);
    EXPECT_TRUE(popup->Canvas()->OverrideSorting());
    EXPECT_EQ(popup->Canvas()->SortingLayerID(), UIAdmin::DefaultSortingLayer());
}

TEST_F(ViewControllerTest, ForcedNonInteractableRecordsWishesAndBorrowedRaycastersKeepTheirState) {
    auto* popup = ViewControllerAdmin::Get<PopupViewController>(true);
    auto* own = popup->GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>();
    // The last child is the inactive "Buttons" object that AddChildRaycaster attached.
    auto* child = popup->GetTransform()->Children().back()->GetGameObject()->GetComponent<Platform::UI::GraphicRaycaster>();
    popup->SetForceNonInteractable();
    // While the force is on, the wish is only remembered and both raycasters stay off; reverting
    // the force then applies it.
    popup->SetInteractable_Temp(true);
    EXPECT_FALSE(own->Enabled());
    EXPECT_FALSE(child->Enabled());
    popup->RevertForceNonInteractable();
    EXPECT_TRUE(own->Enabled());
    EXPECT_TRUE(child->Enabled());

    UIAdmin::BorrowInteractability(child);
    // The borrowed raycaster is passed over and stays on, while the screen's own is switched off.
    // Once returned, it obeys the next SetInteractable again.
    popup->SetInteractable(false);
    EXPECT_FALSE(own->Enabled());
    EXPECT_TRUE(child->Enabled());
    UIAdmin::ReturnBorrowedInteractability(child);
    popup->SetInteractable(false);
    EXPECT_FALSE(child->Enabled());
}

TEST_F(ViewControllerTest, ARaycasterDestroyedSinceItWasCollectedIsSkipped) {
    auto* popup = ViewControllerAdmin::Get<PopupViewController>(true);
    // The controller collected this raycaster when it was made, so its list now holds a dead entry
    // that both calls below must pass over.
    Platform::DestroyImmediate(popup->GetTransform()->Children().back()->GetGameObject());
    EXPECT_NO_THROW(popup->SetInteractable(true));
    EXPECT_NO_THROW(popup->UpdateRaycasterDepths());
}

TEST_F(ViewControllerTest, BlockingRectanglesHoldTheirLowerAndLeftEdgesOnly) {
    struct Case {
        Platform::Vector2 point;
        bool inside;
    };
    // The blocker spans x from 10 to 110 and y from 20 to 70, with the upper ends excluded: (10,
    // 20) is inside, (110, 30) and (50, 70) lie on the open edges. Home is never shown here, so
    // the answer does not depend on visibility.
    for (Case c : {Case{{10, 20}, true}, Case{{109.9f, 69.9f}, true}, Case{{110, 30}, false}, Case{{50, 70}, false},
                   Case{{9.9f, 30}, false}})
        EXPECT_EQ(home->IsInBlockingArea(c.point), c.inside) << c.point.x << "," << c.point.y;
}

TEST_F(ViewControllerTest, TheBaseBlockersOutliveAHideAndTheTransientOnesDoNot) {
    Platform::GameObject* extra = UiTests::MakeBox("Extra", home->GetGameObject(), {300, 300, 10, 10});
    auto* rect = UiTests::RectOf(extra);
    home->Internal_Show(true, true);
    // Passing false makes the extra blocker transient. It lies apart from the base blocker, so
    // each point tests just one of them.
    home->SetAdditionalInputBlockers({Platform::Ref<Platform::RectTransform>(rect)}, false);
    EXPECT_TRUE(home->IsInBlockingArea({305, 305}));
    home->Internal_Hide(true);
    home->Internal_AfterHide(true);
    home->Internal_Show(true, true);
    EXPECT_FALSE(home->IsInBlockingArea({305, 305}));
    EXPECT_TRUE(home->IsInBlockingArea({10, 20}));
}

TEST_F(ViewControllerTest, TheVisibilityTokenReadWhileHiddenBelongsToTheNextPeriod) {
    Platform::CancellationToken early = home->VisibilityCancellationToken();
    home->Internal_Show(true, true);
    // The show does not replace the token handed out earlier, so work tied to it in advance is
    // cancelled by the same hide as work started while visible.
    EXPECT_FALSE(early.IsCancellationRequested());
    Platform::CancellationToken during = home->VisibilityCancellationToken();
    home->Internal_Hide(true);
    EXPECT_TRUE(early.IsCancellationRequested());
    EXPECT_TRUE(during.IsCancellationRequested());
    // After the hide a fresh token is given out, already meant for the next show.
    EXPECT_FALSE(home->VisibilityCancellationToken().IsCancellationRequested());
}

TEST_F(ViewControllerTest, DisposingAVisibleControllerRunsOnHideWithoutAnEvent) {
    home->Internal_Show(true, true);
    Platform::CancellationToken token = home->VisibilityCancellationToken();
    int events = 0;
    home->VisibilityChanged.Add([&](bool) { ++events; });
    Journal().clear();
    home->Internal_Dispose();
    // Disposal runs OnHide and cancels the token, yet it raises no event and leaves IsVisible
    // true, so listeners cannot rely on the event to learn of it.
    EXPECT_THAT(Journal(), ElementsAre("Home.OnHide", "Home.Dispose"));
    EXPECT_TRUE(home->IsVisible());
    EXPECT_TRUE(token.IsCancellationRequested());
    // Raised by hand to show that disposal also removed the handlers; the counter would otherwise
    // reach 1.
    home->VisibilityChanged.Invoke(false);
    EXPECT_EQ(events, 0);
}

TEST_F(ViewControllerTest, RunTweenResetsAlphaAndScaleOnlyWhenThereIsATween) {
    auto* popup = ViewControllerAdmin::Get<PopupViewController>(true);
    auto* group = popup->GetGameObject()->GetComponent<Platform::UI::CanvasGroup>();
    for (bool withTween : {false, true}) {
        // Alpha and scale are moved off their resting value of 1 in each round. The tween field
        // itself changes nothing, so a return to 1 can only be the reset made by RunTween.
        group->SetAlpha(0.25f);
        popup->GetTransform()->SetLocalScale({2, 2, 2});
        popup->RunTween(withTween ? std::make_shared<FixedTweenField>(1.0f) : nullptr);
        EXPECT_FLOAT_EQ(group->Alpha(), withTween ? 1.0f : 0.25f);
        EXPECT_FLOAT_EQ(popup->GetTransform()->LocalScale().x, withTween ? 1.0f : 2.0f);
    }
    // The durations come from the templates, 1 s for Popup and none for Home, and not from the
    // field passed to RunTween.
    EXPECT_FLOAT_EQ(popup->ShowTweenDuration(), 1.0f);
    EXPECT_FLOAT_EQ(home->ShowTweenDuration(), 0.0f);
}

TEST_F(ViewControllerTest, TypedViewDataReadWhileHiddenAssertsAndGivesTheLastData) {
    auto* count = ViewControllerAdmin::Get<CountViewController>(true);
    count->Internal_Show(std::any(5));
    count->Internal_Hide(true);
    Testing::ConsoleCapture console;
    // The assertion is only logged, so the read still returns the 5 of the last show.
    EXPECT_EQ(count->ViewData(), 5);
    EXPECT_EQ(console.Matching("View data is accessed while the view is not visible.").size(), 1u);
    // The untyped show is refused for a screen that takes data: it logs and leaves the screen
    // hidden.
    count->Internal_Show(true, true);
    EXPECT_FALSE(count->IsVisible());
    EXPECT_EQ(console.Matching("Use Show(T data) to show a view with data.").size(), 1u);
    // An empty std::any is accepted and stands for the default value, so the earlier 5 is replaced
    // by 0.
    count->Internal_Show(std::any());
    EXPECT_TRUE(count->IsVisible());
    EXPECT_EQ(count->ViewData(), 0);
}

TEST_F(ViewControllerTest, TheScreenNameDropsEveryViewControllerWord) {
    EXPECT_EQ(home->ScreenName(), "Home");
    EXPECT_EQ(ViewControllerAdmin::Get<CountViewController>(true)->ScreenName(), "Count");
}

TEST_F(ViewControllerTest, ATemplateWithoutCanvasIsInitializedWithAnAssertion) {
    Testing::ConsoleCapture console;
    // The fixture has already initialized the admin with other templates. After this reset the
    // home pointer must not be used, and the test works with bare alone.
    UIAdmin::ResetForTests();
    // Without a builder the root gets no canvas, raycaster or group, so the controller has to cope
    // with their absence both when it is made and when it is shown.
    InitializeAdmin({ViewControllerTemplate::Make<HomeViewController>("Bare", nullptr)});
    auto* bare = ViewControllerAdmin::Get<HomeViewController>(true);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(console.Matching("Canvas missing on HomeViewController").size(), 1u);
    EXPECT_NO_THROW(bare->Internal_Show(true, true));
}

}  // namespace
}  // namespace UITesting
