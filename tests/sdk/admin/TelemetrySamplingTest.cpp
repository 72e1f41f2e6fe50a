/*
 * Checks how monitoring figures are sampled over time, shared between consumers and summed up in a
 * recording. The coordinator is static and counts its consumers: the first creates the source of
 * the shared snapshot and the last one to leave removes it. The frame sampler, the battery
 * telemetry and the recorder are plain objects that a test creates and feeds itself. Time is the
 * engine's and moves only through RunFrames, at 60 frames a second unless a step is given, so half
 * a second or six minutes pass exactly as written. The recorder takes snapshots by hand, and its
 * result is then read as numbers or as the summary text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/profiling/ProfilerCounter.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"
#include "sdk/admin/DevelopmentMonitoringBatteryTelemetry.h"
#include "sdk/admin/DevelopmentMonitoringFrameTelemetrySampler.h"
#include "sdk/admin/DevelopmentMonitoringRecorder.h"
#include "sdk/admin/DevelopmentMonitoringTelemetryCoordinator.h"
#include "sdk/admin/MonitoringTest.h"

namespace SdkTests {
namespace {

using namespace Velmo::Ostrel::Admin;
using Coordinator = DevelopmentMonitoringTelemetryCoordinator;

class TelemetrySamplingTest : public MonitoringTest {
protected:
    // The coordinator's count and source are static and would reach the next test, so they are
    // cleared before the fixture takes the rest down.
    void TearDown() override {
        Coordinator::ResetForTests();
        MonitoringTest::TearDown();
    }
    // The version goes up with each refresh of the shared snapshot, which lets a test count
    // refreshes without comparing figures. It starts at -1, a value that none of the checks
    // expects.
    static int Version() {
        int version = -1;
        Coordinator::GetLatestSnapshot(version);
        return version;
    }
};

TEST_F(TelemetrySamplingTest, OneSourceServesEveryConsumerUntilTheLastLeaves) {
    // If this took the count to -1, the next consumer would only bring it back to 0 and the
    // counting would be off by one from then on.
    Coordinator::ReleaseConsumer();
    EXPECT_EQ(Coordinator::ConsumerCount(), 0) << "releasing with none counted does nothing";
    Coordinator::AcquireConsumer();
    // The second consumer joins the existing source, so the version stays at 1 and is not raised
    // once per consumer.
    Coordinator::AcquireConsumer();
    EXPECT_EQ(Version(), 1) << "the first request refreshes at once";
    Coordinator::ReleaseConsumer();
    EXPECT_TRUE(Coordinator::HasSource());
    EXPECT_EQ(Version(), 1);
    Coordinator::ReleaseConsumer();
    EXPECT_FALSE(Coordinator::HasSource());
    EXPECT_EQ(Version(), 0) << "cleared with the source";
    Coordinator::AcquireConsumer();
    EXPECT_EQ(Version(), 1) << "a fresh source recomputes at once";
}

TEST_F(TelemetrySamplingTest, TheSharedSnapshotRefreshesEveryHalfSecond) {
    Coordinator::AcquireConsumer();
    EXPECT_EQ(Version(), 1);
    RunFrames(20);
    EXPECT_EQ(Version(), 1) << "a third of a second later";
    // 20 + 11 = 31 frames are about 0.517 seconds, just past the half second, so exactly one more
    // refresh is due.
    RunFrames(11);
    EXPECT_EQ(Version(), 2);
    int version = 0;
    const DevelopmentMonitoringTelemetrySnapshot& snapshot = Coordinator::GetLatestSnapshot(version);
    EXPECT_EQ(snapshot.Platform, Platform::RuntimePlatform::Android);
    EXPECT_EQ(snapshot.TargetFrameRate, 60);
    Coordinator::CaptureImmediateSnapshot();
    EXPECT_EQ(Version(), 2) << "an immediate snapshot leaves the shared one";
}

TEST_F(TelemetrySamplingTest, TheTargetRateFallsBackToTheDisplayThenSixty) {
    // -1 stands for no target set by the application, which is what makes the sampler look
    // further.
    Platform::Application::SetTargetFrameRate(-1);
    EXPECT_FLOAT_EQ(DevelopmentMonitoringFrameTelemetrySampler::GetTargetFrameRate(), 60.0f);
    Platform::Screen::SetCurrentRefreshRate({120, 1});
    DevelopmentMonitoringFrameTelemetrySampler sampler;
    // The budget is 1000 ms divided by the rate: 1000 / 120 = 8.33. With a target of 30 set below
    // it is 33.33, although the display still runs at 120, so the application's own target comes
    // first.
    EXPECT_NEAR(sampler.Capture().FrameBudgetMs, 8.33f, 0.01f);
    Platform::Application::SetTargetFrameRate(30);
    EXPECT_NEAR(sampler.Capture().FrameBudgetMs, 33.33f, 0.01f);
}

TEST_F(TelemetrySamplingTest, FrameTimesComeFromTheCountersWhileFramesAreDrawn) {
    DevelopmentMonitoringFrameTelemetrySampler sampler;
    sampler.Capture();
    // The trace gives nanoseconds, 10 ms on odd frames and 20 ms on even ones. Four frames in a
    // row hold two of each, so the mean is 15 whichever frame comes first.
    Platform::ProfilerCounter::SetMainThreadTrace([](int frame) { return frame % 2 ? 10'000'000 : 20'000'000; });
    RunFrames(4);
    DevelopmentMonitoringFrameTelemetrySnapshot headless = sampler.Capture();
    EXPECT_FLOAT_EQ(headless.CpuFrameMs, 15.0f) << "the mean of the Main Thread values";
    EXPECT_EQ(headless.GpuFrameMs, 0) << "a headless frame draws nothing";
    EXPECT_FALSE(headless.HasDrawCalls);

    // Makes the following frames really draw, without which there is neither a GPU time nor a draw
    // call count.
    Platform::SceneRenderer::Current().SetContinuous(true);
    RunFrames(3);
    const DevelopmentMonitoringFrameTelemetrySnapshot drawn = sampler.Capture();
    EXPECT_GT(drawn.GpuFrameMs, 0);
    EXPECT_TRUE(drawn.HasDrawCalls);
    EXPECT_GT(drawn.DrawCalls, 0);
}

// The rate is the drop in level over the time between two updates, so the first update only sets
// the starting point. Here 1 percent goes in 360 seconds, and 3600 / 360 = 10 percent an hour.
TEST_F(TelemetrySamplingTest, TheDischargeRateMeasuresTheTimeBetweenTwoSteps) {
    DevelopmentMonitoringBatteryTelemetry telemetry;
    Battery("status", "Discharging");
    Battery("capacity", "80");
    telemetry.UpdateDischargeRate();
    EXPECT_FALSE(telemetry.CaptureBatterySnapshot().HasDischargeRate);
    // A single frame that lasts 360 seconds: the clock moves six minutes without running thousands
    // of frames.
    RunFrames(1, 360);
    Battery("capacity", "79");
    telemetry.UpdateDischargeRate();
    DevelopmentMonitoringBatterySnapshot battery = telemetry.CaptureBatterySnapshot();
    EXPECT_TRUE(battery.IsAvailable);
    EXPECT_FLOAT_EQ(battery.LevelPercent, 79.0f);
    EXPECT_EQ(battery.StatusText, "Discharging");
    ASSERT_TRUE(battery.HasDischargeRate);
    EXPECT_NEAR(battery.DischargeRatePerHour, 10.0f, 1e-3);

    Battery("status", "Charging");
    telemetry.UpdateDischargeRate();
    EXPECT_FALSE(telemetry.CaptureBatterySnapshot().HasDischargeRate) << "plugged in";

    // Not charging is treated like discharging, so a falling level gives a rate again after the
    // charger had cleared it.
    Battery("status", "Not charging");
    RunFrames(1, 360);
    Battery("capacity", "78");
    telemetry.UpdateDischargeRate();
    EXPECT_TRUE(telemetry.CaptureBatterySnapshot().HasDischargeRate);
    Battery("capacity", "79");
    telemetry.UpdateDischargeRate();
    EXPECT_FALSE(telemetry.CaptureBatterySnapshot().HasDischargeRate) << "a rise drops it";

    // Without a capacity the snapshot reports 0 and not the -1 that the engine uses for an unknown
    // level, so IsAvailable has to be read first.
    RemoveBatteryEntry("capacity");
    battery = telemetry.CaptureBatterySnapshot();
    EXPECT_FALSE(battery.IsAvailable);
    EXPECT_EQ(battery.LevelPercent, 0);
}

// Sets only the CPU time and leaves the rest at the defaults, so that a test's expected averages
// stay easy to work out.
DevelopmentMonitoringTelemetrySnapshot Frame(float cpuMs) {
    DevelopmentMonitoringTelemetrySnapshot snapshot;
    snapshot.CpuFrameMs = cpuMs;
    return snapshot;
}

// One percent of 1800 frames is 18, all of them 50 ms, and 1000 / 50 = 20 fps. For 150 frames the
// share must not exceed the two slow ones: a third frame of 10 ms would raise the result to about
// 27. A single sample is too few and gives 0.
TEST_F(TelemetrySamplingTest, TheOnePercentLowAveragesTheSlowestFrames) {
    struct Case {
        int frames;
        int slow;
        float lowFps;
    };
    for (const Case c : {Case{1800, 18, 20.0f}, Case{150, 2, 20.0f}, Case{1, 1, 0.0f}}) {
        SCOPED_TRACE(c.frames);
        DevelopmentMonitoringRecorder recorder;
        recorder.StartRecording(30);
        // The slow frames come last. No engine frame runs in this loop, so the clock stands still
        // and the 30 seconds never end the recording.
        for (int i = 0; i < c.frames; ++i) recorder.FeedSnapshot(Frame(i < c.frames - c.slow ? 10.0f : 50.0f));
        recorder.StopRecording();
        ASSERT_TRUE(recorder.HasResult());
        EXPECT_EQ(recorder.LastResult().SampleCount, c.frames);
        EXPECT_FLOAT_EQ(recorder.LastResult().OnePercentLowFps, c.lowFps);
    }
}

// The averages divide by the number of samples and the frame rate by the time: 2 samples in 1
// second are 2 fps, whatever their frame times say. The second sample has no utilization, draw
// calls or power and still counts, so 40 becomes 20, 7 becomes 3 and 2 W becomes 1 W.
TEST_F(TelemetrySamplingTest, ARecordingEndsByTimeAndAveragesOverEverySample) {
    DevelopmentMonitoringRecorder recorder;
    recorder.StartRecording(1.0f);
    EXPECT_FLOAT_EQ(recorder.RemainingSeconds(), 1.0f);
    DevelopmentMonitoringTelemetrySnapshot with = Frame(20);
    with.HasCpuUtilization = true;
    with.CpuUtilizationPercent = 40;
    with.HasDrawCalls = true;
    with.DrawCalls = 7;
    with.Environment.Power.Watts = 2;
    recorder.FeedSnapshot(with);
    RunFrames(30);
    recorder.FeedSnapshot(Frame(10));
    RunFrames(30);
    // The limit is noticed when a snapshot arrives after 60 frames. That snapshot ends the
    // recording and is dropped, which is why the maximum stays 20 and not 99.
    recorder.FeedSnapshot(Frame(99));
    EXPECT_FALSE(recorder.IsRecording()) << "the snapshot at the end is not counted";
    const DevelopmentMonitoringRecordingResult& result = recorder.LastResult();
    EXPECT_EQ(result.SampleCount, 2);
    EXPECT_NEAR(result.DurationSeconds, 1.0f, 1e-4);
    EXPECT_NEAR(result.AvgFps, 2.0f, 1e-3);
    EXPECT_FLOAT_EQ(result.AvgCpuFrameMs, 15);
    EXPECT_FLOAT_EQ(result.MaxCpuFrameMs, 20);
    EXPECT_FLOAT_EQ(result.AvgCpuUtilization, 20) << "divided by all samples";
    EXPECT_EQ(result.AvgDrawCalls, 3) << "integer division";
    EXPECT_FLOAT_EQ(result.AvgPowerWatts, 1);

    recorder.StartRecording(5);
    EXPECT_TRUE(recorder.HasResult()) << "the last result stays while recording";
    // Stopping before any snapshot came replaces the old result with one of zeros, so the averages
    // must not divide by the sample count of 0.
    recorder.StopRecording();
    EXPECT_EQ(recorder.LastResult().SampleCount, 0);
    EXPECT_EQ(recorder.LastResult().AvgFps, 0);
    EXPECT_EQ(recorder.LastResult().AvgCpuFrameMs, 0);
}

TEST_F(TelemetrySamplingTest, TheSummaryWritesDurationsAndFiguresInItsOwnForms) {
    // From 60 seconds on the text has minutes and whole seconds, below that one decimal at most,
    // left out when it is zero. Rounding comes before the split: 119.6 becomes 120 and so "2m 0s",
    // where splitting first would give "1m 60s".
    const std::pair<double, const char*> durations[] = {
        {65.4, "1m 5s"}, {12.46, "12.5s"}, {30, "30s"}, {119.6, "2m 0s"}, {60, "1m 0s"}, {0, "0s"}};
    for (const auto& [seconds, text] : durations) {
        std::string written;
        DevelopmentMonitoringRecordingResult::AppendDuration(written, seconds);
        EXPECT_EQ(written, text) << seconds;
    }
    DevelopmentMonitoringRecordingResult result;
    result.DurationSeconds = 12.46f;
    result.SampleCount = 700;
    result.AvgFps = 56.25f;
    result.OnePercentLowFps = 20;
    result.AvgCpuFrameMs = 12.345f;
    result.MaxCpuFrameMs = 50;
    result.AvgCpuUtilization = 12.5f;
    result.MaxCpuUtilization = 33.5f;
    result.AvgPowerWatts = 0.05f;
    result.MaxPowerWatts = 1.5f;
    // Exact halves go to the even digit, as printf does it: 56.25 gives 56.2, 12.5 gives 12 and
    // 33.5 gives 34. The GPU line is written even with zeros, while draw calls and temperature do
    // not appear until they have figures.
    EXPECT_EQ(result.FormatSummary(),
              "Recording: 12.5s | 700 samples\n"
              "FPS:        avg 56.2  1% low 20.0\n"
              "CPU frame:  avg 12.3 ms  max 50.0 ms\n"
              "GPU frame:  avg 0.0 ms  max 0.0 ms\n"
              "CPU util:   avg 12%  max 34%\n"
              "Power:      avg 0.05 W  max 1.50 W");
    result.MaxDrawCalls = 9;
    result.AvgDrawCalls = 4;
    result.MaxCpuTemp = 31.25f;
    result.AvgCpuTemp = -2.5f;
    const std::string summary = result.FormatSummary();
    EXPECT_NE(summary.find("\nDraw calls: avg 4  max 9\n"), std::string::npos);
    // The temperature is the last line and ends without a line break; a negative average is
    // written with its sign.
    EXPECT_TRUE(summary.ends_with("\nTemp:       avg -2.5 C  max 31.2 C")) << summary;
}

}  // namespace
}  // namespace SdkTests
