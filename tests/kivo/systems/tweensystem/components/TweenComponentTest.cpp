/*
 * Drives a component that shows, loops and hides its object through scale tweens, and a parent
 * that switches several such components as one. Most tests build an object from descriptions,
 * switch it through the component or the parent extensions, and tick the engine in quarter
 * seconds. Progress is read off the object's scale, and completion off the returned handle and the
 * object's active flag. The component keeps its own idea of shown or hidden apart from the
 * object's flag, so a test that wants a hide to play usually shows first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kivo/systems/audiosystem/data/SfxAudioClipData.h"
#include "kivo/systems/tweensystem/components/ComponentTestSupport.h"
#include "kivo/systems/tweensystem/components/GenericTweenComponentParentExtensions.h"
#include "kivo/systems/tweensystem/components/TweenComponent.h"
#include "kivo/systems/tweensystem/components/TweenComponentParent.h"
#include "kivo/systems/tweensystem/tweens/SequenceTweenField.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/SceneManager.h"

namespace {

using namespace Kivo::Systems::TweenSystem;
using Components::GenericTweenComponentParentExtensions;
using Components::TweenComponent;
using Components::TweenComponentParent;
using Main::TweenHandle;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// Inherits the teardown that destroys root objects before the scheduler is reset, so a test may
// end with a loop still running.
class TweenComponentTest : public TweenTesting::ComponentTest {
protected:
    // A hidden object whose component shows by growing from 0 to 1 in 1 s, loops 1 to 2 in 0.5 s
    // while shown and hides by shrinking to 0 in 0.5 s.
    TweenComponent* MakeShowHideLoop(const char* name = "Panel") {
        // The component is added while the object is still on. Switching the object off comes last
        // and bypasses the component, which has not been shown yet, so both then agree on hidden.
        Platform::GameObject* object = Platform::GameObject::Create(name);
        auto* component = object->AddComponent<TweenComponent>();
        component->ShowTweenDescription_ = ScaleDescription(0, 1, 1);
        component->ActiveTweenDescription_ = ScaleDescription(1, 2, 0.5f);
        component->HideTweenDescription_ = ScaleDescription(1, 0, 0.5f);
        object->SetActive(false);
        return component;
    }
    // Has no show or active description, so the hide is the one tween such a component can play.
    // The object stays on; the caller decides when it counts as shown.
    static TweenComponent* MakeHiding(Platform::GameObject* object, float hideDuration) {
        auto* component = object->AddComponent<TweenComponent>();
        component->HideTweenDescription_ = ScaleDescription(1, 0, hideDuration);
        return component;
    }
};

// Follows one full cycle. The show takes four ticks, each loop pass two and the hide two, so a
// check between ticks tells which tween wrote the scale.
TEST_F(TweenComponentTest, ShowingPlaysTheSoundAndTheShowTweenThenLoopsTheActiveTweenUntilHidden) {
    TweenComponent* component = MakeShowHideLoop();
    Platform::GameObject* object = component->GetGameObject();
    auto sfx = std::make_shared<Kivo::Systems::AudioSystem::Data::SfxAudioClipData>();
    // 441 silent samples at 44100 per second last 10 ms, far less than a tick. The test counts
    // started plays by the clip's name, so the content does not matter.
    sfx->SoundVariations_ = {Platform::AudioClip::Create("pop", std::vector<float>(441, 0.0f), 1, 44100)};
    component->ShowSfx_.Sfx = sfx;

    TweenHandle show = component->SetIsActive(true);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(ScaleOf(object), 0);  // start state applied in the same frame
    EXPECT_EQ(PlaysOf("pop"), 1);
    EXPECT_TRUE(show.IsActive());

    Tick(2);
    EXPECT_FLOAT_EQ(ScaleOf(object), 0.5f);
    Tick(2);  // the show tween completes and the loop's first tween starts at 1
    EXPECT_FALSE(show.IsActive());
    EXPECT_FLOAT_EQ(ScaleOf(object), 1);
    // One tick is half of the 0.5 s pass from 1 to 2, hence 1.5. The next two ticks finish this
    // pass and bring the following one to the same point.
    Tick();
    EXPECT_FLOAT_EQ(ScaleOf(object), 1.5f);
    Tick(2);  // second pass, a quarter in
    EXPECT_FLOAT_EQ(ScaleOf(object), 1.5f);

    // The loop is in mid-pass here. The hide starts from its own authored 1, not from the current
    // 1.5, so one tick of its two gives 0.5.
    TweenHandle hide = component->SetIsActive(false);
    EXPECT_TRUE(hide.IsActive());
    Tick();
    EXPECT_FLOAT_EQ(ScaleOf(object), 0.5f);  // the hide tween alone moves the scale
    EXPECT_TRUE(object->ActiveSelf());
    // The object goes off when the hide completes, not when it is requested; the check before this
    // tick still found it on.
    Tick();
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_THAT(ConsoleErrors(), SizeIs(0));
}

// Covers the calls that start no tween: a switch with animation turned off, and a request for the
// state the component already holds. Both hand back the default handle.
TEST_F(TweenComponentTest, SwitchingWithoutAnimationActsAtOnceAndReturnsTheDefaultHandle) {
    TweenComponent* component = MakeShowHideLoop();
    Platform::GameObject* object = component->GetGameObject();
    component->SetIsActive(true);
    TweenHandle handle = component->SetIsActive(false, false);
    EXPECT_TRUE(handle.IsDefault());
    EXPECT_FALSE(object->ActiveSelf());

    // The same state again changes nothing.
    EXPECT_TRUE(component->SetIsActive(false).IsDefault());
    // Switches the object on behind the component's back. The component still holds hidden, so the
    // next request to hide counts as no change and leaves the object on.
    object->SetActive(true);
    component->SetIsActive(false);
    EXPECT_TRUE(object->ActiveSelf());
}

// A cancelled tween must not be taken for a completed one: completion of a show starts the loop,
// and completion of a hide switches the object off.
TEST_F(TweenComponentTest, ACancelledHideLeavesTheObjectOnAndACancelledShowStartsNoLoop) {
    TweenComponent* component = MakeShowHideLoop();
    Platform::GameObject* object = component->GetGameObject();
    component->SetIsActive(true);
    Tick();
    component->CancelTween();
    // Eight ticks are 2 s, well past the end of the 1 s show. A loop started by the cancelled show
    // would have put the scale at 1 or above, not 0.25.
    Tick(8);
    EXPECT_FLOAT_EQ(ScaleOf(object), 0.25f);  // no loop moved it on

    component->SetIsActive(false);
    component->CancelTween();
    Tick(4);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(TweenComponentTest, AHideDescriptionThatMakesNoTweenLeavesTheObjectOnWithTheDefaultHandle) {
    Platform::GameObject* object = Platform::GameObject::Create("Panel");
    auto* component = object->AddComponent<TweenComponent>();
    // An empty sequence makes no tween.
    component->HideTweenDescription_ =
        std::make_shared<Helpers::TweenDescription>(std::make_shared<Tweens::SequenceTweenField>());
    // Makes the component hold shown. Without this the request to hide would be no change, and
    // would return the default handle without trying the description.
    component->SetIsActive(true);
    EXPECT_TRUE(component->SetIsActive(false).IsDefault());
    Tick(4);
    EXPECT_TRUE(object->ActiveSelf());
    // The failed hide is reported once, and the four ticks add no further line.
    EXPECT_THAT(ConsoleErrors(), SizeIs(1));
}

// A new object is on while its component, never shown, holds hidden. A plain request to hide would
// therefore change nothing; initializing has to act regardless. No tick runs before the check, so
// the 1 s hide is not played either.
TEST_F(TweenComponentTest, InitializingHidesAtOnceEvenWhenTheComponentBelievesItIsHidden) {
    Platform::GameObject* object = Platform::GameObject::Create("Panel");
    object->AddComponent<TweenComponent>()->HideTweenDescription_ = ScaleDescription(1, 0, 1);
    GenericTweenComponentParentExtensions::InitializeForTweenSetActive(object);
    EXPECT_FALSE(object->ActiveSelf());
}

// With true as second argument the same call shows with animation: after two ticks the 1 s tween
// from 0 to 1 stands at 0.5.
TEST_F(TweenComponentTest, InitializingAsShownPlaysTheShowTween) {
    TweenComponent* component = MakeShowHideLoop();
    GenericTweenComponentParentExtensions::InitializeForTweenSetActive(component->GetGameObject(), true);
    EXPECT_TRUE(component->GetGameObject()->ActiveSelf());
    Tick(2);
    EXPECT_FLOAT_EQ(ScaleOf(component->GetGameObject()), 0.5f);
}

// Without a tween component the extensions set the object's active flag themselves, so no ticks
// are needed. Cancelling has no tween to stop and ends with the object off, even right after it
// was switched on; a null object throws.
TEST_F(TweenComponentTest, APlainObjectIsSwitchedDirectlyAndCancellingSwitchesItOff) {
    Platform::GameObject* object = Platform::GameObject::Create("Plain");
    EXPECT_TRUE(GenericTweenComponentParentExtensions::TryTweenSetActive(object, false).IsDefault());
    EXPECT_FALSE(object->ActiveSelf());
    GenericTweenComponentParentExtensions::TryTweenSetActive(object, true);
    GenericTweenComponentParentExtensions::TryTweenCancel(object);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_THROW(GenericTweenComponentParentExtensions::TryTweenCancel(nullptr), Platform::ArgumentNullException);
}

// The slowest hide is neither first nor last in the list, so a parent that waited for just the
// first or the last child would complete too early.
TEST_F(TweenComponentTest, AParentsHandleCompletesWithTheSlowestHideAndOnlyThenSwitchesItsObjectOff) {
    Platform::GameObject* root = Platform::GameObject::Create("Root");
    auto* parent = root->AddComponent<TweenComponentParent>();
    std::vector<Platform::GameObject*> children;
    for (float duration : {0.5f, 1.5f, 1.0f}) {
        Platform::GameObject* child = Platform::GameObject::Create("Child");
        child->GetTransform()->SetParent(root->GetTransform(), false);
        parent->GenericTweenComponents_.push_back(MakeHiding(child, duration));
        children.push_back(child);
    }
    // Shows without animation first, so that the hide below is a real change of state.
    parent->SetIsActive(true, false);
    TweenHandle hide = GenericTweenComponentParentExtensions::TryTweenSetActive(root, false);
    // After 1 s the 0.5 s and 1 s hides are done and the 1.5 s one is not. The root must stay on
    // until then, because switching it off would take the children out of view in mid-hide.
    Tick(4);  // 1 s
    EXPECT_FALSE(children[0]->ActiveSelf());
    EXPECT_TRUE(children[1]->ActiveSelf());
    EXPECT_FALSE(children[2]->ActiveSelf());
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_TRUE(hide.IsActive());
    Tick(2);  // 1.5 s: the slowest completes; the combined handle at the next tick
    Tick();
    EXPECT_FALSE(hide.IsActive());
    EXPECT_FALSE(root->ActiveSelf());
}

// The sound child comes before the destroyed one in the list. Its hide must still run to the end
// although the call as a whole throws.
TEST_F(TweenComponentTest, AParentWithADestroyedComponentThrowsACatchableErrorAndLeavesNoWaitBehind) {
    Platform::GameObject* root = Platform::GameObject::Create("Root");
    auto* parent = root->AddComponent<TweenComponentParent>();
    Platform::GameObject* child = Platform::GameObject::Create("Child");
    parent->GenericTweenComponents_.push_back(MakeHiding(child, 0.5f));
    Platform::GameObject* gone = Platform::GameObject::Create("Gone");
    parent->GenericTweenComponents_.push_back(MakeHiding(gone, 0.5f));
    Platform::DestroyImmediate(gone);
    // No show came before, yet the child's hide plays with true as third argument. The exception
    // has to reach the caller directly from this call.
    EXPECT_THROW(parent->SetIsActive(false, true, true), Platform::MissingReferenceException);
    Tick(4);
    EXPECT_FALSE(child->ActiveSelf());
    // A wait left over from the failed call could still raise an error during the ticks; none may
    // be logged.
    EXPECT_THAT(ConsoleErrors(), SizeIs(0));
}

// A pass lasts one tick here. If each pass left its registration on the destruction token behind,
// about forty would have piled up; at most the current pass may hold one, and none may remain
// after hiding.
TEST_F(TweenComponentTest, TheActiveLoopGivesEachTokenRegistrationBack) {
    Platform::GameObject* object = Platform::GameObject::Create("Pulse");
    auto* component = object->AddComponent<TweenComponent>();
    component->ActiveTweenDescription_ = ScaleDescription(1, 2, 0.25f);
    component->SetIsActive(true, false);
    Tick(40);  // forty passes
    EXPECT_LE(component->GetCancellationTokenOnDestroy().RegisteredCallbackCountForTests(), 1u);
    component->SetIsActive(false, false);
    EXPECT_EQ(component->GetCancellationTokenOnDestroy().RegisteredCallbackCountForTests(), 0u);
}

TEST_F(TweenComponentTest, DestroyingTheObjectEndsTheLoopQuietly) {
    TweenComponent* component = MakeShowHideLoop();
    Platform::GameObject* object = component->GetGameObject();
    component->SetIsActive(true);
    // 1.5 s covers the 1 s show and 0.5 s of looping, so the object is destroyed while the loop is
    // at work, and the later ticks would bring out a stray access to it.
    Tick(6);
    Platform::DestroyImmediate(object);
    Tick(6);
    EXPECT_THAT(ConsoleErrors(), SizeIs(0));
}

TEST_F(TweenComponentTest, ValidatingWithoutDescriptionsLogsAnError) {
    auto* component = Platform::GameObject::Create("Bare")->AddComponent<TweenComponent>();
    component->OnValidate();
    // Asserted rather than expected, because the next line reads the first entry.
    ASSERT_THAT(ConsoleErrors(), SizeIs(1));
    EXPECT_THAT(ConsoleErrors()[0], HasSubstr("No tween descriptions set on TweenComponent."));
}

}  // namespace
