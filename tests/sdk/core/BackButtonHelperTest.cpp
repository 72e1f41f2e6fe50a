/*
 * Presses the Escape key through injected input, runs frames and counts how often the back button
 * listener is called. A second fixture repeats the press in a build whose resources name another
 * store, where the listener must stay silent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "sdk/SdkTest.h"
#include "platform/input/InputInjection.h"
#include "sdk/core/BackButtonHelper.h"

namespace SdkTests {
namespace {

using Platform::InputInjection;
using Platform::KeyCode;
using Velmo::Ostrel::BackButtonHelper;
using Velmo::Ostrel::Tools::Internal::Action;

class BackButtonHelperTest : public SdkTest {
protected:
    // Press and release get a frame each, so two calls in a row count as two separate presses.
    void PressBack() {
        InputInjection::PressKey(KeyCode::Escape);
        RunFrames(1);
        InputInjection::ReleaseKey(KeyCode::Escape);
        RunFrames(1);
    }
    int first = 0;
    int second = 0;
};

// Setting a listener replaces the one before it, and frames without a key press call nothing.
// After Clear a new listener can be set and works again.
TEST_F(BackButtonHelperTest, TheBackKeyCallsTheLastListenerSetOncePerPress) {
    BackButtonHelper::SetBackButtonListener(Action("First", [this] { ++first; }));
    BackButtonHelper::SetBackButtonListener(Action("Second", [this] { ++second; }));
    RunFrames(2);
    EXPECT_EQ(second, 0);
    PressBack();
    PressBack();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2) << "once per press, and the helper listens to the host once";
    BackButtonHelper::Clear();
    PressBack();
    EXPECT_EQ(second, 2);
    BackButtonHelper::SetBackButtonListener(Action("First", [this] { ++first; }));
    PressBack();
    EXPECT_EQ(first, 1);
}

class AppStoreBackButtonHelperTest : public BackButtonHelperTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = BackButtonHelperTest::MakeOptions();
        // A build of its own resources: the store is the AppStore (-1).
        const std::filesystem::path resources = TempDir() / "build" / "Resources";
        std::filesystem::create_directories(resources);
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the options that point to it are returned.
        std::ofstream(resources / "ResourceData.json") << R"({"BuildStore": -1})";
        options.readOnlyDataPath = TempDir() / "build";
        return options;
    }
};

TEST_F(AppStoreBackButtonHelperTest, AnAppStoreBuildCallsNothing) {
    BackButtonHelper::SetBackButtonListener(Action("First", [this] { ++first; }));
    PressBack();
    EXPECT_EQ(first, 0);
}

}  // namespace
}  // namespace SdkTests
