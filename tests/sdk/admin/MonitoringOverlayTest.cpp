/*
 * Two levels of the development monitoring tools are tested here. The presenter and the duration
 * reader are called directly with hand-made input, and the text or number they return is compared.
 * The panel tests open the real tab through the root admin panel, let frames run and read the
 * labels. A static consumer count on the telemetry coordinator shows how many views still hold it:
 * the tab while it is shown, and the pinned copy until it is unpinned.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/GameObject.h"
#include "sdk/admin/DevelopmentMonitoringPanel.h"
#include "sdk/admin/DevelopmentMonitoringPanelPresenter.h"
#include "sdk/admin/DevelopmentMonitoringTelemetryCoordinator.h"
#include "sdk/admin/MonitoringTest.h"
#include "sdk/admin/RootAdminPanel.h"
#include "sdk/core/internal/UIElements.h"

namespace SdkTests {
namespace {

using namespace Velmo::Ostrel::Admin;
using Velmo::Ostrel::Core::Internal::UIElements;
using Snapshot = DevelopmentMonitoringTelemetrySnapshot;

// A frame of 8 ms against a budget of 1000 / 60 = 16.7 ms. The optional readings stay at their
// defaults, so the lines that need them show their unavailable text.
Snapshot Device() {
    Snapshot s;
    s.Platform = Platform::RuntimePlatform::Android;
    s.TargetFrameRate = 60;
    s.FrameBudgetMs = 1000.0f / 60;
    s.CpuFrameMs = 8;
    s.Environment.Battery.StatusText = "Unknown";
    return s;
}

TEST(MonitoringPresenterTest, TheLinesOfADeviceSnapshot) {
    DevelopmentMonitoringPanelPresenter presenter;
    Snapshot s = Device();
    // The reference names a state that later CreateRenderState calls update in place, so the calls
    // below can drop the return value and still read the new text through it.
    const DevelopmentMonitoringPanelRenderState& state = presenter.CreateRenderState(s);
    EXPECT_EQ(state.PlatformText, "Android | target 60 FPS");
    EXPECT_EQ(state.CpuText, "CPU utilization: warming up | frame load 48%");
    EXPECT_EQ(state.GpuText, "GPU utilization: unavailable");
    EXPECT_EQ(state.PowerText, "Power consumption: unavailable");
    EXPECT_EQ(state.BatteryText, "Battery: Unknown");
    EXPECT_EQ(state.ThermalText, "Thermal: unavailable");
    EXPECT_EQ(state.DrawCallsText, "Draw calls: unavailable");
    EXPECT_EQ(state.FrameText, "Frame timing: CPU 8.0 ms | GPU n/a ms | budget 16.7 ms");
    EXPECT_EQ(state.NoteText, DevelopmentMonitoringPanelPresenter::DEVICE_NOTE_TEXT);

    s.HasCpuUtilization = true;
    s.CpuUtilizationPercent = 12.5f;
    // 250 / 16.7 is about 1500%, hence the cap. The GPU line has no reading of its own and is
    // worked out the same way: 5 / 16.7 = 30%.
    s.CpuFrameMs = 250;
    s.GpuFrameMs = 5;
    s.HasDrawCalls = true;
    s.DrawCalls = 42;
    s.Environment.Power = {DevelopmentMonitoringPowerMode::LiveReadingDischarging, 1.5f, true, 450.4f};
    // 79.5 goes up to the even 80, by the same tie rule that takes 12.5 down to 12 and 31.25 to
    // 31.2.
    s.Environment.Battery = {true, 79.5f, "Discharging", true, 10.04f};
    s.Environment.Thermal = {DevelopmentMonitoringThermalMode::DeviceTemperature, -2.5f, 31.25f, 0, false};
    presenter.CreateRenderState(s);
    EXPECT_EQ(state.CpuText, "CPU utilization: 12% | frame load 999%") << "half to even; clamped at 999";
    EXPECT_EQ(state.GpuText, "GPU utilization: 30%");
    EXPECT_EQ(state.PowerText, "Power consumption: 1.50 W | 450 mA | discharging");
    EXPECT_EQ(state.BatteryText, "Battery: 80% | Discharging | 10.0 %/h drain");
    EXPECT_EQ(state.ThermalText, "Thermal: CPU -2.5 C | GPU 31.2 C");
    EXPECT_EQ(state.DrawCallsText, "Draw calls: 42");
    EXPECT_EQ(state.FrameText, "Frame timing: CPU 250.0 ms | GPU 5.0 ms | budget 16.7 ms");

    // Thermal state 2 shows as Serious, and the last flag adds the low power part. The power
    // reading now has no current and another mode, so both of its suffixes drop out.
    s.Environment.Thermal = {DevelopmentMonitoringThermalMode::IosState, 0, 0, 2, true};
    s.Environment.Power = {DevelopmentMonitoringPowerMode::LiveReading, 0.05f, false, 0};
    presenter.CreateRenderState(s);
    EXPECT_EQ(state.ThermalText, "Thermal: Serious | Low Power Mode on");
    EXPECT_EQ(state.PowerText, "Power consumption: 0.05 W");
}

TEST(MonitoringPresenterTest, OnlyTheLinesWhoseShownValueChangedAreRebuilt) {
    DevelopmentMonitoringPanelPresenter presenter;
    Snapshot s = Device();
    // Against 16.67 the two CPU times give loads of 99.8% and 99.9%, which look the same when
    // rounded, while the times themselves differ in the first decimal. One line must stay and the
    // other change.
    s.FrameBudgetMs = 16.67f;
    s.CpuFrameMs = 16.64f;
    const DevelopmentMonitoringPanelRenderState& state = presenter.CreateRenderState(s);
    const std::string cpu = state.CpuText, frame = state.FrameText;
    // The buffer's address is kept along with the text, because equal text alone would not show
    // that a new string had taken the old one's place.
    const char* cpuStorage = state.CpuText.data();
    s.CpuFrameMs = 16.66f;
    presenter.CreateRenderState(s);
    EXPECT_EQ(state.CpuText, cpu) << "the load rounds to 100% both times";
    EXPECT_EQ(state.CpuText.data(), cpuStorage);
    EXPECT_NE(state.FrameText, frame) << "166 against 167 tenths";
    s.GpuFrameMs = 5;
    presenter.CreateRenderState(s);
    EXPECT_EQ(state.GpuText, "GPU utilization: 30%");
    // With no utilization reading, the editor shows the frame load in its place and marks it as
    // approximate.
    s.IsEditor = true;
    presenter.CreateRenderState(s);
    EXPECT_EQ(state.CpuText, "CPU utilization: approx 100% | frame load 100%");
    EXPECT_EQ(state.BatteryText, "Battery: unavailable in editor");
    EXPECT_EQ(state.ThermalText, "Thermal: unavailable in editor");
    EXPECT_EQ(state.NoteText, DevelopmentMonitoringPanelPresenter::EDITOR_NOTE_TEXT);
}

TEST(MonitoringPresenterTest, TheDurationInputReadsInvariantNumbersAboveZero) {
    // A comma counts as the decimal point and outer spaces are ignored. Text that is no number, a
    // number not above zero, and 1e999, which is too large for a float, fall back to 30 seconds.
    const std::pair<const char*, float> cases[] = {{"2.5", 2.5f}, {"2,5", 2.5f}, {" 12 ", 12.0f}, {"abc", 30.0f},
                                                   {"0", 30.0f},   {"-3", 30.0f}, {"", 30.0f},     {"1e999", 30.0f}};
    for (const auto& [text, seconds] : cases) EXPECT_FLOAT_EQ(DevelopmentMonitoringPanel::ReadDuration(text), seconds) << text;
}

class MonitoringPanelTest : public DevelopmentSdkTest {
protected:
    void SetUp() override {
        DevelopmentSdkTest::SetUp();
        StartEngine();
        UIElements::AdminPanel().SetActive(true);
        root = UIElements::AdminPanel().GetComponent<RootAdminPanel>();
        root->OnButtonClickToggleMonitoringPanel();
        panel = root->_monitorPanel.GetOrNull()->GetComponent<DevelopmentMonitoringPanel>();
    }
    void TearDown() override {
        // The consumer count is static and would carry over into the next test, so it is reset
        // before the base fixture is torn down.
        DevelopmentMonitoringTelemetryCoordinator::ResetForTests();
        DevelopmentSdkTest::TearDown();
    }
    static std::string TextOf(const Platform::Ref<Platform::UI::Text>& label) { return label.GetOrNull()->GetText(); }

    RootAdminPanel* root = nullptr;
    DevelopmentMonitoringPanel* panel = nullptr;
};

TEST_F(MonitoringPanelTest, TheTabShowsTheLiveLinesWhileItHoldsAConsumer) {
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(root->_monitorButton.GetOrNull()->GetGameObject()->ActiveSelf()) << "a development build on Android";
    EXPECT_EQ(DevelopmentMonitoringTelemetryCoordinator::ConsumerCount(), 1);
    RunFrames(40);
    EXPECT_EQ(TextOf(panel->_platformText), "Android | target 60 FPS");
    // The figure comes from a live reading, so just the start is compared: rfind from position 0
    // matches at the very front or not at all.
    EXPECT_EQ(TextOf(panel->_cpuText).rfind("CPU utilization: ", 0), 0u);
    EXPECT_EQ(TextOf(panel->_recordButtonLabel), "RECORD");
    EXPECT_EQ(panel->_durationInput.GetOrNull()->Text(), "30");
    EXPECT_FALSE(panel->_viewRecordingButton.GetOrNull()->IsInteractable());
    root->OnButtonClickToggleMonitoringPanel();
    EXPECT_EQ(DevelopmentMonitoringTelemetryCoordinator::ConsumerCount(), 0) << "hidden: released";
}

TEST_F(MonitoringPanelTest, ARecordingCountsDownEndsByTimeAndShowsItsSummary) {
    panel->_durationInput.GetOrNull()->SetText("10");
    panel->OnRecordButtonClick();
    // 12 frames are 0.2 s at 60 to the second. The 9.8 s left show as 10, so the countdown rounds
    // up.
    RunFrames(12);
    EXPECT_EQ(TextOf(panel->_recordButtonLabel), "STOP (10s)");
    EXPECT_FALSE(panel->_durationInput.GetOrNull()->IsInteractable());
    root->OnButtonClickToggleMonitoringPanel();
    // 660 frames are 11 s, so the 10 s have run out before the panel is shown again.
    RunFrames(660);
    EXPECT_TRUE(panel->Recorder().IsRecording()) << "a hidden panel's recording waits for its next step";
    root->OnButtonClickToggleMonitoringPanel();
    RunFrames(1);
    EXPECT_FALSE(panel->Recorder().IsRecording());
    EXPECT_EQ(TextOf(panel->_recordButtonLabel), "RECORD");
    EXPECT_TRUE(panel->_viewRecordingButton.GetOrNull()->IsInteractable());
    panel->OnViewRecordingClick();
    EXPECT_EQ(TextOf(panel->_recordingDetailText).rfind("Recording: ", 0), 0u);
    EXPECT_FALSE(panel->_mainContent.GetOrNull()->ActiveSelf());
    EXPECT_TRUE(panel->_recordingDetailPanel.GetOrNull()->ActiveSelf());
    panel->OnCloseRecordingClick();
    EXPECT_TRUE(panel->_mainContent.GetOrNull()->ActiveSelf());
}

TEST_F(MonitoringPanelTest, PinningMakesOneFreeStandingCopyThatUnpinningRemoves) {
    panel->OnPinButtonClick();
    DevelopmentMonitoringPanel* pinned = DevelopmentMonitoringPanel::PinnedOverlay();
    ASSERT_NE(pinned, nullptr);
    EXPECT_EQ(pinned->GetGameObject()->Name(), "PinnedMonitoringOverlay");
    // Hanging under the canvas and not under the admin panel keeps the copy visible when that
    // panel is closed further down.
    EXPECT_EQ(pinned->GetGameObject()->GetTransform()->Parent(), &UIElements::CanvasTransform());
    EXPECT_EQ(DevelopmentMonitoringTelemetryCoordinator::ConsumerCount(), 2);
    // Hidden by hand, so that the second press has something to bring back.
    pinned->GetGameObject()->SetActive(false);
    panel->OnPinButtonClick();
    EXPECT_EQ(DevelopmentMonitoringPanel::PinnedOverlay(), pinned) << "a second press shows the same copy";
    EXPECT_TRUE(pinned->GetGameObject()->ActiveSelf());
    UIElements::AdminPanel().SetActive(false);
    RunFrames(40);
    EXPECT_EQ(TextOf(pinned->_platformText), "Android | target 60 FPS") << "shown with the panel closed";
    pinned->OnUnpinButtonClick();
    // The count reaches 0 in two steps: the tab gave up its share when the admin panel closed, and
    // the copy gives up the other on being unpinned.
    RunFrames(1);
    EXPECT_EQ(DevelopmentMonitoringPanel::PinnedOverlay(), nullptr);
    EXPECT_EQ(DevelopmentMonitoringTelemetryCoordinator::ConsumerCount(), 0);
}

}  // namespace
}  // namespace SdkTests
