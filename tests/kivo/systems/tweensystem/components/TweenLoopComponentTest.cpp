#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivo/systems/tweensystem/components/ComponentTestSupport.h"
#include "kivo/systems/tweensystem/components/TweenLoopComponent.h"
#include "kivo/systems/tweensystem/tweens/ScaleTween.h"
#include "platform/scene/SceneManager.h"

namespace {

using namespace Kivo::Systems::TweenSystem;
using Components::TweenLoopComponent;
using ::testing::SizeIs;

class TweenLoopComponentTest : public TweenTesting::ComponentTest {
protected:
    // An object that loops a scale from 1 to 2 over 1 s; the loop starts when the component is
    // enabled with the description set.
    TweenLoopComponent* MakeLooping() {
        Platform::GameObject* object = Platform::GameObject::Create("Looping");
        auto* component = object->AddComponent<TweenLoopComponent>();
        component->SetEnabled(false);
        component->ActiveTweenDescription_ = ScaleDescription(1, 2, 1);
        component->SetEnabled(true);
        return component;
    }
    // 0 once no scale tween runs (the pool's highest slot in use is then -1).
    static int ScaleTweensInUse() {
        auto info = Main::TweenAdmin::PoolInfoForTests<Tweens::ScaleTween>();
        return info ? info->InclusiveMaxIndex + 1 : 0;
    }
};

TEST_F(TweenLoopComponentTest, TheLoopRepeatsWhileTheObjectIsActive) {
    TweenLoopComponent* component = MakeLooping();
    Platform::GameObject* object = component->GetGameObject();
    Tick(2);
    EXPECT_FLOAT_EQ(ScaleOf(object), 1.5f);
    Tick(3);  // 1.25 s: the second pass, a quarter in
    EXPECT_FLOAT_EQ(ScaleOf(object), 1.25f);
}

TEST_F(TweenLoopComponentTest, DisablingOnlyTheComponentKeepsTheLoopAndEnablingAgainReplacesIt) {
    TweenLoopComponent* component = MakeLooping();
    Platform::GameObject* object = component->GetGameObject();
    Tick(2);
    component->SetEnabled(false);
    Tick();
    EXPECT_FLOAT_EQ(ScaleOf(object), 1.75f);
    component->SetEnabled(true);  // the running tween is cancelled and a new pass starts at 1
    EXPECT_FLOAT_EQ(ScaleOf(object), 1);
    Tick(2);
    EXPECT_FLOAT_EQ(ScaleOf(object), 1.5f);
    Tick(3);  // the old loop, were it still running, would write its own pass here
    EXPECT_FLOAT_EQ(ScaleOf(object), 1.25f);
}

TEST_F(TweenLoopComponentTest, DeactivatingTheObjectEndsTheLoopAfterTheCurrentTween) {
    TweenLoopComponent* component = MakeLooping();
    Platform::GameObject* object = component->GetGameObject();
    Tick(2);
    object->SetActive(false);
    Tick(2);
    EXPECT_FLOAT_EQ(ScaleOf(object), 2);
    Tick(8);
    EXPECT_FLOAT_EQ(ScaleOf(object), 2);
    EXPECT_EQ(ScaleTweensInUse(), 0);
}

TEST_F(TweenLoopComponentTest, TheLoopGivesEachTokenRegistrationBackAndEndsWhenDestroyed) {
    TweenLoopComponent* component = MakeLooping();
    Tick(40);
    EXPECT_LE(component->GetCancellationTokenOnDestroy().RegisteredCallbackCountForTests(), 1u);
    Platform::DestroyImmediate(component->GetGameObject());
    Tick(8);
    EXPECT_EQ(ScaleTweensInUse(), 0);
    EXPECT_THAT(ConsoleErrors(), SizeIs(0));
}

}  // namespace
