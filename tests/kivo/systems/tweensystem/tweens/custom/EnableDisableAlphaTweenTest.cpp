/*
 * Runs each check twice, once per trait type in the type list, with the trait supplying how alpha
 * is read and written. A test starts from an object at alpha 0.8, begins a one-second linear fade
 * through Switch and then steps quarter-second frames by hand, so alpha can be compared at known
 * points. The two directions are not mirror images: showing activates the object at the start of
 * the fade, hiding deactivates it at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/AlphaTestSupport.h"
#include "kivo/systems/tweensystem/tweens/custom/EnableDisableAlphaTween.h"
#include "platform/scene/SceneManager.h"

namespace {

using namespace TweenTesting;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::Custom::EnableDisableAlphaTween;
using ::testing::HasSubstr;

template <typename Faded>
class EnableDisableAlphaTweenTest : public TweenTest {
protected:
    // A show ends at this 0.9, a hide at 0. It differs from the 0.8 set up below, so a show that
    // merely restored the old alpha would fail.
    TweenHandle Switch(bool enable) {
        return EnableDisableAlphaTween::Create(faded, enable, 0.9f, TweenSettings::Linear(1));
    }
    float Alpha() const { return Faded::AlphaOf(*faded); }
    bool Active() const { return faded->GetGameObject()->ActiveSelf(); }

    void SetUp() override {
        TweenTest::SetUp();
        faded = MakeFaded<Faded>("Faded", 0.8f);
    }

    typename Faded::Component* faded = nullptr;
};

using FadedComponents = ::testing::Types<CanvasGroupAlpha, ImageAlpha>;
// Inside the typed tests the fixture is a dependent base class, which is why its members are
// reached through this->.
TYPED_TEST_SUITE(EnableDisableAlphaTweenTest, FadedComponents);

// Two of the four frames bring alpha halfway from 0.8 to 0, which is 0.4, with the object still
// on.
TYPED_TEST(EnableDisableAlphaTweenTest, HidingFadesToZeroAndSwitchesTheObjectOffWhenDone) {
    TweenHandle handle = this->Switch(false);
    this->Tick(2);
    EXPECT_FLOAT_EQ(this->Alpha(), 0.4f);
    EXPECT_TRUE(this->Active());
    this->Tick(2);
    EXPECT_FLOAT_EQ(this->Alpha(), 0.0f);
    EXPECT_FALSE(this->Active());
    EXPECT_FALSE(handle.IsActive());
}

// Four more frames would be enough to finish the fade, so a cancel that failed to stop it would
// show up as alpha 0 and an inactive object.
TYPED_TEST(EnableDisableAlphaTweenTest, ACancelledHideLeavesTheObjectOnAtTheAlphaReached) {
    TweenHandle handle = this->Switch(false);
    this->Tick(2);
    handle.Cancel();
    this->Tick(4);
    EXPECT_FLOAT_EQ(this->Alpha(), 0.4f);
    EXPECT_TRUE(this->Active());
}

// The object must be active before the first tick, or the fade would run unseen. Halfway from 0 to
// 0.9 is 0.45.
TYPED_TEST(EnableDisableAlphaTweenTest, ShowingSwitchesTheObjectOnAtOnceAndFadesToTheEnabledAlpha) {
    this->faded->GetGameObject()->SetActive(false);
    TypeParam::SetAlpha(*this->faded, 0.0f);
    this->Switch(true);
    EXPECT_TRUE(this->Active());
    this->Tick(2);
    EXPECT_FLOAT_EQ(this->Alpha(), 0.45f);
    this->Tick(2);
    EXPECT_FLOAT_EQ(this->Alpha(), 0.9f);
    EXPECT_TRUE(this->Active());
}

// The failed update ends the tween, yet its completion callback still runs once, so code waiting
// on the tween is not left hanging.
TYPED_TEST(EnableDisableAlphaTweenTest, AHideWhoseObjectIsDestroyedEndsWithOneErrorAndLaterCallbacksStillRun) {
    TweenHandle handle = this->Switch(false);
    std::vector<std::string> completions;
    handle.AddOnComplete([&completions] { completions.push_back("after"); });
    Platform::DestroyImmediate(this->faded->GetGameObject());
    this->Tick();

    auto errors = this->ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Exception while updating"));
    EXPECT_THAT(errors[0], HasSubstr(". Create @ "));
    EXPECT_EQ(completions, std::vector<std::string>{"after"});
}

}  // namespace
