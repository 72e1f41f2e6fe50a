/*
 * Screenshot captures run here on a simulated device, and the tests judge them mainly by the
 * pictures found in its gallery. A capture call starts work that goes on over the following
 * frames, so each one is followed by RunFrames. Meanwhile it changes shared state such as the time
 * scale, the resolution and the visible buttons, and the tests check that this is put back, even
 * after a failing listener. The button tests reach the same capture through touches, with 60
 * frames to the second. Fixtures set screenShotData in their constructors, because it must be
 * there before the engine starts.
 */
#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/InputInjection.h"
#include "platform/loop/Time.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "sdk/admin/ScreenShotButton.h"
#include "sdk/admin/ScreenShotCapturer.h"
#include "sdk/admin/ScreenShotTest.h"
#include "sdk/core/internal/UIElements.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Admin::ScreenShotCapturer;
using Velmo::Ostrel::Core::Internal::UIElements;

// Sorted by width and then by height, so the expected lists do not depend on the gallery's order
// by name.
std::vector<std::pair<int, int>> Sizes(const std::vector<GalleryPicture>& pictures) {
    std::vector<std::pair<int, int>> sizes;
    for (const auto& picture : pictures) sizes.emplace_back(picture.width, picture.height);
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

class ScreenShotCapturerTest : public ScreenShotTest {
protected:
    // Small shots, so the tests about everything but the default sizes draw little.
    ScreenShotCapturerTest() {
        // Each size is a tenth of a default one, rounded down: 1242 x 2688 becomes 124 x 268.
        // MakeOptions writes this text into the asset folder, so setting it later than the
        // constructor could miss the engine's start.
        screenShotData = R"({"Resolutions": [{"width": 108, "height": 192}, {"width": 124, "height": 268},
                                             {"width": 124, "height": 220}, {"width": 204, "height": 273}]})";
    }
    void SetUp() override {
        ScreenShotTest::SetUp();
        // Unlike the fixture's 1080 x 1920, this is none of the captured sizes, so a return to it
        // cannot be mistaken for the size of a shot.
        Platform::Screen::SetResolution(1080, 2400);
        UIElements::ScreenShotButton().SetActive(true);
        UIElements::AdminPanelButton().SetActive(true);
    }
};

class ScreenShotDefaultsTest : public ScreenShotCapturerTest {
protected:
    // Runs after the base constructor and so replaces its small list. Data that names no
    // resolutions leaves the default sizes in force.
    ScreenShotDefaultsTest() { screenShotData = "{}"; }
};

TEST_F(ScreenShotDefaultsTest, ACaptureSavesEveryDefaultSizeAndEndsAtTheDevicesOwn) {
    ScreenShotCapturer::CaptureScreenshots("def");
    // No frame has run yet, so the freeze and the hiding of both buttons happen within the call
    // itself.
    EXPECT_EQ(Platform::Time::TimeScale(), 0) << "frozen while it runs";
    EXPECT_FALSE(UIElements::ScreenShotButton().ActiveSelf());
    EXPECT_FALSE(UIElements::AdminPanelButton().ActiveSelf());
    RunFrames(60);
    const std::vector<Picture> pictures = Gallery();
    EXPECT_EQ(Sizes(pictures), (std::vector<std::pair<int, int>>{{1080, 1920}, {1242, 2208}, {1242, 2688}, {2048, 2732}}));
    for (const Picture& picture : pictures) {
        EXPECT_TRUE(std::regex_match(picture.name, std::regex(R"(screenshot_\d+x\d+_\d{8}_\d{6}_def\.png)"))) << picture.name;
        EXPECT_TRUE(picture.opaque) << picture.name;
    }
    EXPECT_EQ(Platform::Screen::Width(), 1080);
    EXPECT_EQ(Platform::Screen::Height(), 2400);
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
    EXPECT_TRUE(UIElements::ScreenShotButton().ActiveSelf());
    EXPECT_TRUE(UIElements::AdminPanelButton().ActiveSelf());
    const auto messages = console.Messages();
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const auto& m) { return m.text.rfind("Saving screenshot: screenshot_", 0) == 0; }),
              4);
}

