#include <gtest/gtest.h>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/AlphaTestSupport.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTween.h"
#include "kivo/systems/tweensystem/tweens/CanvasGroupAlphaTweenEditorExtensions.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTween;
using Kivo::Systems::TweenSystem::Tweens::CanvasGroupAlphaTweenEditorExtensions;
using Platform::UI::CanvasGroup;

class CanvasGroupAlphaTweenTest : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        group = MakeFaded<CanvasGroupAlpha>("Group", 0.8f);
    }

    CanvasGroup* group = nullptr;
};

TEST_F(CanvasGroupAlphaTweenTest, OptionsGiveTargetTimingAndWithoutAStartAlphaTheGroupsAlphaNow) {
    CanvasGroupAlphaTween::Options options(group, 2, Ease::Linear, 0.5f);
    CanvasGroupAlphaTween fromCurrent(options, 0.0f);
    CanvasGroupAlphaTween fromGiven(options, 0.2f, 0.4f);
    EXPECT_EQ(fromCurrent.Duration(), 2);
    EXPECT_EQ(fromCurrent.Delay(), 0.5f);

    fromCurrent.Update(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
    fromGiven.Update(0.5f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.3f);
}

TEST_F(CanvasGroupAlphaTweenTest, TheDurationAndEaseBuilderRunsWithoutDelayByDefault) {
    TweenHandle handle = CanvasGroupAlphaTweenEditorExtensions::AlphaTween(group, 0.0f, 2.0f, Ease::InQuad);
    Tick(4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.6f);
    Tick(4);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(handle.IsActive());
}

}  // namespace
