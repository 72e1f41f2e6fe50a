// The pre-prompt's texts and the spacing of its layout.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "platform/android/AndroidDialogs.h"
#include "platform/android/AndroidUiThread.h"
#include "platform/app/Application.h"
#include "platform/scene/GameObject.h"
#include "sdk/SdkTest.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/privacy/PreATTContentSizeFitter.h"
#include "sdk/privacy/PreATTNativePopup.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Privacy::PreATTContentSizeFitter;
using Velmo::Ostrel::Privacy::PreATTNativePopup;
using Texts = PreATTNativePopup::Texts;

TEST(PreATTNativePopupTest, TheLinkLabelLiesBetweenTheFirstTwoMarks) {
    EXPECT_EQ(PreATTNativePopup::MakeTexts("Accept the #Privacy Policy# to play %@", "Spyglade", "CONTINUE",
                                           "Press %@ to start"),
              (Texts{"Accept the Privacy Policy to play Spyglade", "Privacy Policy", "Press Continue to start",
                     "Continue"}));
}

// Splitting at "#" and taking the second piece threw for these, and the pre-prompt never called
// back.
TEST(PreATTNativePopupTest, ATitleWithoutTwoMarksKeepsItsTextAndHasNoLinkLabel) {
    for (const char* title : {"%@", "Accept to play", "Accept #policy"}) {
        SCOPED_TRACE(title);
        const Texts texts = PreATTNativePopup::MakeTexts(title, "Spyglade", "continue", "%@");
        EXPECT_EQ(texts.linkLabel, "");
        EXPECT_EQ(texts.title, std::string(title) == "%@" ? "Spyglade" : title);
        EXPECT_EQ(texts.description, "Continue");
    }
}

class PreATTNativePopupShowTest : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
        Platform::Application::SetProductName("Spyglade");
    }
    void TearDown() override {
        Platform::Application::SetProductName("");
        SdkTest::TearDown();
    }
};

// No text tables ship: every text is the marker, so the title is the product name and the alert
// still shows, links to the privacy policy, and calls back on the main thread.
TEST_F(PreATTNativePopupShowTest, TheComponentShowsTheLinkAlertAFrameAfterItStartsAndItsButtonCallsBack) {
    Platform::GameObject* object = Platform::GameObject::Create("PreATT");
    auto* popup = object->AddComponent<PreATTNativePopup>();
    int calledBack = 0;
    popup->SetPopupCallback({"callback", [&] { ++calledBack; }});
    RunFrames(1);
    ASSERT_TRUE(Platform::AndroidUiThread::WaitIdle());
    EXPECT_TRUE(Platform::AndroidDialogs::Shown().empty()) << "one frame after the start";
    RunFrames(1);
    ASSERT_TRUE(Platform::AndroidUiThread::WaitIdle());
    const auto shown = Platform::AndroidDialogs::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Spyglade");
    EXPECT_EQ(shown[0].buttons.at(0).label, "%@");
    ASSERT_EQ(Platform::AndroidDialogs::Press("%@"), Platform::AndroidDialogs::PressResult::Pressed);
    ASSERT_TRUE(Platform::AndroidUiThread::WaitIdle());
    EXPECT_EQ(calledBack, 0) << "not on the UI thread";
    RunFrames(1);
    EXPECT_EQ(calledBack, 1);
}

TEST(PreATTContentSizeFitterTest, Spacing) {
    EXPECT_FLOAT_EQ(PreATTContentSizeFitter::Spacing(1080, 1920, 3), 15);
    EXPECT_NEAR(PreATTContentSizeFitter::Spacing(1080, 2340, 3), 420 * 0.53 / 3 + 15, 1e-3);
    EXPECT_FLOAT_EQ(PreATTContentSizeFitter::Spacing(1200, 1920, 3), 15) << "wider than 9:16";
    EXPECT_NEAR(PreATTContentSizeFitter::Spacing(1080, 2340, 0), 420 * 0.53 + 15, 1e-3) << "one child at least";
}

}  // namespace
}  // namespace SdkTests