TEST_F(ScreenShotCapturerTest, TheTransparentModeKeepsTheAlphaAndSaysSoInTheName) {
    Platform::PlayerPrefs::SetInt(ScreenShotCapturer::SS_REMOVE_BG_KEY, 1);
    int removed = 0;
    // Called once for each picture, which makes four for the fixture's four sizes.
    ScreenShotCapturer::AddRemoveBgListener({"Test.RemoveBackground", [&removed] { ++removed; }});
    UIElements::AdminPanelButton().SetActive(false);
    ScreenShotCapturer::CaptureScreenshots("English");
    RunFrames(60);
    const std::vector<Picture> pictures = Gallery();
    ASSERT_EQ(pictures.size(), 4u);
    for (const Picture& picture : pictures) EXPECT_TRUE(picture.name.ends_with("_English_transparent.png")) << picture.name;
    EXPECT_EQ(removed, 4);
    EXPECT_FALSE(UIElements::AdminPanelButton().ActiveSelf()) << "hidden before, hidden after";
}

TEST_F(ScreenShotCapturerTest, ListenersCarryTheirStateAcrossAReloadByPriority) {
    std::vector<std::string> calls;
    const auto add = [&](const std::string& key, int priority) {
        // The first function returns the text to keep, and the second is handed that same text
        // once the scene has been loaded again.
        ScreenShotCapturer::AddListener(
            key, [&calls, key] { calls.push_back("save " + key); return key + "-state"; },
            [&calls, key](const std::string& text) { calls.push_back("reload " + key + " " + text); }, priority);
    };
    // Added in the opposite order to their priorities, so the higher number going first cannot
    // come from the order of adding.
    add("low", 5);
    add("high", 10);
    int loads = 0;
    Platform::SceneManager::Current().SceneLoaded.Add([&loads](Platform::Scene&) { ++loads; });
    ScreenShotCapturer::CaptureScreenshots("def");
    RunFrames(400);
    // Four loads for the listed sizes and one for the way back to 1080 x 2400.
    EXPECT_EQ(loads, 5) << "one reload per resolution, the device's own included";
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 4),
              (std::vector<std::string>{"save high", "save low", "reload high high-state", "reload low low-state"}));
    EXPECT_EQ(Gallery().size(), 4u);
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
}

TEST_F(ScreenShotCapturerTest, WithoutListenersNoSceneIsReloaded) {
    int loads = 0;
    Platform::SceneManager::Current().SceneLoaded.Add([&loads](Platform::Scene&) { ++loads; });
    ScreenShotCapturer::CaptureScreenshots("def");
    RunFrames(60);
    // Reloads serve the listeners' saved state, so without any the sizes change within the running
    // scene.
    EXPECT_EQ(loads, 0);
}

TEST_F(ScreenShotCapturerTest, LevelListsReadAsCommaSeparatedIntegers) {
    // Spaces around a number and a minus sign are accepted, but an empty entry throws and is not
    // passed over.
    EXPECT_EQ(ScreenShotCapturer::ParseLevels("1, 2 ,-3"), (std::vector<int>{1, 2, -3}));
    EXPECT_THROW(ScreenShotCapturer::ParseLevels("1,x"), Platform::FormatException);
    EXPECT_THROW(ScreenShotCapturer::ParseLevels("1,,2"), Platform::FormatException);
}

class ScreenShotSequenceTest : public ScreenShotTest {
protected:
    ScreenShotSequenceTest() {
        // The two lists are read side by side: 10 goes with level 2, while 37 has an empty text
        // and therefore no levels to capture.
        screenShotData = R"({"ReloadTime": 0.1, "Resolutions": [{"width": 100, "height": 200}],
                             "LanguageKeys": [10, 37], "LanguageValues": ["2", ""]})";
    }
};

