// Native alerts: the one-button alert shown by the simulated device's alert dialog, recorded in
// the data folder and answered by a press of its button (the device script's "alert" line), and
// the placeholder of platforms without alerts.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <string>
#include <vector>

#include "platform/android/AndroidAlertDialog.h"
#include "platform/android/AndroidDevice.h"
#include "platform/android/JavaThread.h"
#include "platform/app/DeviceScript.h"
#include "sdk/SdkTest.h"
#include "sdk/core/Log.h"
#include "sdk/core/tools/NativePopup.h"

namespace SdkTests {
namespace {

using Platform::AndroidAlertDialog;
using Velmo::Ostrel::Tools::NativeButton;
using Velmo::Ostrel::Tools::NativePopup;

class NativePopupTest : public SdkTest {
protected:
    static std::vector<nlohmann::json> Recorded() {
        std::vector<nlohmann::json> lines;
        std::ifstream in(Platform::AndroidDevice::DataFile("alerts.jsonl"));
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(NativePopupTest, AnAlertIsShownRecordedAndItsButtonRunsItsActionOnce) {
    std::atomic<int> pressed{0};
    NativePopup::Prompt("Protocol Error", "An error occurred<br>&amp; <b>retry</b>", NativeButton("OK", [&] { ++pressed; }));
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    ASSERT_EQ(AndroidAlertDialog::OnScreen().size(), 1u);
    EXPECT_EQ(Recorded(), std::vector<nlohmann::json>{nlohmann::json::parse(
                              R"({"title":"Protocol Error","text":"An error occurred\n& retry","buttons":["OK"]})")});
    EXPECT_FALSE(AndroidAlertDialog::Press("Cancel"));
    EXPECT_TRUE(AndroidAlertDialog::Press("OK"));
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(AndroidAlertDialog::OnScreen().empty());
    EXPECT_FALSE(AndroidAlertDialog::Press("OK")) << "the alert is gone";
}

TEST_F(NativePopupTest, TheNewestAlertTakesThePressAndAThrowingActionIsReported) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    std::vector<std::string> pressed;
    NativePopup::Prompt("First", "one", NativeButton("OK", [&] { pressed.push_back("first"); }));
    NativePopup::Prompt("Second", "two", NativeButton("OK", [] { throw std::runtime_error("broken button"); }));
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    Platform::DeviceScript script = Platform::DeviceScript::Parse("at 0 alert OK\n", "run.script");
    script.ApplyDue(Engine(), 0);
    ASSERT_TRUE(Platform::JavaThread::WaitIdle());
    ASSERT_EQ(AndroidAlertDialog::OnScreen().size(), 1u);
    EXPECT_EQ(AndroidAlertDialog::OnScreen()[0].title, "First");
    EXPECT_EQ(console.Matching("NativeButton.action method is broken.").size(), 1u);
    EXPECT_TRUE(pressed.empty()) << "the newer alert's pack replaced the older one's";
}

class PlaceholderNativePopupTest : public SdkTest {
protected:
    PlaceholderNativePopupTest() { platform = Platform::RuntimePlatform::LinuxPlayer; }
};

TEST_F(PlaceholderNativePopupTest, WithoutAlertsThePromptIsOnlyLogged) {
    Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Info);
    NativePopup::Prompt("Error", "text", NativeButton("OK", nullptr));
    EXPECT_EQ(console.WithFirstLine("OSTREL/NATIVE: Native popup is not supported on this platform").size(), 1u);
    EXPECT_TRUE(AndroidAlertDialog::OnScreen().empty());
}

}  // namespace
}  // namespace SdkTests
