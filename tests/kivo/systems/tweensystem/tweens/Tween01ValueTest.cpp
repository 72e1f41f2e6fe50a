/*
 * Checks a tween that passes an eased progress and a state value to a callback, with an optional
 * initialiser that replaces the state before it is first used. The fixture's two lists record what
 * the callback and the initialiser were given, and the tests compare whole lists, so a missing,
 * extra or reordered call fails. Some tests drive a tween by hand through Update, SetStart and
 * SetEnd; the others give it to the scheduler and advance time with Tick, a quarter of a second a
 * step. The last tests cover callbacks that throw, a destroyed object inside the state, and
 * allocations while running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/TweenTestSupport.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/Tween01Value.h"
#include "kivo/systems/tweensystem/tweens/Tween01ValueExtensions.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "support/AllocationCounter.h"

namespace {

using namespace TweenTesting;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::TweenExtensions;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::Tween01Value;
using Kivo::Systems::TweenSystem::Tweens::Tween01ValueExtensions;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// What the callback was handed: the eased progress and the state.
struct Call {
    float progress;
    int state;
    // Compares progress exactly. That holds because the expected values, such as 0.25 and 0.0625,
    // are exact in binary.
    bool operator==(const Call&) const = default;
};
using Calls = std::vector<Call>;

class Tween01ValueTest : public TweenTest {
protected:
    // The returned callback holds a pointer to the fixture, so a tween must not call it once the
    // test object is gone.
    Tween01Value<int>::UpdateAction Record() {
        return [this](float progress, const int& state) { calls.push_back({progress, state}); };
    }
    // Adds 10 to the state it is given, and notes what it saw.
    Tween01Value<int>::InitializeStateAction AddTen() {
        // Notes the state before adding to it. A 1 in the list therefore means the built state
        // came in, and an 11 would mean an already initialised one did.
        return [this](const int& state) {
            seenByInitialiser.push_back(state);
            return state + 10;
        };
    }

    Calls calls;
    std::vector<int> seenByInitialiser;
};

TEST_F(Tween01ValueTest, WithoutDelayTheCallbackRunsDuringTheStartAndTheStoredCopyInitialisesAgain) {
    // Without a delay, progress 0 is applied inside this call: the initialiser turns 1 into 11 and
    // the callback gets {0, 11}.
    TweenHandle handle = Tween01ValueExtensions::Tween01Value(1, TweenSettings::Linear(1), Record(), AddTen());
    EXPECT_EQ(calls, (Calls{{0, 11}}));
    EXPECT_EQ(seenByInitialiser, std::vector<int>{1});
    // The stored copy was taken before the start call initialised the caller's value.
    Tick();
    // The second entry is again 1, not 11, so the copy starts from the built state and the
    // callback keeps seeing 11 rather than 21.
    EXPECT_EQ(seenByInitialiser, (std::vector<int>{1, 1}));
    Tick(3);
    EXPECT_EQ(calls, (Calls{{0, 11}, {0.25f, 11}, {0.5f, 11}, {0.75f, 11}, {1, 11}}));
    // Two in total: one for the caller's value and one for the stored copy. Later ticks reuse the
    // result.
    EXPECT_EQ(seenByInitialiser.size(), 2u);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(Tween01ValueTest, WithADelayNothingRunsUntilTheDelayHasPassedAndTheInitialiserSeesTheBuiltState) {
    TweenHandle handle =
        Tween01ValueExtensions::Tween01Value(1, TweenSettings(1, Ease::Linear, 0.5f), Record(), AddTen());
    // At 0.25 s the half second of delay is still running, so neither function may have been
    // called.
    Tick();
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(seenByInitialiser.empty());
    Tick();
    // At 0.5 s the delay has just passed and progress is 0. As no start call was made, this is the
    // first and only initialisation.
    EXPECT_EQ(calls, (Calls{{0, 11}}));
    EXPECT_EQ(seenByInitialiser, std::vector<int>{1});
    // Four more ticks cover the one second of duration.
    Tick(4);
    EXPECT_EQ(seenByInitialiser.size(), 1u);
    EXPECT_EQ(calls.back(), (Call{1, 11}));
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(Tween01ValueTest, AnUpdateEasesTheCappedTimeAndFinishesFromOne) {
    struct Case {
        float t;
        bool applied;
        float progress;
        bool finished;
    };
    // Negative time counts as waiting, and zero already applies. Half way, InQuad gives 0.5 * 0.5
    // = 0.25. Time beyond 1 is capped, so 1.3 applies exactly 1 and finishes. NaN neither applies
    // nor finishes.
    const Case cases[] = {
        {-0.1f, false, 0, false},
        {0, true, 0, false},
        {0.5f, true, 0.25f, false},
        {1, true, 1, true},
        {1.3f, true, 1, true},
        {std::numeric_limits<float>::quiet_NaN(), false, 0, false},
    };
    for (const Case& c : cases) {
        calls.clear();
        seenByInitialiser.clear();
        // Built anew for each case, because the initialiser runs once per tween and a reused one
        // would already hold 12. The delay of 5 plays no part, since the time is passed to Update
        // directly.
        Tween01Value<int> tween(2, TweenSettings(1, Ease::InQuad, 5), Record(), AddTen());
        EXPECT_EQ(tween.Update(c.t), c.finished) << c.t;
        EXPECT_EQ(calls, (c.applied ? Calls{{c.progress, 12}} : Calls{})) << c.t;
        // A waiting update leaves the initialiser for later.
        EXPECT_EQ(seenByInitialiser.size(), c.applied ? 1u : 0u) << c.t;
        // Value shows the initialised state, 2 + 10 = 12, once an update has been applied, and the
        // built 2 until then.
        EXPECT_EQ(tween.Value(), c.applied ? 12 : 2) << c.t;
    }
}

TEST_F(Tween01ValueTest, WithoutInitialiserTheCallbackAlwaysSeesTheBuiltState) {
    // The returned handle is dropped on purpose: the tween still plays to its end, two ticks for
    // half a second.
    Tween01ValueExtensions::Tween01Value(7, TweenSettings::Linear(0.5f), Record());
    Tick(2);
    EXPECT_EQ(calls, (Calls{{0, 7}, {0.5f, 7}, {1, 7}}));
}

TEST_F(Tween01ValueTest, StartAndEndInitialiseOnceAndApplyZeroAndOne) {
    Tween01Value<int> tween(1, TweenSettings(2, Ease::InQuad, 1), Record(), AddTen());
    // SetEnd comes first to show that whichever of the two is called first initialises the state.
    // SetStart then reuses 11 instead of making it 21. Neither call waits for the delay of one
    // second.
    tween.SetEnd();
    tween.SetStart();
    EXPECT_EQ(calls, (Calls{{1, 11}, {0, 11}}));
    EXPECT_EQ(seenByInitialiser, std::vector<int>{1});
}

TEST_F(Tween01ValueTest, SettingsGiveDurationAndDelayAndALaterDelayCountsFromConstruction) {
    Tween01Value<int> tween(0, TweenSettings(2, Ease::InQuad, 0.5f), Record());
    EXPECT_EQ(tween.Duration(), 2);
    EXPECT_EQ(tween.Delay(), 0.5f);
    // Three ticks put the clock 0.75 s past construction. With the new delay of 0.25 s, 0.5 s of
    // the 2 s have been played, a quarter, and InQuad makes that 0.25 * 0.25 = 0.0625. Had
    // SetDelay restarted the clock, the update would still be waiting.
    Tick(3);
    tween.SetDelay(0.25f);
    EXPECT_EQ(tween.Delay(), 0.25f);
    EXPECT_FALSE(tween.Update());
    EXPECT_EQ(calls, (Calls{{0.0625f, 0}}));
}

TEST_F(Tween01ValueTest, SetTargetIsRefusedWithAnAssertionAndChangesNothing) {
    Tween01Value<int> tween(0, TweenSettings(1, Ease::Linear, 0.25f), Record());
    // The refusal shows up as a console message and not as an exception, so the test can go on to
    // read the unchanged duration and delay.
    tween.SetTarget(nullptr);
    EXPECT_FALSE(console.Matching("Tween01Value does not support SetTarget").empty());
    EXPECT_EQ(tween.Duration(), 1);
    EXPECT_EQ(tween.Delay(), 0.25f);
}

TEST_F(Tween01ValueTest, ABuiltTweenWaitsUntilRunAndItsClockRunsFromConstruction) {
    Tween01Value<int> tween = Tween01ValueExtensions::Tween01Value_NoRun(3, TweenSettings::Linear(1, 0.25f), Record());
    // Half a second passes before the tween is run, and it counts: after the next tick the clock
    // stands at 0.75 s, less 0.25 s of delay, which is progress 0.5.
    Tick(2);
    EXPECT_TRUE(calls.empty());
    TweenExtensions::RunCopied(tween);
    Tick();
    // The single entry also shows that RunCopied made no start call, although the delay had
    // already passed by then.
    EXPECT_EQ(calls, (Calls{{0.5f, 3}}));
}

// In the shared pool the running tween is the very object passed, so the start call's
// initialisation is the only one.
TEST_F(Tween01ValueTest, AValueTweenRunAsSharedObjectInitialisesOnce) {
    auto tween = std::make_shared<Tween01Value<int>>(1, TweenSettings::Linear(0.5f), Record(), AddTen());
    // Handing over a pointer means that the test and the scheduler share one tween. A value would
    // be copied and initialise a second time, as in the first test.
    TweenHandle handle = TweenAdmin::AddTween(std::shared_ptr<ITween>(tween));
    Tick(2);
    EXPECT_EQ(seenByInitialiser, std::vector<int>{1});
    EXPECT_EQ(calls, (Calls{{0, 11}, {0.5f, 11}, {1, 11}}));
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(Tween01ValueTest, AFailingCallbackOrInitialiserEndsTheTweenWithTheSchedulerErrorAndOthersRunOn) {
    struct Case {
        const char* name;
        Tween01Value<int>::UpdateAction update;
        Tween01Value<int>::InitializeStateAction initialise;
        const char* error;
    };
    auto throwing = [](const int&) -> int { throw std::runtime_error("initialiser broke"); };
    // A null callback becomes an empty std::function, which throws std::bad_function_call when
    // called. The second case has a working callback, so its error can come only from the
    // initialiser.
    const Case cases[] = {
        {"no callback", nullptr, nullptr, "std::bad_function_call"},
        {"throwing initialiser", [](float, const int&) {}, throwing, "initialiser broke"},
    };
    for (const Case& c : cases) {
        // Errors pile up in the console over the cases, so each case counts from where the last
        // one ended.
        const std::size_t errorsBefore = ConsoleErrors().size();
        bool completed = false;
        // The short delay keeps the start call from running the functions here, where the
        // exception would reach the test. They first run in the scheduler's update.
        TweenHandle failing =
            Tween01ValueExtensions::Tween01Value(0, TweenSettings::Linear(1, 0.1f), c.update, c.initialise);
        failing.AddOnComplete([&completed] { completed = true; });
        // Added after the failing tween, so it shows that the scheduler carries on past the
        // exception.
        TweenHandle healthy = Tween01ValueExtensions::Tween01Value(0, TweenSettings::Linear(5, 0.1f), Record());
        Tick();
        auto errors = ConsoleErrors();
        ASSERT_EQ(errors.size(), errorsBefore + 1) << c.name;
        const std::string& line = errors.back();
        EXPECT_THAT(line, StartsWith("[Kivo] [TweenAdmin] Exception while updating Tween01Value")) << c.name;
        // The error line names the place where the tween was created: googletest's TestBody, in
        // this source file.
        EXPECT_THAT(line, HasSubstr("TestBody @ ")) << c.name;
        EXPECT_THAT(line, HasSubstr("Tween01ValueTest.cpp:")) << c.name;
        EXPECT_THAT(line, HasSubstr(c.error)) << c.name;
        // Completion callbacks run even when a tween ends through an exception.
        EXPECT_TRUE(completed) << c.name;
        EXPECT_FALSE(failing.IsActive()) << c.name;
        EXPECT_TRUE(healthy.IsActive()) << c.name;
        // Its five seconds would otherwise run on into the next case.
        healthy.Cancel();
    }
}

TEST_F(Tween01ValueTest, AStateOnADestroyedObjectEndsTheTweenWithTheSchedulerErrorLine) {
    using Moved = std::pair<Platform::Ref<Platform::Transform>, float>;
    // The state refers to the transform through a Ref, so using it after the object's destruction
    // raises an error that the scheduler can catch and log.
    Platform::GameObject* object = Platform::GameObject::Create("Moved");
    auto move = [](float progress, const Moved& state) {
        state.first->SetPosition(Platform::Vector3(state.second * progress, 0, 0));
    };
    TweenHandle handle = Tween01ValueExtensions::Tween01Value(
        Moved(object->GetTransform(), 4.0f), TweenSettings::Linear(1), std::function<void(float, const Moved&)>(move));
    Tick();
    // One tick of four gives progress 0.25, and 4 * 0.25 = 1.
    EXPECT_FLOAT_EQ(object->GetTransform()->Position().x, 1);
    Platform::DestroyImmediate(object);
    Tick();
    auto errors = ConsoleErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], HasSubstr("Exception while updating Tween01Value"));
    EXPECT_THAT(errors[0], HasSubstr("has been destroyed"));
    EXPECT_FALSE(handle.IsActive());
}

// A state that would allocate on every copy is handed to the callback without one.
TEST_F(Tween01ValueTest, ARunningValueTweenAllocatesNothingPerTick) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    float sum = 0;
    // The vector needs heap memory for its 64 floats, so any copy made on the way to the callback
    // would be counted. A duration of 100 s keeps the tween running throughout.
    Tween01ValueExtensions::Tween01Value(std::vector<float>(64, 1.0f), TweenSettings::Linear(100),
                                         [&sum](float progress, const std::vector<float>& weights) {
                                             sum += progress * weights.front();
                                         });
    // The first update happens before counting starts, which keeps any one-time work out of the
    // result.
    Tick();
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    // Calls the scheduler directly, so that nothing else the Tick helper may do enters the count.
    for (int i = 0; i < 3; ++i) TweenAdmin::EarlyUpdate();
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
    // Shows that the callback was reached with progress above zero. A tween that did nothing would
    // also allocate nothing.
    EXPECT_GT(sum, 0);
}

}  // namespace