TEST_F(ScreenShotSequenceTest, TheFullSequenceGivesTheGameBackItsTimeScale) {
    // A scale other than 1, because a sequence that simply set 1 at its end would pass with the
    // usual value.
    SetTimeScale(0.5);
    std::vector<std::string> levels;
    ScreenShotCapturer::AddSetLevelListener({"Test.Before", [&](int level) { levels.push_back("before " + std::to_string(level)); }},
                                            {"Test.After", [&](int level) { levels.push_back("after " + std::to_string(level)); }});
    std::vector<std::string> languages;
    // The listener is a coroutine, so it could spread a language change over several frames; this
    // one notes the name and finishes at once.
    ScreenShotCapturer::AddSetLanguageListener([&languages](std::string language) -> Platform::Routine {
        languages.push_back(language);
        co_return;
    });
    ScreenShotCapturer::CaptureAllScreenshots();
    RunFrames(600);
    EXPECT_EQ(languages, std::vector<std::string>{"English"}) << "a language without levels is skipped";
    EXPECT_EQ(levels, (std::vector<std::string>{"before 2", "after 2", "before 2", "after 2"})) << "the menu, then the level";
    const std::vector<Picture> pictures = Gallery();
    ASSERT_FALSE(pictures.empty());
    EXPECT_TRUE(pictures.front().name.ends_with("_English_level2.png")) << pictures.front().name;
    EXPECT_EQ(Platform::Time::TimeScale(), 0.5) << "not the 100 of the fast-forward";
    EXPECT_EQ(Platform::SceneManager::Current().ActiveScene().Name(), "Menu");
}

TEST_F(ScreenShotSequenceTest, AnEngineThatEndsMidSequenceEndsItCleanly) {
    ScreenShotCapturer::CaptureAllScreenshots();
    // 100 frames stop partway, as the time scale still at ReloadTimeScale shows. The test ends
    // there, so teardown has to deal with a sequence that is still running.
    RunFrames(100);
    EXPECT_EQ(Platform::Time::TimeScale(), ScreenShotCapturer::ReloadTimeScale) << "still fast-forwarding";
}

class ScreenShotDevelopmentTest : public ScreenShotTestOf<DevelopmentSdkTest> {};

TEST_F(ScreenShotDevelopmentTest, AFailingListenerStillUnfreezesTheGameAndShowsTheButtons) {
    UIElements::ScreenShotButton().SetActive(true);
    // The reload step throws, and it comes before the first picture is saved, which is why the
    // gallery stays empty.
    ScreenShotCapturer::AddListener(
        "broken", [] { return std::string("state"); }, [](const std::string&) { throw std::runtime_error("broken reload"); }, 1);
    ScreenShotCapturer::CaptureScreenshots("def");
    RunFrames(120);
    EXPECT_TRUE(Gallery().empty()) << "the failure ended the capture";
    EXPECT_EQ(Platform::Time::TimeScale(), 1);
    EXPECT_TRUE(UIElements::ScreenShotButton().ActiveSelf());
}

