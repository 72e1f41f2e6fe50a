// The adaptive resolution over a played trace of main-thread frame times.

#include "kivo/core/tools/AdaptiveResolution.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/profiling/ProfilerCounter.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "support/ConsoleCapture.h"
#include "support/PlatformTest.h"

namespace {

using Kivo::Core::Tools::AdaptiveResolution;
using Platform::Screen;

// Engine time per frame in seconds, so 20 frames make one second. It is independent of the
// main-thread time that Play reports: slow and fast phases advance the engine clock equally.
constexpr double Frame = 0.05;
// Nanoseconds in a millisecond, the unit in which the trace reports frame times: 20 ms is given as
// 20,000,000.
constexpr std::int64_t Milliseconds = 1'000'000;

class AdaptiveResolutionTest : public Testing::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Screen::SetDpi(600);
        // The lambda reads the member at each call, so Play can change the reported time without
        // installing a new trace.
        Platform::ProfilerCounter::SetMainThreadTrace([this](int) { return frameTime; });
    }
    void TearDown() override {
        // The adaptive state is static and outlives the fixture, so without this a reduction from
        // one test would leak into the next.
        AdaptiveResolution::ResetForTests();
        PlatformTest::TearDown();
    }
    // The tests play 20 ms as slow and 5 ms as fast, on either side of the 16 passed here.
    void Enable(int targetDpi = 400) {
        AdaptiveResolution::Initialize(targetDpi, 16, defaultMaterial, lowMaterial);
    }
    // Frames of that main-thread time for that many seconds.
    void Play(std::int64_t milliseconds, double seconds) {
        frameTime = milliseconds * Milliseconds;
        // Adding 0.5 rounds to the nearest frame: 9 seconds are 180 frames, even if the division
        // lands slightly below 180.
        RunFrames(static_cast<int>(seconds / Frame + 0.5), Frame);
    }

    std::int64_t frameTime = 0;
    Platform::Material defaultMaterial{"Sprites-Default"};
    Platform::Material lowMaterial{"Sprites-LowRes"};
};

// Being above the target isn't enough: 460 is 1.15 times the target of 400 and stays disabled,
// while 480, at 1.2 times, enables it.
TEST_F(AdaptiveResolutionTest, OnlyAScreenWellAboveTheTargetEnablesIt) {
    const struct {
        float dpi;
        bool enabled;
    } cases[] = {{450, false}, {400, false}, {300, false}, {460, false}, {480, true}, {600, true}};
    for (const auto& c : cases) {
        AdaptiveResolution::ResetForTests();
        Screen::SetDpi(c.dpi);
        Enable();
        EXPECT_EQ(AdaptiveResolution::IsEnabled(), c.enabled) << c.dpi;
    }
}

// 450 dpi leaves the feature disabled, so even 30 seconds of 40 ms frames and a direct SetDpi must
// leave the screen at its full size.
TEST_F(AdaptiveResolutionTest, DisabledEverythingReturnsAtOnce) {
    Screen::SetDpi(450);
    Enable();
    Play(40, 30);
    AdaptiveResolution::Reset();
    AdaptiveResolution::ApplyIsLow();
    AdaptiveResolution::SetDpi(100);
    EXPECT_FALSE(AdaptiveResolution::IsDpiReduced());
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
}

TEST_F(AdaptiveResolutionTest, SteadySlowFramesReduceTheResolutionOnceAndForGood) {
    Screen::SetResolution(1080, 1920, Platform::FullScreenMode::ExclusiveFullScreen);
    Enable();
    Play(20, 9);
    EXPECT_FALSE(AdaptiveResolution::IsDpiReduced()) << "not before ten seconds of slow frames";
    Play(20, 3);
    ASSERT_TRUE(AdaptiveResolution::IsDpiReduced());
    // The decision and its effect are separate steps: the slow frames only set the reduced state,
    // and this call changes the screen. The size scales by 400/600, so 1080 x 1920 becomes 720 x
    // 1280.
    AdaptiveResolution::ApplyIsLow();
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_EQ(Screen::Height(), 1280);
    EXPECT_EQ(Screen::FullScreenMode(), Platform::FullScreenMode::ExclusiveFullScreen);
    EXPECT_FALSE(AdaptiveResolution::IsEnabled());
    // Final: fast frames, resets and reverts change nothing.
    Play(5, 60);
    AdaptiveResolution::Reset();
    AdaptiveResolution::RevertResolution();
    EXPECT_EQ(Screen::Width(), 720);
    EXPECT_TRUE(AdaptiveResolution::IsDpiReduced());
}

// The width comes out at exactly 572, so arithmetic that fell a hair short would be truncated to
// 571 and show up here.
TEST_F(AdaptiveResolutionTest, AReductionToAnOddSizeIsTruncated) {
    Screen::SetResolution(1001, 1999);
    Screen::SetDpi(700);
    Enable();
    Play(20, 12);
    AdaptiveResolution::ApplyIsLow();
    EXPECT_EQ(Screen::Width(), 572);   // 1001 * 4 / 7 = 572.0
    EXPECT_EQ(Screen::Height(), 1142);  // 1999 * 4 / 7 = 1142.28
}

