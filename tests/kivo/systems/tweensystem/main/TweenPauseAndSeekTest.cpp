#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/main/TweenObjectOperations.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/object/Exceptions.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenExtensions;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Main::TweenObjectOperations;
using Kivo::Systems::TweenSystem::Tweens::Tween01;
using Values = std::vector<float>;

class TweenPauseAndSeekTest : public TweenTest {
protected:
    Tween01::UpdateAction Record() {
        return [this](float value) { values.push_back(value); };
    }
    // Linear over 2 s after a delay of 1 s.
    std::shared_ptr<Tween01> Object() { return std::make_shared<Tween01>(TweenSettings(2, Ease::Linear, 1), Record()); }

    Values values;
};

TEST_F(TweenPauseAndSeekTest, APausedHandleIsSkippedByTheTicksAndNeverCompletes) {
    Tween01 tween(1, Ease::Linear, Record());
    TweenHandle handle = TweenExtensions::Run(tween);
    bool completed = false;
    handle.AddOnComplete([&] { completed = true; });
    Tick();
    handle.SetPaused(true);
    EXPECT_TRUE(handle.IsPaused());
    Tick(8);
    EXPECT_EQ(values, (Values{0, 0.25f}));
    EXPECT_FALSE(completed);
    EXPECT_TRUE(handle.IsActive_ReadOnly());
    // Its clock ran on meanwhile: unpaused, it finishes at the next tick.
    handle.SetPaused(false);
    Tick();
    EXPECT_TRUE(completed);
}

TEST_F(TweenPauseAndSeekTest, ASeekShowsTheStateAtATimeOfTheDelayAndDurationWithoutRunning) {
    struct Case {
        float time;
        float value;
    };
    Tween01 tween(TweenSettings(2, Ease::Linear, 1), Record());
    TweenHandle handle = TweenExtensions::Run(tween);
    handle.SetPaused(true);
    EXPECT_FLOAT_EQ(handle.TotalLength(), 3);
    for (Case c : {Case{0.5f, 0}, Case{2, 0.5f}, Case{3, 1}, Case{7, 1}, Case{1, 0}, Case{-1, 0}}) {
        values.clear();
        handle.GoTo(c.time);
        EXPECT_EQ(values, Values{c.value}) << c.time;
    }
    // At its end it still runs: nothing completes a tween that is only sought.
    EXPECT_TRUE(handle.IsActive_ReadOnly());
}

TEST_F(TweenPauseAndSeekTest, AZeroDurationJumpsToItsEndOnceTheDelayHasPassed) {
    auto tween = std::make_shared<Tween01>(TweenSettings(0, Ease::Linear, 1), Record());
    TweenObjectOperations::GoTo(tween, 0.5f);
    TweenObjectOperations::GoTo(tween, 1.5f);
    EXPECT_EQ(values, (Values{0, 1}));
}

TEST_F(TweenPauseAndSeekTest, StoppingAHandleCancelsItWithoutCompleting) {
    Tween01 tween(1, Ease::Linear, Record());
    TweenHandle handle = TweenExtensions::Run(tween);
    bool completed = false, cancelled = false;
    handle.AddOnComplete([&] { completed = true; });
    TweenAdmin::AddOnCancel(handle, [&] { cancelled = true; });
    handle.Stop();
    Tick(8);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(handle.IsActive_ReadOnly());
    // An ended handle reads as nothing and moves nothing.
    values.clear();
    handle.GoTo(0.5f);
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(handle.TotalLength(), 0);
    EXPECT_FALSE(handle.IsPaused());
}

TEST_F(TweenPauseAndSeekTest, AnObjectIsPausedSoughtAndStoppedInTheSharedPool) {
    std::shared_ptr<ITween> tween = Object();
    TweenHandle handle = TweenAdmin::AddTween(std::as_const(tween));
    bool completed = false;
    handle.AddOnComplete([&] { completed = true; });
    TweenObjectOperations::SetPaused(tween, true);
    EXPECT_TRUE(TweenObjectOperations::IsPaused(tween));
    Tick(20);
    EXPECT_TRUE(values.empty());
    EXPECT_FLOAT_EQ(TweenObjectOperations::TotalLength(tween), 3);
    TweenObjectOperations::GoTo(tween, 2.5f);
    EXPECT_EQ(values, Values{0.75f});
    TweenObjectOperations::Stop(tween);
    EXPECT_FALSE(handle.IsActive_ReadOnly());
    EXPECT_FALSE(completed);
}

TEST_F(TweenPauseAndSeekTest, AnObjectOutsideTheSchedulerIsSoughtAndItsPauseAndStopDoNothing) {
    std::shared_ptr<ITween> tween = Object();
    TweenObjectOperations::SetPaused(tween, true);
    EXPECT_FALSE(TweenObjectOperations::IsPaused(tween));
    TweenObjectOperations::GoTo(tween, 2);
    TweenObjectOperations::Stop(tween);
    EXPECT_EQ(values, Values{0.5f});
    EXPECT_THROW(TweenObjectOperations::GoTo(nullptr, 1), Platform::ArgumentNullException);
}

}  // namespace