class ScreenShotButtonTest : public ScreenShotTest {
protected:
    // With a single size, one capture makes exactly one picture.
    ScreenShotButtonTest() { screenShotData = R"({"Resolutions": [{"width": 108, "height": 192}]})"; }
    void SetUp() override {
        ScreenShotTest::SetUp();
        // Touches reach the button through an event system, so one is added before any finger is
        // pressed.
        Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
        UIElements::ScreenShotButton().SetActive(true);
        RunFrames(2);
        // Corners 0 and 2 lie opposite each other, so halfway between them is the middle of the
        // button, where the fingers go down.
        const auto corners =
            dynamic_cast<Platform::RectTransform*>(UIElements::ScreenShotButton().GetTransform())->GetWorldCorners();
        Centre = {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    Platform::Vector2 Centre;
    static bool Transparent() { return Platform::PlayerPrefs::GetInt(ScreenShotCapturer::SS_REMOVE_BG_KEY, 0) == 1; }
    static Platform::Color Colour() {
        return UIElements::ScreenShotButton().GetComponent<Platform::UI::Image>()->GetColor();
    }
    void Hold(double seconds) {
        Platform::InputInjection::PressFinger(0, Centre);
        // 0.6 s makes 36 frames and 1.2 s makes 72.
        RunFrames(static_cast<int>(seconds * 60));
        Platform::InputInjection::ReleaseFinger(0);
        RunFrames(2);
    }
};

TEST_F(ScreenShotButtonTest, ATapCountsDownThenCaptures) {
    Platform::InputInjection::ScheduleTap(Centre);
    // 150 frames are 2.5 s, still inside the countdown. The 90 that follow bring it to 4 s, which
    // is past its end.
    RunFrames(150);
    EXPECT_TRUE(Gallery().empty()) << "during the three seconds' countdown";
    RunFrames(90);
    EXPECT_EQ(Gallery().size(), 1u);
}

TEST_F(ScreenShotButtonTest, AHoldSwitchesTheModeAndAShorterOneDoesNothing) {
    EXPECT_EQ(Colour().r, 1);
    Hold(0.6);
    // 4 s outlast the countdown, so a capture started by this hold would have reached the gallery
    // by now.
    RunFrames(240);
    EXPECT_FALSE(Transparent());
    EXPECT_TRUE(Gallery().empty()) << "too long for a tap";
    Hold(1.2);
    EXPECT_TRUE(Transparent());
    EXPECT_EQ(Colour().r, 0);
    EXPECT_EQ(Colour().g, 1);
    // The same hold again switches back, so it toggles the mode and does not just turn it on.
    Hold(1.2);
    EXPECT_FALSE(Transparent());
    EXPECT_EQ(Colour().r, 1);
}

TEST_F(ScreenShotButtonTest, ADragMovesTheButtonAndNeverCaptures) {
    const Platform::Vector3 before = UIElements::ScreenShotButton().GetTransform()->Position();
    Platform::InputInjection::ScheduleDrag(Centre, {Centre.x - 300, Centre.y + 400}, 0.2);
    // 5 s leave time for the drag and a whole countdown after it.
    RunFrames(300);
    const Platform::Vector3 after = UIElements::ScreenShotButton().GetTransform()->Position();
    EXPECT_NEAR(after.x - before.x, -300, 1);
    EXPECT_NEAR(after.y - before.y, 400, 1);
    EXPECT_TRUE(Gallery().empty());
    EXPECT_FALSE(Transparent());
}

TEST_F(ScreenShotButtonTest, ASecondFingerStartsNothingButItsReleaseEndsTheHold) {
    Platform::InputInjection::PressFinger(0, Centre);
    // The first finger stays down for 6 + 2 + 70 = 78 frames, or 1.3 s, and the test above shows
    // that 1.2 s is enough to switch the mode. As the mode stays the same here, the second
    // finger's release must have ended the hold.
    RunFrames(6);
    // The second finger's events as the event system hands them to the button.
    auto* button = UIElements::ScreenShotButton().GetComponent<Velmo::Ostrel::Admin::ScreenShotButton>();
    Platform::UI::PointerEventData second(Platform::UI::EventSystem::Current());
    second.pointerId = 1;
    second.position = Centre;
    button->OnPointerDown(second);
    RunFrames(2);
    button->OnPointerUp(second);
    RunFrames(70);
    Platform::InputInjection::ReleaseFinger(0);
    // The first finger's late release must not count as a tap either, so the wait again outlasts
    // the countdown.
    RunFrames(240);
    EXPECT_FALSE(Transparent());
    EXPECT_TRUE(Gallery().empty());
}

}  // namespace
}  // namespace SdkTests
