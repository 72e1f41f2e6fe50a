/*
 * Drives the static UIAdmin through whole transitions and checks the stack, the sorting orders,
 * interactability, the dimmer and the busy state. A show that needs no fade finishes inside the
 * call, while a dimmer fade advances with Tick, so the placing of the ticks decides which stage a
 * test sees. Shows requested during a fade wait in a chain and run once the current transition has
 * ended. Modifiers are local objects registered with the static ViewControllerAdmin, so they have
 * to be removed before their test returns. The failure tests break a transition on purpose and
 * check that the chain does not stay busy.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UISystemTestSupport.h"
#include "kivo/core/logging/LoggingTestSupport.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/task/CancellationTokenSource.h"

namespace UITesting {
namespace {

using ::testing::ElementsAre;

class StackTest : public UIAdminTest {
protected:
    // The base SetUp has to come first. A test that needs templates of its own uses UIAdminTest
    // directly, as the blocker test at the end does, because the admin is already initialized
    // here.
    void SetUp() override {
        UIAdminTest::SetUp();
        InitializeStandardAdmin();
    }
    // Shows the popup over the home screen and lets the dimmer fade in.
    std::pair<HomeViewController*, PopupViewController*> HomeAndPopup() {
        auto* home = UIAdmin::Show<HomeViewController>();
        auto* popup = UIAdmin::Show<PopupViewController>();
        // Six ticks outlast the fade, so callers start with an idle chain and with home at order
        // 0, the dimmer at 1 and the popup at 2.
        Tick(6);
        return {home, popup};
    }
};

TEST_F(StackTest, TheFirstScreenOfAnEmptyStackIsShownBeforeShowReturns) {
    ViewControllerBase* seen = nullptr;
    // No Tick follows the show, so the handler must have run before Show returned for the check of
    // seen to pass.
    UIAdmin::TopViewControllerDidChange.Add([&](ViewControllerBase* top) { seen = top; });
    auto* home = UIAdmin::Show<HomeViewController>();
    EXPECT_TRUE(home->IsVisible());
    EXPECT_EQ(UIAdmin::ViewControllers(), std::vector<ViewControllerBase*>{home});
    EXPECT_EQ(Order(home), 0);
    EXPECT_TRUE(Interactable(home));
    EXPECT_EQ(seen, home);
    EXPECT_FALSE(UIAdmin::IsBusy());
    EXPECT_THAT(Journal(), ElementsAre("Home.Initialize", "Home.LateInitialize", "Home.OnShow", "Home.OnAfterShow"));
    EXPECT_EQ(UIAdmin::ActiveScreenName(), "Home");
}

// Orders count up from the bottom of the stack, with the dimmer directly beneath the top: home 0,
// dimmer 1, popup 2. They are in place before the first tick; only the alpha and the
// interactability wait for the fade.
TEST_F(StackTest, APopupFadesTheDimmerInUnderItAndIsInteractableOnlyAfterTheFade) {
    auto* home = UIAdmin::Show<HomeViewController>();
    auto* popup = UIAdmin::Show<PopupViewController>();
    EXPECT_EQ(Order(home), 0);
    EXPECT_EQ(DimmerOrder(), 1);
    EXPECT_EQ(Order(popup), 2);
    EXPECT_TRUE(UIAdmin::PopupBackgroundCanvas()->Enabled());
    Tick(2);
    EXPECT_FALSE(Interactable(home));
    EXPECT_FALSE(Interactable(popup));
    EXPECT_TRUE(UIAdmin::IsBusy());
    // The two strict bounds prove that the fade is still running after two ticks, so the
    // interactability checks above really describe the middle of a transition.
    EXPECT_GT(DimmerAlpha(), 0.0f);
    EXPECT_LT(DimmerAlpha(), 0.99f);
    Tick(4);
    EXPECT_FLOAT_EQ(DimmerAlpha(), 0.99f);
    EXPECT_TRUE(Interactable(popup));
    EXPECT_FALSE(Interactable(home));
    EXPECT_FALSE(UIAdmin::IsBusy());
    EXPECT_TRUE(UIAdmin::IsPopupActive());
    EXPECT_EQ(Journal().back(), "Popup.OnAfterShow");
}

TEST_F(StackTest, ThePopupsOwnAlphaWinsOverTheConfiguredOne) {
    UIAdmin::Show<HomeViewController>();
    // Get hands out the instance that the later Show uses, which allows the popup to be set up
    // before it appears.
    auto* popup = ViewControllerAdmin::Get<PopupViewController>(true);
    popup->alpha = 0.5f;
    UIAdmin::Show<PopupViewController>();
    Tick(6);
    EXPECT_FLOAT_EQ(DimmerAlpha(), 0.5f);
}

// The dimmer moves up one place, from 1 to 2, and the first popup drops from 2 to 1. The alpha is
// already at 0.99, so there is nothing to fade and the show completes inside the call.
TEST_F(StackTest, APopupOverAPopupKeepsTheDimmerAndDoesNotWait) {
    auto [home, popup] = HomeAndPopup();
    auto* second = UIAdmin::Show<SecondPopupViewController>();
    EXPECT_FALSE(UIAdmin::IsBusy());
    EXPECT_TRUE(Interactable(second));
    EXPECT_EQ(Order(home), 0);
    EXPECT_EQ(Order(popup), 1);
    EXPECT_EQ(DimmerOrder(), 2);
    EXPECT_EQ(Order(second), 3);
    EXPECT_FLOAT_EQ(DimmerAlpha(), 0.99f);
}

TEST_F(StackTest, HidingTheTopOfThreeSwitchesItOffAtOnceAndRunsThePostShowPhaseForTheNewTop) {
    auto [home, popup] = HomeAndPopup();
    auto* second = UIAdmin::Show<SecondPopupViewController>();
    RecordingModifier modifier;
    // Registered only after all three shows, so the list holds nothing but the calls caused by the
    // hide. The uncovered popup gets the Post and Every calls but no Pre or Transition, because it
    // is not being shown anew.
    ViewControllerAdmin::RegisterModifier(&modifier);
    UIAdmin::Hide(second);
    EXPECT_FALSE(second->IsVisible());
    EXPECT_FALSE(second->Canvas()->Enabled());
    EXPECT_EQ(Order(home), 0);
    EXPECT_EQ(DimmerOrder(), 1);
    EXPECT_EQ(Order(popup), 2);
    EXPECT_TRUE(Interactable(popup));
    EXPECT_THAT(modifier.calls, ElementsAre("Post:Popup", "Every:Popup"));
    ViewControllerAdmin::RemoveModifier(&modifier);
}

TEST_F(StackTest, HidingTheOnlyPopupFadesTheDimmerOutBeforeTheScreenBelowIsInteractable) {
    auto [home, popup] = HomeAndPopup();
    ViewControllerBase* top = nullptr;
    UIAdmin::TopViewControllerDidChange.Add([&](ViewControllerBase* vc) { top = vc; });
    UIAdmin::Hide(popup);
    // The popup keeps its canvas and its order while the dimmer fades out. Switching it off at
    // once would leave the fading dimmer with nothing above it.
    EXPECT_TRUE(popup->Canvas()->Enabled());
    EXPECT_EQ(Order(popup), 2);
    Tick(6);
    EXPECT_FALSE(popup->Canvas()->Enabled());
    EXPECT_EQ(Order(home), 0);
    EXPECT_EQ(DimmerOrder(), 0);
    EXPECT_FALSE(UIAdmin::PopupBackgroundCanvas()->Enabled());
    EXPECT_FLOAT_EQ(DimmerAlpha(), 0.0f);
    EXPECT_TRUE(Interactable(home));
    EXPECT_EQ(top, home);
    EXPECT_FALSE(UIAdmin::IsPopupActive());
}

TEST_F(StackTest, ATopWithoutDimmerOrFullScreenGetsNoDimmer) {
    struct Case {
        bool dimmer;
        bool fullScreen;
    };
    // The second case asks for a dimmer and is full screen as well: being full screen wins. It
    // also switches off the canvas of the screen below, which the first case leaves on.
    for (Case c : {Case{false, false}, Case{true, true}}) {
        // Empties the stack left by the previous round, so that both cases start with home as the
        // first screen at order 0.
        UIAdmin::Clear();
        auto* home = UIAdmin::Show<HomeViewController>();
        auto* popup = ViewControllerAdmin::Get<PopupViewController>(true);
        popup->dimmer = c.dimmer;
        popup->fullScreen = c.fullScreen;
        UIAdmin::Show<PopupViewController>();
        EXPECT_FALSE(UIAdmin::IsBusy());
        EXPECT_EQ(Order(home), 0);
        EXPECT_EQ(Order(popup), 1);
        EXPECT_FALSE(UIAdmin::PopupBackgroundCanvas()->Enabled());
        EXPECT_EQ(home->Canvas()->Enabled(), !c.fullScreen);
        UIAdmin::Hide(popup);
        EXPECT_TRUE(home->Canvas()->Enabled());
        Tick();
    }
}

TEST_F(StackTest, ARefusedSecondShowLeavesTheChainIdle) {
    Testing::ConsoleCapture console;
    UIAdmin::Show<HomeViewController>();
    UIAdmin::Show<HomeViewController>();
    EXPECT_EQ(console.Matching("Trying to show a view controller that is already being used: HomeViewController").size(), 1u);
    // The refused show must give up its turn in the chain, or later transitions would queue behind
    // it for good.
    EXPECT_FALSE(UIAdmin::IsBusy());
    EXPECT_FALSE(UIAdmin::IsPopupActive());
}

TEST_F(StackTest, OfTwoQueuedShowsOfOneTypeTheEarlierIsRefusedAndTheLaterShows) {
    Testing::ConsoleCapture console;
    UIAdmin::Show<HomeViewController>();
    UIAdmin::Show<PopupViewController>();  // fades for a second
    // Both requests queue behind the popup's fade. When it ends, the earlier one is refused and
    // yields null, then the later one shows. A popup over a popup needs no fade, so the same six
    // ticks cover all of it.
    auto first = UIAdmin::Show_Async<SecondPopupViewController>();
    auto second = UIAdmin::Show_Async<SecondPopupViewController>();
    Tick(6);
    ASSERT_TRUE(first.IsCompleted());
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(first.GetResult(), nullptr);
    ASSERT_NE(second.GetResult(), nullptr);
    EXPECT_TRUE(second.GetResult()->IsVisible());
    EXPECT_EQ(console.Matching("already being used: SecondPopupViewController").size(), 1u);
    EXPECT_FALSE(UIAdmin::IsBusy());
}

// Records the controllers it is asked to show and does nothing else with them, so any effect on
// the stack would have to come from UIAdmin itself.
class DelegateOwner : public IVisibilityDelegate {
public:
    std::vector<ViewControllerBase*> shown;
    void HandleShow(ViewControllerBase* vc) override { shown.push_back(vc); }
    void HandleHide(ViewControllerBase*) override {}
};

TEST_F(StackTest, AShowHandedToAVisibilityDelegatePushesNothingAndLeavesTheChainIdle) {
    DelegateOwner owner;
    auto* popup = ViewControllerAdmin::Get<PopupViewController>(true);
    popup->SetVisibilityDelegate(&owner);
    // Show still returns the controller although the delegate took the request over, so a non-null
    // result does not prove that the screen is on the stack.
    EXPECT_EQ(UIAdmin::Show<PopupViewController>(), popup);
    EXPECT_EQ(owner.shown, std::vector<ViewControllerBase*>{popup});
    EXPECT_TRUE(UIAdmin::ViewControllers().empty());
    EXPECT_FALSE(UIAdmin::IsBusy());
}

TEST_F(StackTest, HidingNothingLogsAndTakesNoToken) {
    Testing::ConsoleCapture console;
    auto hide = UIAdmin::Hide_Async(nullptr);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(console.Matching("Trying to hide a null view controller.").size(), 1u);
    EXPECT_FALSE(UIAdmin::IsBusy());
    EXPECT_EQ(UIAdmin::ActiveScreenName(), "NA");
}

TEST_F(StackTest, WaitForHiddenEndsWithTheHideOfThatTypeAndFailsAtClear) {
    // With no popup in use there is nothing to wait for, so the wait is complete from the start.
    EXPECT_TRUE(UIAdmin::WaitForHidden<PopupViewController>().IsCompleted());
    auto [home, popup] = HomeAndPopup();
    auto wait = UIAdmin::WaitForHidden<PopupViewController>();
    auto same = UIAdmin::WaitForHidden<PopupViewController>();
    EXPECT_FALSE(wait.IsCompleted());
    UIAdmin::Hide(popup);
    Tick(6);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_NO_THROW(same.GetResult());

    // Clear removes the screen without an ordinary hide, so the waiter gets an
    // OperationCanceledException and can tell the two endings apart.
    auto cleared = UIAdmin::WaitForHidden<HomeViewController>();
    UIAdmin::Clear();
    ASSERT_TRUE(cleared.IsCompleted());
    EXPECT_THROW(cleared.GetResult(), Platform::OperationCanceledException);
}

TEST_F(StackTest, ACancelledWaitForHiddenFailsEveryWaiterOfThatTypeButNotALaterOne) {
    auto* home = UIAdmin::Show<HomeViewController>();
    Platform::CancellationTokenSource source;
    auto withToken = UIAdmin::WaitForHidden<HomeViewController>(source.Token());
    // This wait has no token and still fails with the other one: waiters for the same type share
    // one outcome, so cancelling one cancels them all.
    auto without = UIAdmin::WaitForHidden<HomeViewController>();
    source.Cancel();
    EXPECT_THROW(withToken.GetResult(), Platform::OperationCanceledException);
    EXPECT_THROW(without.GetResult(), Platform::OperationCanceledException);

    // A wait begun after the cancellation waits for the next hide.
    auto later = UIAdmin::WaitForHidden<HomeViewController>();
    EXPECT_FALSE(later.IsCompleted());
    UIAdmin::Hide(home);
    Tick(6);
    ASSERT_TRUE(later.IsCompleted());
    EXPECT_NO_THROW(later.GetResult());
}

TEST_F(StackTest, AOneTimeHookIsNotCalledAgainForThatControllerButIsForANewInstanceAfterClear) {
    RecordingModifier modifier;
    // Makes the hooks report themselves done after their first call. The first show therefore
    // records four calls and the second only Every:Home. Done is remembered per controller
    // instance, so the new instance created after Clear gets all four again.
    modifier.doneAfterFirst = true;
    ViewControllerAdmin::RegisterModifier(&modifier);
    auto* home = UIAdmin::Show<HomeViewController>();
    UIAdmin::Hide(home);
    UIAdmin::Show<HomeViewController>();
    EXPECT_THAT(modifier.calls, ElementsAre("Pre:Home", "Post:Home", "Every:Home", "Transition:Home", "Every:Home"));
    modifier.calls.clear();
    UIAdmin::Clear();
    UIAdmin::Show<HomeViewController>();
    EXPECT_THAT(modifier.calls, ElementsAre("Pre:Home", "Post:Home", "Every:Home", "Transition:Home"));
    ViewControllerAdmin::RemoveModifier(&modifier);
}

TEST_F(StackTest, IsPopupActiveHoldsDuringAnyTransitionEvenWithOneScreen) {
    auto [home, popup] = HomeAndPopup();
    UIAdmin::Hide(popup);
    // The popup has already left the stack while its dimmer is still fading, yet IsPopupActive
    // stays true. It cannot be used as a test for more than one screen on the stack.
    EXPECT_EQ(UIAdmin::ViewControllers(), std::vector<ViewControllerBase*>{home});
    EXPECT_TRUE(UIAdmin::IsPopupActive());
    Tick(6);
    EXPECT_FALSE(UIAdmin::IsPopupActive());
}

TEST_F(StackTest, ATypedScreenGetsItsDataAndADataLessShowStillShowsIt) {
    auto* count = UIAdmin::Show<CountViewController>(std::any(7));
    EXPECT_EQ(count->ViewData(), 7);
    UIAdmin::Hide(count);
    // Created only now, so the count below covers the show with the wrong data type and not the
    // one before.
    Testing::ConsoleCapture console;
    UIAdmin::Show<CountViewController>(std::any(std::string("seven")));
    // The instance is the one that held 7. Data of the wrong type resets the value to 0, so
    // nothing stale from the earlier show remains.
    EXPECT_EQ(count->ViewData(), 0);
    EXPECT_TRUE(count->IsVisible());
    EXPECT_EQ(console.Matching("Trying to show a view with data of type int with data of type").size(), 1u);
}

TEST_F(StackTest, ClearDestroysTheScreensAndANewShowStartsAtOnce) {
    auto [home, popup] = HomeAndPopup();
    UIAdmin::Show<SecondPopupViewController>();
    UIAdmin::Hide(UIAdmin::GetVisible<SecondPopupViewController>());
    // The raw home pointer must not be followed once Clear has destroyed the screen. The Ref can
    // still be asked whether its target is alive.
    Platform::Ref<ViewControllerBase> oldHome(home);
    UIAdmin::Clear();
    Tick();
    EXPECT_FALSE(oldHome.IsAlive());
    EXPECT_TRUE(UIAdmin::ViewControllers().empty());
    auto* newHome = UIAdmin::Show<HomeViewController>();
    EXPECT_NE(newHome, nullptr);
    EXPECT_TRUE(newHome->IsVisible());
    EXPECT_FALSE(UIAdmin::IsBusy());
}

TEST_F(StackTest, TheTabPathShowsOutsideTheStackWithTheModifierPhasesAndNoToken) {
    RecordingModifier modifier;
    ViewControllerAdmin::RegisterModifier(&modifier);
    auto* popup = ViewControllerAdmin::Get<PopupViewController>(true);
    // Drops what creating the popup has journalled, so the list below holds only the entries of
    // the tab show. Unlike a show on the stack, that one ends without OnAfterShow.
    Journal().clear();
    UIAdmin::TabView_SetIsVisible(popup, true);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_TRUE(UIAdmin::ViewControllers().empty());
    EXPECT_FALSE(UIAdmin::IsBusy());
    EXPECT_THAT(modifier.calls, ElementsAre("Pre:Popup", "Post:Popup", "Every:Popup", "Transition:Popup"));
    EXPECT_THAT(Journal(), ElementsAre("Popup.LateInitialize", "Popup.OnShow"));
    UIAdmin::TabView_SetIsVisible(popup, false);
    EXPECT_FALSE(popup->Canvas()->Enabled());
    ViewControllerAdmin::RemoveModifier(&modifier);
}

TEST_F(StackTest, OnlyTheTopCanSwitchTheDimmerOffAndTheNextRefreshFadesItInAgain) {
    Testing::ConsoleCapture console;
    auto [home, popup] = HomeAndPopup();
    // Home lies under the popup, so the request is logged and changes nothing. The same call for
    // the popup, which is the top, takes effect at once.
    UIAdmin::HidePopupBackground(home);
    EXPECT_EQ(console.Matching("Only the top view controller can hide the popup background.").size(), 1u);
    EXPECT_TRUE(UIAdmin::PopupBackgroundCanvas()->Enabled());
    UIAdmin::HidePopupBackground(popup);
    EXPECT_FALSE(UIAdmin::PopupBackgroundCanvas()->Enabled());
    // A popup over a popup normally finds the dimmer ready and does not wait. Here it was switched
    // off, so this show enables it again and has to fade it in, hence the ticks.
    UIAdmin::Show<SecondPopupViewController>();
    EXPECT_TRUE(UIAdmin::PopupBackgroundCanvas()->Enabled());
    Tick(6);
    EXPECT_FALSE(UIAdmin::IsBusy());
}

TEST_F(StackTest, WithoutAnOverlayCameraObjectsGoToLayerZeroAndThereIsNoOverlayCanvas) {
    Platform::GameObject* object = Platform::GameObject::Create("Effect");
    // Starts on a layer other than 0, so that the check below proves a real change and not just
    // the default.
    object->SetLayer(5);
    UIAdmin::ToOverlayLayer(object, true);
    EXPECT_EQ(object->Layer(), 0);
    EXPECT_EQ(UIAdmin::OverlayCanvas(), nullptr);
    EXPECT_THROW(UIAdmin::ToOverlayUI(object->GetTransform()), Platform::InvalidOperationException);
}

TEST_F(StackTest, ALayerChangeTakesTheSpriteRenderersAndParticleSystemsBelowWhenAsked) {
    Platform::GameObject* root = Platform::GameObject::Create("Effect");
    auto child = [root](const char* name) {
        Platform::GameObject* object = Platform::GameObject::Create(name);
        object->GetTransform()->SetParent(root->GetTransform());
        return object;
    };
    Platform::GameObject* sprite = child("Sprite");
    sprite->AddComponent<Platform::SpriteRenderer>();
    // An inactive object is easily skipped by a search through the children, so this one makes
    // sure that it is included.
    sprite->SetActive(false);
    Platform::GameObject* particles = child("Particles");
    particles->AddComponent<Platform::ParticleSystem>();
    // Has neither a sprite renderer nor a particle system, so it keeps layer 0 even when the
    // children are included.
    Platform::GameObject* plain = child("Plain");
    UIAdmin::ToLayer(root, 3, false);
    EXPECT_EQ(particles->Layer(), 0) << "the object alone";
    UIAdmin::ToLayer(root, 7, true);
    EXPECT_EQ(root->Layer(), 7);
    EXPECT_EQ(sprite->Layer(), 7) << "inactive ones too";
    EXPECT_EQ(particles->Layer(), 7);
    EXPECT_EQ(plain->Layer(), 0);
}

TEST_F(StackTest, WaitChainHandsOutTheNextTokenWhenTheRunningTransitionEnds) {
    UIAdmin::Show<HomeViewController>();
    UIAdmin::Show<PopupViewController>();
    // WaitBusy only waits for the running transition. WaitChain also queues for a turn, and its
    // result is a token that the caller then holds.
    auto busy = UIAdmin::WaitBusy();
    auto chain = UIAdmin::WaitChain();
    EXPECT_FALSE(chain.IsCompleted());
    Tick(6);
    ASSERT_TRUE(chain.IsCompleted());
    EXPECT_TRUE(busy.IsCompleted());
    EXPECT_TRUE(UIAdmin::IsBusy()) << "the handed-out token is current until its holder completes it";
    // Completing the token gives the turn back. Until then the chain counts as busy and later
    // transitions have to wait.
    chain.GetResult()->TrySetResult();
    EXPECT_TRUE(UIAdmin::WaitBusy().IsCompleted());
}

// --- The chain goes on after every kind of failure ---

TEST_F(StackTest, AShowWhoseHookThrowsEndsItsTransitionAndTheNextOneRuns) {
    Testing::ConsoleCapture console;
    UIAdmin::Show<HomeViewController>();
    auto* popup = ViewControllerAdmin::Get<PopupViewController>(true);
    // The exception from the hook does not reach the caller: it is logged, the show yields null
    // and the turn is released.
    popup->throwOnShow = true;
    auto failed = UIAdmin::Show_Async<PopupViewController>();
    ASSERT_TRUE(failed.IsCompleted());
    EXPECT_EQ(failed.GetResult(), nullptr);
    EXPECT_EQ(console.Matching("the screen broke").size(), 1u);
    EXPECT_FALSE(UIAdmin::IsBusy());
    EXPECT_FALSE(UIAdmin::IsBeingUsed<SecondPopupViewController>());
    auto* second = UIAdmin::Show<SecondPopupViewController>();
    Tick(6);
    EXPECT_TRUE(second->IsVisible());
    EXPECT_TRUE(Interactable(second));
}

TEST_F(StackTest, AQueuedShowWhoseHookThrowsLeavesNoPendingEntry) {
    UIAdmin::Show<HomeViewController>();
    UIAdmin::Show<PopupViewController>();
    auto* second = ViewControllerAdmin::Get<SecondPopupViewController>(true);
    second->throwOnShow = true;
    UIAdmin::Show<SecondPopupViewController>();
    // A show that is still queued already counts as using its type. If the entry survived the
    // failed hook, the type would go on being reported as in use with no screen to show for it.
    EXPECT_TRUE(UIAdmin::IsBeingUsed<SecondPopupViewController>());
    Tick(6);
    EXPECT_FALSE(UIAdmin::IsBeingUsed<SecondPopupViewController>());
    EXPECT_FALSE(UIAdmin::IsBusy());
}

TEST_F(StackTest, AShowOfATypeNoTemplateProvidesLogsItsNameReturnsNoneAndEndsTheTransition) {
    Testing::ConsoleCapture console;
    auto show = UIAdmin::Show_Async<OrphanViewController>();
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_EQ(show.GetResult(), nullptr);
    EXPECT_EQ(console.Matching("OrphanViewController").size(), 1u);
    EXPECT_FALSE(UIAdmin::IsBusy());
    // The synchronous form is held to the same result as the asynchronous one. The console adds up
    // over both, so a total of two means one line for each show.
    EXPECT_EQ(UIAdmin::Show<OrphanViewController>(), nullptr);
    EXPECT_EQ(console.Matching("OrphanViewController").size(), 2u) << "one error line per show";
    EXPECT_FALSE(UIAdmin::IsBusy());
    EXPECT_NE(UIAdmin::Show<HomeViewController>(), nullptr);
}

TEST_F(StackTest, AClearDuringADimmerFadeStopsThatTransitionAndTheChainGoesOn) {
    UIAdmin::Show<HomeViewController>();
    UIAdmin::Show<PopupViewController>();
    Tick();
    auto queued = UIAdmin::Show_Async<SecondPopupViewController>();
    UIAdmin::Clear();
    EXPECT_FALSE(UIAdmin::IsBusy());
    auto* home = UIAdmin::Show<HomeViewController>();
    EXPECT_TRUE(home->IsVisible());
    // Runs longer than the six ticks a fade needs, so anything left over from the stopped
    // transition would have time to disturb the new one.
    Tick(8);
    EXPECT_FALSE(UIAdmin::IsBusy());
    // A queued show must complete even when Clear overtakes it, or code waiting for it would hang.
    ASSERT_TRUE(queued.IsCompleted());
}

class ModifierThatRemovesItself : public RecordingModifier {
public:
    bool TryModifyPreShow(ViewControllerBase*) override {
        // Removes itself while the pre-show phase is going through the modifiers, which changes
        // the list in the middle of the walk.
        ViewControllerAdmin::RemoveModifier(this);
        return false;
    }
};

TEST_F(StackTest, AModifierListChangedDuringAPhaseIsAnErrorAndTheChainGoesOn) {
    Testing::ConsoleCapture console;
    ModifierThatRemovesItself modifier;
    RecordingModifier other;
    ViewControllerAdmin::RegisterModifier(&modifier);
    ViewControllerAdmin::RegisterModifier(&other);
    EXPECT_EQ(UIAdmin::Show_Async<HomeViewController>().GetResult(), nullptr);
    EXPECT_EQ(console.Matching("modifiers changed while a show phase ran").size(), 1u);
    EXPECT_FALSE(UIAdmin::IsBusy());
    // The chain recovers completely: only the other modifier is still registered, and this show
    // runs its phases to the end. For the same reason, only that one is removed below.
    EXPECT_NE(UIAdmin::Show_Async<PopupViewController>().GetResult(), nullptr);
    ViewControllerAdmin::RemoveModifier(&other);
}

TEST_F(UIAdminTest, TheTopScreensBlockersRefusePointsOnlyWhileItIsOnTop) {
    InitializeAdmin({ScreenTemplate<HomeViewController>("Home", 0, [](Platform::GameObject& root, HomeViewController& vc) {
        // The blocker starts at x 10 and is 100 wide, so it covers x from 10 up to but not
        // including 110. The point at 10 is refused and the one at 110 is not.
        AddBlocker(root, vc, {10, 20, 100, 50});
    })});
    Tick();
    auto* home = UIAdmin::Show<HomeViewController>();
    EXPECT_TRUE(UIAdmin::IsOverBlocker({10, 20}));
    EXPECT_FALSE(UIAdmin::IsOverBlocker({110, 20}));
    UIAdmin::Hide(home);
    EXPECT_FALSE(UIAdmin::IsOverBlocker({10, 20}));
    UIAdmin::Show<HomeViewController>();
    // Hiding the screen did not discard its blocker: it counts again as soon as the screen is back
    // on top.
    EXPECT_TRUE(UIAdmin::IsOverBlocker({50, 40}));
}

}  // namespace
}  // namespace UITesting