// The reduction is decided about 10 seconds in and holds until about 30, where the first fast
// phase ends. Ten more fast seconds then undo it within the last phase. ApplyIsLow isn't called
// while the state is low, because that would make the reduction final.
TEST_F(AdaptiveResolutionTest, ADecisionStandsForTwentySeconds) {
    Enable();
    Play(20, 12);
    ASSERT_TRUE(AdaptiveResolution::IsDpiReduced());
    Play(5, 18);
    EXPECT_TRUE(AdaptiveResolution::IsDpiReduced()) << "within twenty seconds of the decision";
    Play(5, 12);
    EXPECT_FALSE(AdaptiveResolution::IsDpiReduced()) << "ten seconds of fast frames once the pause is over";
    AdaptiveResolution::ApplyIsLow();
    EXPECT_EQ(Screen::Width(), 1080) << "reverted, still enabled";
    EXPECT_TRUE(AdaptiveResolution::IsEnabled());
}

// In the first row 6 + 6 slow seconds pass ten, as the 6 fast ones between don't clear them. In
// the second, 11 fast seconds do, leaving only 6. In the third, three times 4.5 gives 13.5.
TEST_F(AdaptiveResolutionTest, SlowTimeGathersAcrossPhasesUntilTenFastSecondsComeFirst) {
    struct Phase {
        std::int64_t milliseconds;
        double seconds;
    };
    const struct {
        std::vector<Phase> phases;
        bool low;
    } cases[] = {
        {{{20, 6}, {5, 6}, {20, 6}}, true},
        {{{20, 6}, {5, 11}, {20, 6}}, false},
        {{{20, 4.5}, {5, 3}, {20, 4.5}, {5, 3}, {20, 4.5}}, true},
    };
    for (const auto& c : cases) {
        AdaptiveResolution::ResetForTests();
        // The screen density and the trace are set again after the restart and before Enable,
        // which reads the density to decide whether to switch on.
        RestartEngine();
        Screen::SetDpi(600);
        Platform::ProfilerCounter::SetMainThreadTrace([this](int) { return frameTime; });
        Enable();
        for (const Phase& phase : c.phases) Play(phase.milliseconds, phase.seconds);
        EXPECT_EQ(AdaptiveResolution::IsDpiReduced(), c.low) << c.phases.size() << " phases";
    }
}

TEST_F(AdaptiveResolutionTest, TheOverrideMaterialReplacesOnlyTheDefaultOneWhileLow) {
    Enable();
    auto* plain = Platform::GameObject::Create("plain")->AddComponent<Platform::SpriteRenderer>();
    auto* other = Platform::GameObject::Create("other")->AddComponent<Platform::SpriteRenderer>();
    plain->SetMaterial(defaultMaterial);
    other->SetMaterial(Platform::Material("Glow"));
    Testing::ConsoleCapture console;
    // While the resolution isn't low this call must only log a complaint and leave the material
    // alone.
    AdaptiveResolution::ApplyOverrideMaterial(*plain);
    EXPECT_FALSE(console.Matching("ApplyOverrideMaterial called when ShouldApplyOverrideMaterial is false!").empty());
    EXPECT_EQ(plain->GetMaterial(), defaultMaterial);

    Play(20, 12);
    ASSERT_TRUE(AdaptiveResolution::ShouldApplyOverrideMaterial());
    EXPECT_EQ(AdaptiveResolution::OverrideMaterial(), lowMaterial);
    AdaptiveResolution::ApplyOverrideMaterial(*plain);
    AdaptiveResolution::ApplyOverrideMaterial(*other);
    EXPECT_EQ(plain->GetMaterial(), lowMaterial);
    EXPECT_EQ(other->GetMaterial().Name(), "Glow");
}

// The sum is divided by the capacity of 15, not by the sample count: three samples of 15 give 45 /
// 15 = 3. After 20 more samples only the last 15 remain, 5 to 19, with the average 12. A recorder
// that was never started gives 0.
TEST_F(AdaptiveResolutionTest, TheAverageCountsMissingSamplesAsZero) {
    Platform::ProfilerRecorder recorder =
        Platform::ProfilerRecorder::StartNew(Platform::ProfilerCategory::Internal, Platform::ProfilerCounter::MainThread, 15);
    for (int i = 0; i < 3; ++i) Platform::ProfilerCounter::Sample(Platform::ProfilerCounter::MainThread, 15);
    EXPECT_DOUBLE_EQ(AdaptiveResolution::GetRecorderFrameAverage(recorder), 3.0);
    for (int i = 0; i < 20; ++i) Platform::ProfilerCounter::Sample(Platform::ProfilerCounter::MainThread, i);
    EXPECT_EQ(recorder.Count(), 15);
    EXPECT_DOUBLE_EQ(AdaptiveResolution::GetRecorderFrameAverage(recorder), (5.0 + 19.0) / 2);
    EXPECT_EQ(AdaptiveResolution::GetRecorderFrameAverage(Platform::ProfilerRecorder()), 0.0);
}

}  // namespace
