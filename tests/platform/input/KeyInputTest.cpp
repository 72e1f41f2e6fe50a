/*
 * Checks the path of a key from injection to the queries of Input. A press or release is queued
 * and becomes visible when the next frame starts; the down edge then lasts one frame, while the
 * held state lasts until a release is published.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputInjection.h"
#include "platform/object/Exceptions.h"
#include "support/PlatformTest.h"

namespace {

using Platform::Input;
using Platform::InputInjection;
using Platform::KeyCode;

class KeyInputTest : public Testing::PlatformTest {};

TEST_F(KeyInputTest, AKeyIsDownInTheFramePressingItAndHeldUntilReleased) {
    RunFrames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
    InputInjection::PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "published at the next frame start";
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    InputInjection::ReleaseKey(KeyCode::Escape);
    RunFrames(1);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(KeyInputTest, APressAndReleaseBetweenFramesStillShowsTheKeyDownOnce) {
    InputInjection::PressKey(KeyCode::Escape);
    // The release waits until the press has been shown, so the first frame still has the down edge
    // and the second finds the key up.
    InputInjection::ReleaseKey(KeyCode::Escape);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(KeyInputTest, MisuseThrows) {
    // The order matters: the key is still up here, and the valid press below is what makes the
    // second press an error.
    EXPECT_THROW(InputInjection::ReleaseKey(KeyCode::Escape), Platform::InvalidOperationException);
    InputInjection::PressKey(KeyCode::Escape);
    EXPECT_THROW(InputInjection::PressKey(KeyCode::Escape), Platform::InvalidOperationException);
    EXPECT_THROW(InputInjection::PressKey(KeyCode::None), Platform::ArgumentException);
    // The cast gets a number past the type check, so the query itself has to refuse it.
    EXPECT_THROW(Input::GetKeyDown(static_cast<KeyCode>(65)), Platform::ArgumentException);
}

}  // namespace
