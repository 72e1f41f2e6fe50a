/*
 * Drives a TweenWrapper by hand over a two-second linear tween and checks where it ends up, which
 * callbacks it runs and what the tween is told to show. The wrapper rests at the start facing
 * Forward or at the end facing Backward, and a seek in between takes its direction from the way it
 * moved. Callbacks and tween write into two lists of the fixture, heard and shown, which the tests
 * compare line by line. Later tests cover both kinds of tween, disposal, changes to the callbacks
 * during a seek, and tweens the wrapper does not know.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <utility>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "framework/FrameworkTest.h"
#include "framework/core/animation/KivoTweenPackages.h"
#include "framework/core/animation/TweenCallbacks.h"
#include "framework/core/animation/TweenWrapper.h"
#include "kivo/core/types/easing/Ease.h"
#include "kivo/systems/tweensystem/helpers/TweenExtensions.h"
#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "kivo/systems/tweensystem/main/TweenAdmin.h"
#include "kivo/systems/tweensystem/main/TweenHandle.h"
#include "kivo/systems/tweensystem/tweens/Tween01.h"
#include "platform/object/Exceptions.h"
#include "platform/object/Listener.h"
#include "sdk/gamedata/Analytics.h"
#include "support/VendorCalls.h"

namespace FrameworkTests {
namespace {

using namespace Velmo::Tamber::Animation;
using Kivo::Core::Vendor::Ease;
using Kivo::Systems::TweenSystem::ITween;
using Kivo::Systems::TweenSystem::TweenExtensions;
using Kivo::Systems::TweenSystem::TweenSettings;
using Kivo::Systems::TweenSystem::Main::TweenAdmin;
using Kivo::Systems::TweenSystem::Main::TweenHandle;
using Kivo::Systems::TweenSystem::Tweens::Tween01;
using Lines = std::vector<std::string>;
using enum TweenDirection;

class TweenWrapperTest : public FrameworkTest {
protected:
    // The tween admin is reset and started afresh so no tween of an earlier test is left in it.
    // Registering the packages is what lets a wrapper recognise tween objects and handles; one
    // test below takes them away again.
    void SetUp() override {
        FrameworkTest::SetUp();
        TweenAdmin::ResetForTests();
        TweenAdmin::Initialize();
        KivoTweenPackages::Register();
    }
    void TearDown() override {
        TweenAdmin::ResetForTests();
        FrameworkTest::TearDown();
    }

    // A linear tween object of 2 s that records what it shows.
    std::shared_ptr<ITween> Object(float duration = 2, float delay = 0) {
        // Being linear, the tween shows the fraction of its duration that has passed after the
        // delay: 0.5 at 1 s of 2 s. The lambda writes to the fixture, so the tween must not run
        // after the fixture is gone.
        return std::make_shared<Tween01>(TweenSettings(duration, Ease::Linear, delay),
                                         [this](float value) { shown.push_back(value); });
    }

    Platform::Listener<> Heard(const std::string& name) {
        return Platform::Listener<>(name, [this, name] { heard.push_back(name); });
    }
    Platform::Listener<float> HeardValue(const std::string& name) {
        // The g format keeps six significant digits, so 1.2f is written as "1.2" and 2 as "2",
        // which lets the expected lines be plain text.
        return Platform::Listener<float>(name, [this, name](float value) { heard.push_back(fmt::format("{} {:g}", name, value)); });
    }

    // All fourteen, checkpoints at 1 s and at half the timeline.
    void AddAll(TweenWrapper& wrapper) {
        // The order of adding is the order in which the lines are heard, so moving a call here
        // changes the expected lists. On the 2 s timeline 1 s and the fraction 0.5 are the same
        // point, so a plain checkpoint and its normalized twin are heard together.
        wrapper.AddCallback(std::make_shared<TweenForwardStartCallback>(Heard("fstart")));
        wrapper.AddCallback(std::make_shared<TweenForwardEndCallback>(Heard("fend")));
        wrapper.AddCallback(std::make_shared<TweenBackwardStartCallback>(Heard("bstart")));
        wrapper.AddCallback(std::make_shared<TweenBackwardEndCallback>(Heard("bend")));
        wrapper.AddCallback(std::make_shared<TweenForwardUpdateCallback>(HeardValue("fupd")));
        wrapper.AddCallback(std::make_shared<TweenBackwardUpdateCallback>(HeardValue("bupd")));
        wrapper.AddCallback(std::make_shared<TweenUpdateCallback>(HeardValue("upd")));
        wrapper.AddCallback(std::make_shared<TweenForwardNormalizedUpdateCallback>(HeardValue("fnorm")));
        wrapper.AddCallback(std::make_shared<TweenBackwardNormalizedUpdateCallback>(HeardValue("bnorm")));
        wrapper.AddCallback(std::make_shared<TweenNormalizedUpdateCallback>(HeardValue("norm")));
        wrapper.AddCallback(std::make_shared<TweenForwardCheckpointCallback>(1.0f, Heard("fcheck")));
        wrapper.AddCallback(std::make_shared<TweenBackwardCheckpointCallback>(1.0f, Heard("bcheck")));
        wrapper.AddCallback(std::make_shared<TweenForwardNormalizedCheckpointCallback>(0.5f, Heard("fncheck")));
        wrapper.AddCallback(std::make_shared<TweenBackwardNormalizedCheckpointCallback>(0.5f, Heard("bncheck")));
    }

    std::vector<float> shown;
    Lines heard;
};

TEST_F(TweenWrapperTest, SeeksMoveBetweenTheRestsAndPositionsAsTheTableSays) {
    struct Step {
        float to;
        // When none is given, the expected time follows from the direction: 0 for Forward, 2 for
        // Backward.
        std::optional<float> time;  // none: resting
        TweenDirection direction;
    };
    struct Case {
        const char* name;
        TweenDirection initial;
        std::vector<Step> steps;
    };
    // Reaching an end turns the direction round: a seek to 5 is clamped to 2 and leaves the
    // wrapper facing Backward, and -3 is then clamped to 0 and leaves it facing Forward. Two
    // millionths of arithmetic are not needed to get there, since 2 - 1e-6 already counts as the
    // end. A seek to the current time moves nothing, so 1.5, 1, 1 stays Backward.
    const std::vector<Case> cases = {
        {"forward from the start", Forward, {{0.5f, 0.5f, Forward}, {1.5f, 1.5f, Forward}}},
        {"back to the start", Forward, {{1, 1, Forward}, {0.5f, 0.5f, Backward}, {0, {}, Forward}}},
        {"within a millionth of the end", Forward, {{1, 1, Forward}, {2 - 1e-6f, {}, Backward}}},
        {"clamped beyond both ends", Forward, {{5, {}, Backward}, {-3, {}, Forward}}},
        {"the same time keeps the direction", Forward, {{1.5f, 1.5f, Forward}, {1, 1, Backward}, {1, 1, Backward}}},
        {"zero from the start stays forward", Forward, {{0, 0, Forward}}},
        {"from the end", Backward, {{2, 2, Backward}, {1, 1, Backward}, {1.5f, 1.5f, Forward}}},
        {"from the end straight to 0", Backward, {{0, {}, Forward}}},
    };
    for (const Case& c : cases) {
        TweenWrapper wrapper(Object(), c.initial);
        // A wrapper created facing Backward starts at the end of the timeline, not at 0.
        EXPECT_FLOAT_EQ(wrapper.CurrentTime(), c.initial == Backward ? 2 : 0) << c.name;
        for (const Step& step : c.steps) {
            wrapper.GoTo(step.to);
            EXPECT_EQ(wrapper.Direction, step.direction) << c.name << " to " << step.to;
            EXPECT_FLOAT_EQ(wrapper.CurrentTime(), step.time ? *step.time : (step.direction == Backward ? 2 : 0))
                << c.name << " to " << step.to;
        }
    }
}

TEST_F(TweenWrapperTest, EachCallbackHearsItsEventsOfASeek) {
    struct Case {
        const char* name;
        TweenDirection initial;
        std::vector<float> before;
        float to;
        Lines expected;
    };
    // A checkpoint is heard when a seek starts on it or before it and goes beyond: 1 to 1.5 passes
    // the one at 1 s, 1.2 to 1.4 does not. One seek over the whole timeline reports the end it
    // reaches and the start of the way back, without the start of the way it took: 0 to 2 gives
    // "fend" and "bstart" but no "fstart". Reaching the end from 1.5 gives "fend" alone.
    const std::vector<Case> cases = {
        {"leaving the start past a checkpoint", Forward, {}, 1.2f,
         {"fstart", "fupd 1.2", "upd 1.2", "fnorm 0.6", "norm 0.6", "fcheck", "fncheck"}},
        {"stopping exactly on the checkpoint, then on from it", Forward, {1}, 1.5f,
         {"fupd 1.5", "upd 1.5", "fnorm 0.75", "norm 0.75", "fcheck", "fncheck"}},
        {"past the checkpoint already", Forward, {1.2f}, 1.4f, {"fupd 1.4", "upd 1.4", "fnorm 0.7", "norm 0.7"}},
        {"near enough to the end", Forward, {1.5f}, 2 - 1e-6f,
         {"fend", "fupd 2", "upd 2", "fnorm 1", "norm 1"}},
        {"from the start straight to the end", Forward, {}, 2,
         {"fend", "bstart", "fupd 2", "upd 2", "fnorm 1", "norm 1", "fcheck", "fncheck"}},
        {"from the end straight to 0", Backward, {}, 0,
         {"fstart", "bend", "bupd 0", "upd 0", "bnorm 0", "norm 0", "bcheck", "bncheck"}},
        {"backward over the checkpoint", Forward, {1.5f}, 0.5f,
         {"bupd 0.5", "upd 0.5", "bnorm 0.25", "norm 0.25", "bcheck", "bncheck"}},
        {"the same time again", Forward, {1.5f}, 1.5f, {"fupd 1.5", "upd 1.5", "fnorm 0.75", "norm 0.75"}},
    };
    for (const Case& c : cases) {
        TweenWrapper wrapper(Object(), c.initial);
        AddAll(wrapper);
        for (float time : c.before) wrapper.GoTo(time);
        // The seeks in before only bring the wrapper into position; what they reported is dropped
        // so that just the last seek is compared.
        heard.clear();
        wrapper.GoTo(c.to);
        EXPECT_EQ(heard, c.expected) << c.name;
    }
}

TEST_F(TweenWrapperTest, ANormalizedCheckpointComparesFractionsOfTheDuration) {
    TweenWrapper wrapper(Object());
    wrapper.AddCallback(std::make_shared<TweenForwardNormalizedCheckpointCallback>(0.5f, Heard("half")));
    // 0.8 s is 0.4 of the duration, short of the checkpoint at 0.5; 1.2 s is 0.6 and passes it.
    // Going on to 0.7 must not report it again.
    wrapper.GoTo(0.8f);
    wrapper.GoTo(1.2f);
    EXPECT_EQ(heard, Lines{"half"});
    wrapper.GoTo(1.4f);
    EXPECT_EQ(heard, Lines{"half"});
    // Fractions are clamped like times: 1.5 becomes 1, which is 2 s and the resting place at the
    // end.
    wrapper.GoToNormalized(1.5f);
    EXPECT_FLOAT_EQ(wrapper.CurrentTime(), 2);
    EXPECT_EQ(wrapper.Direction, Backward);
}

TEST_F(TweenWrapperTest, TheObjectIsPausedAndSoughtAfterTheCallbacksRan) {
    // The delay is part of the timeline, so the wrapper's duration is 1 + 2 = 3 s.
    std::shared_ptr<ITween> tween = Object(2, 1);
    TweenHandle handle = TweenAdmin::AddTween(std::as_const(tween));
    TweenWrapper wrapper(tween);
    EXPECT_EQ(wrapper.Library(), TweenWrapper::TweenLibrary::ObjectTweens);
    EXPECT_FLOAT_EQ(wrapper.Duration(), 3);
    // Twenty frames of 0.25 s are 5 s, more than the whole timeline. Nothing shown means that
    // wrapping the running tween paused it.
    RunFrames(20, 0.25);
    EXPECT_TRUE(shown.empty());
    std::vector<std::size_t> shownWhenAsked;
    wrapper.AddCallback(std::make_shared<TweenUpdateCallback>(
        Platform::Listener<float>("Asked", [&](float) { shownWhenAsked.push_back(shown.size()); })));
    // 2 s less the delay of 1 s is 1 s of 2 s, so the tween shows 0.5. The callback still counts
    // zero shown values, which proves the order: callbacks first, then the seek of the tween.
    wrapper.GoTo(2);
    EXPECT_EQ(shownWhenAsked, std::vector<std::size_t>{0});
    EXPECT_EQ(shown, std::vector<float>{0.5f});
    // Killing the wrapper ends the tween in the admin too, as the handle taken before wrapping
    // shows.
    wrapper.Kill();
    EXPECT_FALSE(handle.IsActive_ReadOnly());
}

// The same promises for a tween that is already running and known only by its handle.
TEST_F(TweenWrapperTest, AHandleIsPausedSoughtAndStoppedWithoutCompleting) {
    Tween01 tween(TweenSettings(2, Ease::Linear, 0), [this](float value) { shown.push_back(value); });
    TweenHandle handle = TweenExtensions::Run(tween);
    bool completed = false;
    handle.AddOnComplete([&] { completed = true; });
    TweenWrapper wrapper(handle);
    EXPECT_EQ(wrapper.Library(), TweenWrapper::TweenLibrary::HandleTweens);
    EXPECT_FLOAT_EQ(wrapper.Duration(), 2);
    RunFrames(20, 0.25);
    wrapper.GoToNormalized(0.25f);
    // The 5 s of frames would have carried a running tween to its end; only 0 and the sought 0.25
    // are shown.
    EXPECT_EQ(shown, (std::vector<float>{0, 0.25f}));
    wrapper.GoTo(2);
    // Seeking to the very end does not finish the tween: the handle stays active until disposal,
    // and neither step calls the completion action.
    EXPECT_TRUE(handle.IsActive_ReadOnly());
    wrapper.Dispose();
    EXPECT_FALSE(handle.IsActive_ReadOnly());
    EXPECT_FALSE(completed);
}

TEST_F(TweenWrapperTest, DisposalRestsAtTheStartOnceAndRefusesEveryChangeAfterwards) {
    TweenWrapper wrapper(Object(), Backward);
    AddAll(wrapper);
    wrapper.GoTo(1);
    wrapper.Dispose();
    // A second disposal is allowed and changes nothing, whereas Kill on a disposed wrapper throws
    // like the other changing calls. State can still be read: the wrapper reports time 0 and
    // Forward, though it began at the end.
    wrapper.Dispose();
    EXPECT_TRUE(wrapper.IsDisposed());
    EXPECT_EQ(wrapper.Direction, Forward);
    EXPECT_EQ(wrapper.CurrentTime(), 0);
    auto callback = std::make_shared<TweenUpdateCallback>(HeardValue("late"));
    EXPECT_THROW(wrapper.GoTo(1), Platform::ObjectDisposedException);
    EXPECT_THROW(wrapper.GoToNormalized(1), Platform::ObjectDisposedException);
    EXPECT_THROW(wrapper.AddCallback(callback), Platform::ObjectDisposedException);
    EXPECT_THROW(wrapper.RemoveCallback(callback), Platform::ObjectDisposedException);
    EXPECT_THROW(wrapper.ClearCallbacks(), Platform::ObjectDisposedException);
    EXPECT_THROW(wrapper.Kill(), Platform::ObjectDisposedException);
}

TEST_F(TweenWrapperTest, AMissingTweenIsRefusedByName) {
    // Caught by hand because the name of the refused parameter is checked as well as the exception
    // type.
    try {
        TweenWrapper wrapper{std::any()};
        FAIL() << "an empty value was taken";
    } catch (const Platform::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "tweenOrSequence");
    }
    // A typed but null pointer is refused in the same way as an empty value.
    EXPECT_THROW(TweenWrapper(std::shared_ptr<ITween>()), Platform::ArgumentNullException);
}

TEST_F(TweenWrapperTest, CallbacksAddedOrRemovedDuringASeekCountFromTheNextOne) {
    TweenWrapper wrapper(Object());
    auto late = std::make_shared<TweenUpdateCallback>(HeardValue("late"));
    // Declared before it is created so that the lambda can capture it by reference and remove its
    // own callback while running.
    std::shared_ptr<TweenCallback> self;
    self = std::make_shared<TweenUpdateCallback>(Platform::Listener<float>("Changing", [&](float) {
        heard.push_back("changing");
        wrapper.AddCallback(late);
        wrapper.RemoveCallback(self);
    }));
    auto after = std::make_shared<TweenUpdateCallback>(HeardValue("after"));
    wrapper.AddCallback(self);
    wrapper.AddCallback(after);
    wrapper.GoTo(0.5f);
    // The seek works on the callbacks as they were when it began: "late" is not yet asked, and
    // removing the running callback does not make the seek skip "after".
    EXPECT_EQ(heard, (Lines{"changing", "after 0.5"}));
    heard.clear();
    wrapper.GoTo(1);
    EXPECT_EQ(heard, (Lines{"after 1", "late 1"}));
    // The same callback twice is asked twice; a removal takes the first.
    wrapper.AddCallback(after);
    wrapper.RemoveCallback(late);
    heard.clear();
    wrapper.GoTo(1.5f);
    EXPECT_EQ(heard, (Lines{"after 1.5", "after 1.5"}));
}

TEST_F(TweenWrapperTest, AnActionThatThrowsLeavesTheOthersAndTheTweenToRun) {
    TweenWrapper wrapper(Object());
    // This callback runs first, since the seek leaves the start. Its exception must not stop the
    // update callback behind it, nor the seek of the tween to 1 s of 2 s, shown as 0.5.
    wrapper.AddCallback(std::make_shared<TweenForwardStartCallback>(
        Platform::Listener<>("Broken", [] { throw std::runtime_error("broken"); })));
    wrapper.AddCallback(std::make_shared<TweenUpdateCallback>(HeardValue("upd")));
    wrapper.GoTo(1);
    EXPECT_EQ(heard, Lines{"upd 1"});
    EXPECT_EQ(shown, std::vector<float>{0.5f});
}

TEST_F(TweenWrapperTest, AnUnsupportedTweenIsReportedNotThrownAndItsFractionsStayNumbers) {
    AddBridge();
    Velmo::Ostrel::GameData::Analytics::Init();
    RunFrames(1);
    // Reports made during start-up are counted first, so the two messages below are the ones
    // caused by the constructor.
    const std::size_t before = Testing::VendorCalls("analytics").size();
    TweenWrapper wrapper(std::any(42));
    const auto calls = Testing::VendorCalls("analytics");
    ASSERT_EQ(calls.size(), before + 2);
    EXPECT_EQ(calls[before]["message"], "Unsupported tween type: int");
    EXPECT_EQ(calls[before + 1]["message"], "Tween duration must be greater than zero.");
    EXPECT_EQ(wrapper.Library(), TweenWrapper::TweenLibrary::Unknown);
    // An unknown tween has a duration of 0, so start and end both lie at 0 s and only the
    // direction tells them apart.
    AddAll(wrapper);
    EXPECT_EQ(wrapper.CurrentNormalizedTime(), 0);
    wrapper.GoTo(1);
    // A zero-length timeline is at its end at once: 1, never 0 / 0.
    EXPECT_EQ(wrapper.CurrentNormalizedTime(), 1);
    EXPECT_EQ(heard, (Lines{"fend", "bstart", "fupd 0", "upd 0", "fnorm 1", "norm 1", "fcheck", "fncheck"}));
    heard.clear();
    // From the resting place at the end, 0 leads back to the start, so the whole backward set is
    // heard although the time never left 0.
    wrapper.GoTo(0);
    EXPECT_EQ(wrapper.CurrentNormalizedTime(), 0);
    EXPECT_EQ(heard, (Lines{"fstart", "bend", "bupd 0", "upd 0", "bnorm 0", "norm 0", "bcheck", "bncheck"}));
}

TEST_F(TweenWrapperTest, OnlyTheRegisteredPackagesAreKnown) {
    // Takes away what SetUp registered; the next test's SetUp registers it again.
    TweenWrapper::ResetPackagesForTests();
    TweenWrapper unknown(Object());
    EXPECT_EQ(unknown.Library(), TweenWrapper::TweenLibrary::Unknown);
    // Seeking or killing an unknown tween does not throw, and the object is never told to show
    // anything.
    unknown.GoTo(1);
    unknown.Kill();
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace FrameworkTests
