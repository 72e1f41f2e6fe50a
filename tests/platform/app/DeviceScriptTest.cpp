/*
 * Drives a simulated device from a text script and checks both halves of the work. Parse turns
 * lines of the form "at SECONDS EVENT" into entries sorted by time and refuses malformed ones with
 * the script's name and line number; ApplyDue is then called with a time and carries out the
 * entries due by then on the engine, input, screen, vendors or wall clock. Lines that depend on
 * the scene, such as taps on objects or world points, are resolved when they run, so they can
 * still fail in ApplyDue. Touches and keys show up in Input once a frame has run, which is why
 * ApplyDue comes before RunFrames throughout.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/DeviceScript.h"
#include "platform/app/Engine.h"
#include "platform/input/Input.h"
#include "platform/lang/DateTime.h"
#include "platform/loop/WallClock.h"
#include "platform/render/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Image.h"
#include "platform/ui/CanvasTestSupport.h"
#include "platform/vendors/VendorSettings.h"
#include "support/AllocationCounter.h"
#include "support/PlatformTest.h"
#include "support/VectorAssertions.h"

namespace {

using Platform::DeviceScript;
using Platform::DeviceScriptError;

class DeviceScriptTest : public Testing::PlatformTest {
protected:
    // Where the touch of the tap that the script's due line schedules lands, in the frame that presses it.
    Platform::Vector2 TapPositionOf(DeviceScript& script) {
        // ApplyDue comes first because the frame that follows is the one that presses the finger;
        // in the opposite order the touch would not be there to read yet.
        script.ApplyDue(Engine(), Engine().Clock().Now());
        RunFrames(1);
        EXPECT_EQ(Platform::Input::TouchCount(), 1);
        // A function that returns a value can't use ASSERT, so a missing touch is recorded above
        // and answered with a point off the screen instead of reading touch 0 of an empty list.
        return Platform::Input::TouchCount() > 0 ? Platform::Input::GetTouch(0).position : Platform::Vector2{-1, -1};
    }
};

// A button that counts its clicks.
TEST_F(DeviceScriptTest, ReadsEventsCommentsAndBlankLines) {
    DeviceScript script = DeviceScript::Parse(
        "# a run\n"
        "at 1 focus off   # lose focus\n"
        "\n"
        "at 0.5   pause on\n"
        "at 1 focus  on\n"
        "at 2 quit\n",
        "run.script");
    // The fourth line of the text has the earliest time, 0.5, and so becomes entry 0. The two
    // focus lines share time 1 and keep their order; swapping them would leave the app in the
    // opposite focus state.
    const auto& entries = script.Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].action, DeviceScript::Action::PauseOn);  // time order
    EXPECT_EQ(entries[1].action, DeviceScript::Action::FocusOff);  // file order within one time
    EXPECT_EQ(entries[2].action, DeviceScript::Action::FocusOn);
    EXPECT_EQ(entries[3].action, DeviceScript::Action::Quit);
    EXPECT_EQ(entries[1].line, 2);
}

TEST_F(DeviceScriptTest, BadLinesNameTheFileAndTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // A line is checked from left to right: first the "at", then the time, then the event. With
    // nothing after the time, the event is reported as an empty name.
    const Case cases[] = {
        {"at 1 focus off\nfocus on\n", "run.script:2: expected \"at SECONDS EVENT\""},
        {"at soon quit\n", "run.script:1: \"soon\" is not a number of seconds"},
        {"at -1 quit\n", "run.script:1: \"-1\" is not a number of seconds"},
        {"at 1 jump\n", "run.script:1: unknown event \"jump\""},
        {"at 1\n", "run.script:1: unknown event \"\""},
    };
    for (const Case& c : cases) {
        try {
            DeviceScript::Parse(c.text, "run.script");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DeviceScriptError& e) {
            // rfind with position 0 can match at the start and nowhere else, so this is a prefix
            // test: the message may go on after the expected text.
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
}

TEST_F(DeviceScriptTest, MissingFileIsAClearError) {
    EXPECT_THROW(DeviceScript::Load(TempDir() / "nope.script"), DeviceScriptError);
}

TEST_F(DeviceScriptTest, AppliesDueEventsToTheEngineAndStopsAtQuit) {
    // One call runs as many entries as are due. The call at 2.0 covers times 1 and 2, an entry's
    // own time included; the call at 10.0 passes both 3 and 4, but quit ends the script and
    // returns false before "focus on" gets its turn.
    DeviceScript script = DeviceScript::Parse("at 1 focus off\nat 2 pause on\nat 3 quit\nat 4 focus on\n", "s");
    EXPECT_TRUE(script.ApplyDue(Engine(), 0.5));
    EXPECT_TRUE(Engine().IsFocused());
    EXPECT_TRUE(script.ApplyDue(Engine(), 2.0));
    EXPECT_FALSE(Engine().IsFocused());
    EXPECT_TRUE(Engine().IsPaused());
    EXPECT_FALSE(script.ApplyDue(Engine(), 10.0));
    EXPECT_TRUE(Engine().IsQuitting());
    EXPECT_FALSE(Engine().IsFocused());  // nothing after quit runs
}

TEST_F(DeviceScriptTest, ADeeplinkLineOpensTheRunningAppByItsLink) {
    std::vector<std::string> heard;
    const Platform::SubscriptionToken token =
        Platform::Application::DeepLinkActivated.Add([&](const std::string& link) { heard.push_back(link); });
    // The link is the rest of the line, so its inner space, "=" and "&" survive unchanged.
    DeviceScript script = DeviceScript::Parse("at 1 deeplink spyglade://x?a=1&b=two words\n", "s");
    EXPECT_EQ(Platform::Application::AbsoluteURL(), "") << "a plain launch";
    script.ApplyDue(Engine(), 1);
    // The handler refers to the local vector, so it is taken off the static event before that
    // vector goes out of scope.
    Platform::Application::DeepLinkActivated.Remove(token);
    EXPECT_EQ(heard, std::vector<std::string>{"spyglade://x?a=1&b=two words"});
    EXPECT_EQ(Platform::Application::AbsoluteURL(), "spyglade://x?a=1&b=two words");
    EXPECT_THROW(DeviceScript::Parse("at 1 deeplink\n", "s"), DeviceScriptError);
}

TEST_F(DeviceScriptTest, BackPressesTheBackKeyForOneFrame) {
    DeviceScript script = DeviceScript::Parse("at 1 back\n", "s");
    ASSERT_EQ(script.Entries().size(), 1u);
    EXPECT_EQ(script.Entries()[0].action, DeviceScript::Action::Back);
    // The back key is seen by the app as Escape. The line presses and releases it by itself: the
    // press shows in the first frame after it and the key is up again in the second.
    script.ApplyDue(Engine(), 1);
    RunFrames(1);
    EXPECT_TRUE(Platform::Input::GetKeyDown(Platform::KeyCode::Escape));
    RunFrames(1);
    EXPECT_FALSE(Platform::Input::GetKey(Platform::KeyCode::Escape));
}

TEST_F(DeviceScriptTest, AKeyLineHoldsTheKeyDownForOneFrameAndReleasesItInTheNext) {
    using Platform::Input;
    using Platform::KeyCode;
    // Two lines with the same time are applied by one call, so both keys go down in the same frame
    // and come up together in the next.
    DeviceScript script = DeviceScript::Parse("at 1 key Return\nat 1 key P\n", "s");
    ASSERT_EQ(script.Entries().size(), 2u);
    EXPECT_EQ(script.Entries()[0].key, KeyCode::Return);
    script.ApplyDue(Engine(), 1);
    RunFrames(1);
    for (KeyCode key : {KeyCode::Return, KeyCode::P}) {
        EXPECT_TRUE(Input::GetKeyDown(key));
        EXPECT_FALSE(Input::GetKeyUp(key));
    }
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    RunFrames(1);
    for (KeyCode key : {KeyCode::Return, KeyCode::P}) {
        EXPECT_TRUE(Input::GetKeyUp(key));
        EXPECT_FALSE(Input::GetKey(key));
    }
    // The release, like the press, lasts one frame: a third frame has to clear GetKeyUp, or code
    // polling it would react twice.
    RunFrames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Return));
    // In turn: no name, a name that key lines do not accept, and two names where one is allowed. P
    // is accepted above while Q is refused, so not every letter is a key name.
    for (const char* bad : {"at 1 key\n", "at 1 key Q\n", "at 1 key S S\n"})
        EXPECT_THROW(DeviceScript::Parse(bad, "s"), DeviceScriptError) << bad;
}

TEST_F(DeviceScriptTest, NetworkLinesChangeWhatTheDeviceReportsFromAnyThread) {
    DeviceScript script = DeviceScript::Parse("at 1 network off\nat 2 network  on\n", "s");
    using Platform::Application;
    using Platform::NetworkReachability;
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // Changes what the device reports in this process; the default before the first line is a
    // local network connection.
    script.ApplyDue(Engine(), 1.0);
    NetworkReachability seen{};
    // The join orders the thread's write before the read below, so the plain variable needs no
    // lock.
    std::thread([&] { seen = Application::InternetReachability(); }).join();
    EXPECT_EQ(seen, NetworkReachability::NotReachable);
    script.ApplyDue(Engine(), 2.0);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(DeviceScriptTest, ReadsGesturesAndScreenshots) {
    using A = DeviceScript::Action;
    struct Case {
        const char* line;
        A action;
        // Unused places have to be zero, since all five are compared: "hold 10 20 1.5" is expected
        // as 10, 20, 1.5, 0, 0.
        std::array<double, 5> numbers;
        const char* file;
    };
    // Covers what the formats allow: negative coordinates, exponents (3.5e2 is 350), a duration of
    // zero and runs of spaces before the arguments. A screenshot name may hold spaces, but the
    // blanks before a trailing comment are cut, so "my shot.png   # the end" gives "my shot.png".
    const Case cases[] = {
        {"at 1 tap 540 960", A::Tap, {540, 960}, ""},
        {"at 1 tap -5 3.5e2", A::Tap, {-5, 350}, ""},
        {"at 1 drag 10 20 30 40 0.5", A::Drag, {10, 20, 30, 40, 0.5}, ""},
        {"at 1 hold 10 20 1.5", A::Hold, {10, 20, 1.5}, ""},
        {"at 1   pinch 100 200 300 50 0", A::Pinch, {100, 200, 300, 50, 0}, ""},
        {"at 1 screenshot shots/end.png", A::Screenshot, {}, "shots/end.png"},
        {"at 1 screenshot   my shot.png   # the end", A::Screenshot, {}, "my shot.png"},
        {"at 1 screenshot /tmp/spyglade.png", A::Screenshot, {}, "/tmp/spyglade.png"},
        {"at 1 tapworld -3.5 12", A::TapWorld, {-3.5, 12}, ""},
        {"at 1 panworld -3.5 12 0.25", A::PanWorld, {-3.5, 12, 0.25}, ""},
    };
    for (const Case& c : cases) {
        DeviceScript script = DeviceScript::Parse(std::string(c.line) + "\n", "run.script");
        ASSERT_EQ(script.Entries().size(), 1u) << c.line;
        const DeviceScript::Entry& entry = script.Entries()[0];
        EXPECT_EQ(entry.action, c.action) << c.line;
        EXPECT_EQ(entry.numbers, c.numbers) << c.line;
        EXPECT_EQ(entry.file, c.file) << c.line;
    }
}

TEST_F(DeviceScriptTest, BadGesturesAndScreenshotsNameTheFileAndTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Missing and surplus arguments, words that are not finite numbers, and values out of range
    // are refused while reading. 1e999 is too large for a double and nan is no position, so both
    // count as "not a number". Coordinates may be negative, whereas durations and the two pinch
    // distances may not. A ".." is refused at the start of a screenshot path and also in the
    // middle of one.
    const Case cases[] = {
        {"at 1 tap 540\n", "run.script:1: expected \"tap X Y\""},
        {"at 1 tap 540 960 3\n", "run.script:1: expected \"tap X Y\", got more: \"3\""},
        {"at 1 tap x 960\n", "run.script:1: \"x\" is not a number"},
        {"at 1 tap nan 960\n", "run.script:1: \"nan\" is not a number"},
        {"at 1 tap 1e999 960\n", "run.script:1: \"1e999\" is not a number"},
        {"at 1 drag 0 0 10 10 -1\n", "run.script:1: \"-1\" is negative"},
        {"at 1 pinch 5 5 -10 20 1\n", "run.script:1: \"-10\" is negative"},
        {"at 1 hold 5 5\n", "run.script:1: expected \"hold X Y SECONDS\""},
        {"at 1 hold 5 5 -1\n", "run.script:1: \"-1\" is negative"},
        {"at 1 pinch 5 5 10 20\n", "run.script:1: expected \"pinch X Y FROM TO SECONDS\""},
        {"at 1 screenshot\n", "run.script:1: expected \"screenshot FILE\""},
        {"\nat 1 screenshot ../escape.png\n", "run.script:2: the screenshot file \"../escape.png\" may not contain"},
        {"at 1 screenshot shots/../../x.png\n", "run.script:1: the screenshot file"},
        {"at 1 tapx 1 2\n", "run.script:1: unknown event \"tapx 1 2\""},
        {"at 1 tapworld 3\n", "run.script:1: expected \"tapworld X Y\""},
        {"at 1 panworld 3 4\n", "run.script:1: expected \"panworld X Y SECONDS\""},
        {"at 1 panworld 3 4 -1\n", "run.script:1: \"-1\" is negative"},
        {"at 1 tapobject\n", "run.script:1: expected \"tapobject NAME\""},
        {"at 1 tapobject Play Button\n", "run.script:1: expected \"tapobject NAME\", got more: \"Button\""},
        {"at 1 waitfor\n", "run.script:1: expected \"waitfor NAME SECONDS\""},
        {"at 1 waitfor Hand\n", "run.script:1: expected \"waitfor NAME SECONDS\""},
        {"at 1 waitfor Hand soon\n", "run.script:1: \"soon\" is not a number"},
        {"at 1 waitfor Hand -1\n", "run.script:1: \"-1\" is negative"},
        {"at 1 waitfor Hand 5 6\n", "run.script:1: expected \"waitfor NAME SECONDS\", got more: \"6\""},
    };
    for (const Case& c : cases) {
        try {
            DeviceScript::Parse(c.text, "run.script");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DeviceScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
}

TEST_F(DeviceScriptTest, ATapReachesAButtonThroughTheUi) {
    // Clicks are delivered by the event system, so without this object the touch would land and
    // the button would hear nothing.
    Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    auto* counter = UiTests::MakeCountingButton(UiTests::ObjectOf(UiTests::MakeCanvas("Canvas")), {100, 100, 200, 80});

    // The button covers x from 100 to 300 and y from 100 to 180. The point 150, 120 is inside it
    // and 500, 500 is not.
    DeviceScript script = DeviceScript::Parse("at 0 tap 150 120\nat 0.5 tap 500 500\n", "s");
    for (int frame = 0; frame < 60; ++frame) {
        // The script is fed the engine's own time ahead of each frame, so an event that has come
        // due takes effect in the frame about to run.
        script.ApplyDue(Engine(), Engine().Clock().Now());
        RunFrames(1);
    }
    EXPECT_EQ(counter->clicks, 1) << "the tap on the button clicks it; the one beside it does not";
}

TEST_F(DeviceScriptTest, AHoldKeepsTheFingerDownAndStillForItsSecondsThenLiftsIt) {
    DeviceScript script = DeviceScript::Parse("at 0 hold 300 400 1.5\n", "s");
    // Both start false, so a run that never reaches the sampled moments fails instead of passing
    // unnoticed.
    bool heldAtOne = false, liftedAtTwo = false;
    for (int frame = 0; frame < 150; ++frame) {
        script.ApplyDue(Engine(), Engine().Clock().Now());
        RunFrames(1);
        const double now = Engine().Clock().Now();
        // Frames fall at discrete times, so a short window is sampled in place of one exact
        // instant. Time 1.0 lies inside the hold, which lasts from 0 to 1.5, and 2.0 lies well
        // after it.
        if (now > 1.0 && now < 1.05)
            heldAtOne = Platform::Input::GetMouseButton(0) && Platform::Input::MousePosition() == Platform::Vector2{300, 400};
        if (now > 2.0 && now < 2.05) liftedAtTwo = !Platform::Input::GetMouseButton(0);
    }
    EXPECT_TRUE(heldAtOne);
    EXPECT_TRUE(liftedAtTwo);
}

TEST_F(DeviceScriptTest, TapWorldConvertsThroughTheMainCameraWhenTheLineRuns) {
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
    cameraObject->SetTag(Platform::Camera::MainCameraTag);
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographicSize(5);
    DeviceScript script = DeviceScript::Parse("at 0 tapworld 2 1\n", "s");
    // The camera moves after the script was read: the tap follows it.
    cameraObject->GetTransform()->SetPosition({2, 1, -10});
    // The camera now stands over world point 2, 1, so that point is in the middle of its view. A
    // conversion done while reading the script would have used the camera's earlier place and
    // missed the centre.
    const Platform::Vector2 expected{camera->PixelWidth() / 2.0f, camera->PixelHeight() / 2.0f};
    EXPECT_TRUE(Testing::VectorNear(TapPositionOf(script), expected, 0.5f));
}

// The finger starts at the screen's centre and goes the other way from the point, so the view
// carried along with it brings the point to the centre; a point in the middle half is left alone.
TEST_F(DeviceScriptTest, PanWorldDragsFromTheCentreSoThatThePointComesToIt) {
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
    cameraObject->SetTag(Platform::Camera::MainCameraTag);
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographicSize(5);
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    const Platform::Vector2 centre{Platform::Screen::Width() / 2.0f, Platform::Screen::Height() / 2.0f};
    // The orthographic size is half the height of the view, so a size of 5 shows 10 world units
    // from bottom to top. On a screen 1920 pixels high that makes 192 pixels for each unit.
    const float pixelsPerUnit = Platform::Screen::Height() / 10.0f;

    // The first point lies 4 of the 5 units from the centre to the lower edge, far enough out to
    // need a drag. The second is half a unit off in each direction and falls in the middle half.
    // Nothing in the test moves the camera, so both are judged against the same view.
    DeviceScript script = DeviceScript::Parse("at 0 panworld 0 -4 0.1\nat 1 panworld 0.5 -0.5 0.1\n", "s");
    script.ApplyDue(Engine(), 0);
    RunFrames(1);
    ASSERT_EQ(Platform::Input::TouchCount(), 1);
    EXPECT_TRUE(Testing::VectorNear(Platform::Input::GetTouch(0).position, centre, 0.5f));
    Platform::Vector2 last = centre;
    // Follows the finger until it lifts, with 30 frames as a limit so that a touch that is never
    // released can't hang the test.
    for (int frame = 0; frame < 30 && Platform::Input::TouchCount() > 0; ++frame) {
        // Read before the next frame runs, because after the lifting frame there is no touch left
        // to ask.
        last = Platform::Input::GetTouch(0).position;
        RunFrames(1);
    }
    // The point is below the centre, so the finger ends above it by 4 units' worth of pixels: 768
    // on a screen 1920 high.
    EXPECT_TRUE(Testing::VectorNear(last, centre + Platform::Vector2{0, 4 * pixelsPerUnit}, 1.0f))
        << last.x << " " << last.y;

    script.ApplyDue(Engine(), 1);
    RunFrames(1);
    EXPECT_EQ(Platform::Input::TouchCount(), 0) << "a point near the centre takes no drag";
}

TEST_F(DeviceScriptTest, TapObjectTapsTheCentreOfTheFirstActiveObjectOfThatName) {
    Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    Platform::GameObject* canvas = UiTests::ObjectOf(UiTests::MakeCanvas("Canvas"));
    // Created first and given the same name, so a search that ignored the active state would find
    // this one and tap 550, 550 instead.
    auto* hidden = UiTests::MakeCountingButton(canvas, {500, 500, 100, 100});
    hidden->GetGameObject()->SetName("Play");
    hidden->GetGameObject()->SetActive(false);
    auto* shown = UiTests::MakeCountingButton(canvas, {100, 100, 200, 80});
    shown->GetGameObject()->SetName("Play");

    DeviceScript script = DeviceScript::Parse("at 0 tapobject Play\n", "s");
    // The visible button starts at 100, 100 and measures 200 by 80, which puts its centre at 200,
    // 140.
    EXPECT_TRUE(Testing::VectorNear(TapPositionOf(script), {200, 140}, 0.5f));
    // TapPositionOf ran just the frame that presses. The click needs the release as well, so more
    // frames have to pass before the counters are read.
    RunFrames(30);
    EXPECT_EQ(shown->clicks, 1);
    EXPECT_EQ(hidden->clicks, 0);
}

TEST_F(DeviceScriptTest, ATapTargetTakesEveryKindOfTapInPlaceOfTheTouchScreen) {
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
    cameraObject->SetTag(Platform::Camera::MainCameraTag);
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    // With the camera over 2, 1, the tapworld line aims at the centre of the view whatever the
    // orthographic size, which is why none is set here.
    cameraObject->GetTransform()->SetPosition({2, 1, -10});
    auto* button = UiTests::MakeCountingButton(UiTests::ObjectOf(UiTests::MakeCanvas("Canvas")), {100, 100, 200, 80});
    button->GetGameObject()->SetName("Play");
    DeviceScript script = DeviceScript::Parse("at 0 tap 15 25\nat 0 tapworld 2 1\nat 0 tapobject Play\n", "s");
    std::vector<Platform::Vector2> taken;
    // The target receives points already converted to screen pixels, whichever kind of line they
    // came from. It keeps a reference to the local vector, so the script must not be applied after
    // that vector is gone.
    script.SetTapTarget([&](Platform::Vector2 point) { taken.push_back(point); });
    // All three lines are due at 0, so this one call hands over three points in file order, with
    // no frame needed in between.
    script.ApplyDue(Engine(), 0);
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[0], (Platform::Vector2{15, 25}));
    EXPECT_TRUE(Testing::VectorNear(taken[1], {camera->PixelWidth() / 2.0f, camera->PixelHeight() / 2.0f}, 0.5f));
    EXPECT_TRUE(Testing::VectorNear(taken[2], {200, 140}, 0.5f));
    // Gives a touch that had been queued after all the frames it would need to show up.
    RunFrames(2);
    EXPECT_EQ(Platform::Input::TouchCount(), 0) << "nothing reached the touch screen";
}

TEST_F(DeviceScriptTest, TapLinesThatFindNothingNameTheFileAndTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // These lines are well formed and fail because of what the scene lacks: a matching object, a
    // main camera, a shown alert. The blank first line of the first case makes the reported number
    // 2, so the entry has to remember where it was written.
    const Case cases[] = {
        {"\nat 0 tapobject Nowhere\n", "run.script:2: there is no active object \"Nowhere\""},
        {"at 0 tapworld 1 1\n", "run.script:1: tapworld needs a main camera"},
        {"at 0 panworld 1 1 0.5\n", "run.script:1: panworld needs a main camera"},
        {"at 0 alert Not now\n", "run.script:1: no alert is shown"},
    };
    for (const Case& c : cases) {
        // Stands outside the try block, so an error raised while reading would fail the test and
        // not be taken for the expected error of running the line.
        DeviceScript script = DeviceScript::Parse(c.text, "run.script");
        try {
            script.ApplyDue(Engine(), 0);
            ADD_FAILURE() << "applied: " << c.text;
        } catch (const DeviceScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
}

// The lines after a wait keep their spacing from it, counted from when the object came.
TEST_F(DeviceScriptTest, AWaitHoldsTheLinesAfterItUntilItsObjectIsActive) {
    // The wait is written at 1 and its object turns up at 5, so the rest of the script shifts by 4
    // seconds: the two lines written at 2 are due at 6. The call at 3 is already past their
    // written time, yet they must not run.
    DeviceScript script = DeviceScript::Parse("at 0.5 pause on\nat 1 waitfor Late 10\nat 2 focus off\nat 2 pause off\n", "s");
    script.ApplyDue(Engine(), 3);
    EXPECT_TRUE(Engine().IsPaused()) << "the line before the wait ran";
    EXPECT_TRUE(Engine().IsFocused()) << "the line after it waits";
    Platform::GameObject* late = Platform::GameObject::Create("Late");
    late->SetActive(false);
    script.ApplyDue(Engine(), 4);
    EXPECT_TRUE(Engine().IsFocused()) << "an inactive object does not end the wait";
    late->SetActive(true);
    script.ApplyDue(Engine(), 5);
    // The delay is the time at which the object was found minus the written time of the wait: 5 -
    // 1 = 4. It is added to the entries that follow.
    EXPECT_DOUBLE_EQ(script.Delay(), 4);
    EXPECT_TRUE(Engine().IsFocused());
    script.ApplyDue(Engine(), 5.9);
    EXPECT_TRUE(Engine().IsFocused());
    script.ApplyDue(Engine(), 6);
    EXPECT_FALSE(Engine().IsFocused()) << "one second after the object came, as written";
    EXPECT_FALSE(Engine().IsPaused());

    // An object already there lets the script go on as written.
    DeviceScript there = DeviceScript::Parse("at 1 waitfor Late 0\nat 1 focus on\n", "s");
    // The object is active from the part above. A time-out of 0 still succeeds when the object is
    // there at the first look, adds no delay, and lets the line with the same time run within the
    // same call.
    there.ApplyDue(Engine(), 1);
    EXPECT_TRUE(Engine().IsFocused());
    EXPECT_DOUBLE_EQ(there.Delay(), 0);
}

TEST_F(DeviceScriptTest, AWaitingFrameAllocatesNothingOnceItsSearchHasGrown) {
    if (!Testing::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in the sanitized build";
    Platform::GameObject* root = Platform::GameObject::Create("Root");
    // Gives the search a small tree to walk, so the count below covers going through children as
    // well as a single root.
    for (int i = 0; i < 20; ++i) Platform::GameObject::Create("Child")->GetTransform()->SetParent(root->GetTransform());
    DeviceScript script = DeviceScript::Parse("at 0 waitfor Late 100\n", "s");
    // Starts the wait before counting begins, since the first search may allocate the storage that
    // the later ones reuse.
    script.ApplyDue(Engine(), 1);
    ASSERT_TRUE(Testing::AllocationCounter::Start());
    // Ten more looks, at times 2 to 11, stay far below the time-out of 100, so the wait neither
    // ends nor fails while allocations are counted.
    for (int frame = 2; frame < 12; ++frame) script.ApplyDue(Engine(), frame);
    EXPECT_EQ(Testing::AllocationCounter::Stop(), 0);
}

TEST_F(DeviceScriptTest, AWaitPastItsTimeOutNamesTheFileTheLineAndTheObject) {
    DeviceScript script = DeviceScript::Parse("at 0.5 focus off\nat 1 waitfor Never 2.5\nat 1 quit\n", "run.script");
    // The time-out runs from the written time of the wait, 1, and not from this first call: 1 +
    // 2.5 = 3.5. The limit itself still counts as waiting, so this call returns true and the one
    // at 3.6 throws. Counted from the first call, the wait would have lasted until 6.
    EXPECT_TRUE(script.ApplyDue(Engine(), 3.5));
    try {
        script.ApplyDue(Engine(), 3.6);
        ADD_FAILURE() << "the wait went on past its time-out";
    } catch (const DeviceScriptError& e) {
        EXPECT_EQ(std::string(e.what()), "run.script:2: no active object \"Never\" within 2.5 seconds");
    }
    EXPECT_FALSE(Engine().IsQuitting()) << "nothing after the wait ran";
}

TEST_F(DeviceScriptTest, AScreenshotLandsInTheDataFolder) {
    DeviceScript script = DeviceScript::Parse("at 0 screenshot end.png\n", "s");
    script.ApplyDue(Engine(), 0);
    RunFrames(1);
    // The picture is not on disk when the frame ends; checking for the file before the pool has
    // finished would make the result depend on timing.
    WaitForThreadPool();
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "end.png"));
}

TEST_F(DeviceScriptTest, VendorLinesChooseTheOutcomeWhenDue) {
    DeviceScript script = DeviceScript::Parse("at 1 vendor analytics unavailable\n", "s");
    ASSERT_EQ(script.Entries().size(), 1u);
    EXPECT_EQ(script.Entries()[0].action, DeviceScript::Action::Vendor);
    // Half a second early: reading the script has not touched the vendor's outcome, and applying
    // it before the line is due doesn't either.
    script.ApplyDue(Engine(), 0.5);
    EXPECT_EQ(Platform::Vendors::VendorSettings::Outcome("analytics"), "available");
    script.ApplyDue(Engine(), 1.0);
    EXPECT_EQ(Platform::Vendors::VendorSettings::Outcome("analytics"), "unavailable");

    // The consent vendor takes an outcome of two words. The runs of spaces between them are
    // reduced to one, so the stored text can be compared as a whole.
    DeviceScript withWord = DeviceScript::Parse("at 0 vendor consent   purposes  1011111111\n", "s");
    withWord.ApplyDue(Engine(), 0);
    EXPECT_EQ(Platform::Vendors::VendorSettings::Outcome("consent"), "purposes 1011111111");
}

TEST_F(DeviceScriptTest, BadVendorLinesNameTheFileAndTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Role and outcome are both checked while reading, so a misspelt one fails before the run
    // starts. For analytics a second word is surplus and brings up the usage text; for consent it
    // is joined to the first and the pair is judged as one outcome, as in "never 1". A third word
    // is surplus for consent too.
    const Case cases[] = {
        {"at 1 vendor\n", "s:1: expected \"vendor ROLE OUTCOME\""},
        {"at 1 vendor analytics\n", "s:1: expected \"vendor ROLE OUTCOME\""},
        {"at 1 vendor analytics unavailable now\n", "s:1: expected \"vendor ROLE OUTCOME\""},
        {"at 1 vendor weather sunny\n", "s:1: there is no simulated vendor \"weather\""},
        {"at 1 vendor analytics broken\n", "s:1: \"broken\" is not an outcome of the analytics vendor"},
        {"at 1 vendor consent purposes\n", "s:1: \"purposes\" is not an outcome of the consent vendor"},
        {"at 1 vendor consent purposes 10112\n", "s:1: \"purposes 10112\" is not an outcome of the consent vendor"},
        {"at 1 vendor consent never 1\n", "s:1: \"never 1\" is not an outcome of the consent vendor"},
        {"at 1 vendor consent purposes 1111111111 2\n", "s:1: expected \"vendor ROLE OUTCOME\""},
    };
    for (const Case& c : cases) {
        try {
            DeviceScript::Parse(c.text, "s");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DeviceScriptError& e) {
            EXPECT_EQ(std::string(e.what()), c.expected);
        }
    }
}

TEST_F(DeviceScriptTest, OrientationAndAutorotateLinesTurnTheDeviceAndItsSwitchWhenDue) {
    DeviceScript script = DeviceScript::Parse(
        "at 1 autorotate off\nat 2 orientation landscape\nat 3 autorotate  on\nat 4 orientation portrait-upside-down\n"
        "at 5 orientation landscape-right\nat 6 orientation portrait\n",
        "s");
    struct Step {
        double at;
        Platform::DeviceOrientation device;
        Platform::ScreenOrientation screen;
    };
    using D = Platform::DeviceOrientation;
    using S = Platform::ScreenOrientation;
    // With the switch off, turning the device at 2 leaves the screen in portrait. Turning the
    // switch on at 3 makes the screen catch up with the way the device is already held, with no
    // new turn. From then on the two change together. A plain "landscape" means the left one.
    const Step steps[] = {
        {1, D::Portrait, S::Portrait},         {2, D::LandscapeLeft, S::Portrait},
        {3, D::LandscapeLeft, S::LandscapeLeft}, {4, D::PortraitUpsideDown, S::PortraitUpsideDown},
        {5, D::LandscapeRight, S::LandscapeRight}, {6, D::Portrait, S::Portrait},
    };
    // The steps build on each other through the same script and device, so their order matters and
    // none can be checked alone.
    for (const Step& step : steps) {
        script.ApplyDue(Engine(), step.at);
        EXPECT_EQ(Platform::Input::GetDeviceOrientation(), step.device) << "at " << step.at;
        EXPECT_EQ(Platform::Screen::Orientation(), step.screen) << "at " << step.at;
    }
}

TEST_F(DeviceScriptTest, BadOrientationLinesNameTheFileAndTheLine) {
    // A missing, an unknown and a surplus word share one message that lists the four accepted
    // names.
    const char* usage = "s:1: expected \"orientation portrait|landscape|portrait-upside-down|landscape-right\"";
    for (const char* text : {"at 1 orientation\n", "at 1 orientation sideways\n", "at 1 orientation portrait now\n"}) {
        try {
            DeviceScript::Parse(text, "s");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DeviceScriptError& e) {
            EXPECT_EQ(std::string(e.what()), usage);
        }
    }
    EXPECT_THROW(DeviceScript::Parse("at 1 autorotate maybe\n", "s"), DeviceScriptError);
}

TEST_F(DeviceScriptTest, ReadsTheNativeDialogNotificationAndPushLines) {
    DeviceScript script = DeviceScript::Parse(
        "at 1 alert Not now\n"
        "at 1 type  a@b.c  \n"
        "at 1 type\n"
        "at 1 notification open -42\n"
        "at 1 notification permission deny\n"
        "at 1 push opened reason=test a==b\n"
        "at 1 push\n"
        "at 1 notification open latest\n",
        "s");
    // The lines all have time 1, so the entries keep file order and an index here is the line's
    // position in the text, counted from 0.
    const auto& e = script.Entries();
    ASSERT_EQ(e.size(), 8u);
    EXPECT_EQ(e[0].action, DeviceScript::Action::Alert);
    EXPECT_EQ(e[0].text, "Not now");
    EXPECT_EQ(e[1].action, DeviceScript::Action::Type);
    EXPECT_EQ(e[1].text, "a@b.c");
    // A type line may be empty and then enters no text, whereas an alert line without a button's
    // name is refused.
    EXPECT_EQ(e[2].text, "");
    EXPECT_EQ(e[3].action, DeviceScript::Action::NotificationOpen);
    EXPECT_EQ(e[3].notificationId, -42);
    EXPECT_EQ(e[7].action, DeviceScript::Action::NotificationOpen);
    // "latest" is stored as an absent id, because any number, negative ones included, could be a
    // real one.
    EXPECT_FALSE(e[7].notificationId.has_value());
    EXPECT_EQ(e[4].action, DeviceScript::Action::NotificationPermission);
    EXPECT_FALSE(e[4].allow);
    EXPECT_EQ(e[5].action, DeviceScript::Action::Push);
    EXPECT_TRUE(e[5].pushOpened);
    // Each pair is split at its first "=", so "a==b" gives the key "a" and the value "=b".
    EXPECT_EQ(e[5].pushData, (std::map<std::string, std::string>{{"reason", "test"}, {"a", "=b"}}));
    EXPECT_FALSE(e[6].pushOpened);
    EXPECT_TRUE(e[6].pushData.empty());
}

TEST_F(DeviceScriptTest, BadNativeDialogNotificationAndPushLinesNameTheFileAndTheLine) {
    // Ids have to be whole numbers and have an upper bound: 99999999999 is refused although it is
    // whole. A push pair needs an "=" with a key in front of it, so neither "reason" nor "=x" will
    // do.
    for (const char* text : {"at 1 alert\n", "at 1 notification open\n", "at 1 notification open 1.5\n",
                             "at 1 notification open 99999999999\n", "at 1 notification close 1\n",
                             "at 1 notification permission maybe\n", "at 1 notification open 1 2\n",
                             "at 1 notification open latest 1\n", "at 1 notification open first\n",
                             "at 1 push reason\n", "at 1 push =x\n"}) {
        try {
            DeviceScript::Parse(text, "s");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DeviceScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("s:1: ", 0), 0u) << e.what();
        }
    }
}

TEST_F(DeviceScriptTest, FrameTimeLinesSetTheTimeEachFrameAdvancesTheClockBy) {
    DeviceScript script =
        DeviceScript::Parse("at 1 frametime 0.05\nat 2 frametime 0.01 0.2\nat 3 frametime  off\n", "s");
    // The caller passes its usual step, and gets it back unchanged while no frametime line is in
    // force.
    const double standard = 1.0 / 60;
    EXPECT_EQ(script.NextFrameTime(standard), standard);
    script.ApplyDue(Engine(), 1);
    EXPECT_EQ(script.NextFrameTime(standard), 0.05);
    EXPECT_EQ(script.NextFrameTime(standard), 0.05);
    script.ApplyDue(Engine(), 2);
    std::vector<double> times;
    // With two times, each call moves on to the other one, beginning with the first. NextFrameTime
    // therefore has to be called once for each frame; an extra call would shift the alternation.
    for (int frame = 0; frame < 4; ++frame) times.push_back(script.NextFrameTime(standard));
    EXPECT_EQ(times, (std::vector<double>{0.01, 0.2, 0.01, 0.2})) << "in turn";
    // "off" drops the times set before, so the caller's own step is returned again.
    script.ApplyDue(Engine(), 3);
    EXPECT_EQ(script.NextFrameTime(standard), standard);
}

TEST_F(DeviceScriptTest, BadFrameTimeLinesNameTheFileAndTheLine) {
    const char* usage = "s:1: expected \"frametime SECONDS [SECONDS2]\" with times above 0, or \"frametime off\"";
    // Zero and negative times are refused because the clock would then stand still or run
    // backwards. One or two times are allowed, and a third is an error and not ignored.
    for (const char* text : {"at 1 frametime\n", "at 1 frametime 0\n", "at 1 frametime -0.1\n",
                             "at 1 frametime 0.1 x\n", "at 1 frametime 0.1 0.2 0.3\n", "at 1 frametime on\n"}) {
        try {
            DeviceScript::Parse(text, "s");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DeviceScriptError& e) {
            EXPECT_EQ(std::string(e.what()), usage) << text;
        }
    }
}

TEST_F(DeviceScriptTest, ClockLinesJumpTheWallClockAheadByTheirSecondsMinutesHoursOrDays) {
    struct Case {
        const char* jump;
        double seconds;
    };
    // The unit is a letter after the number, and seconds when there is none; it is converted while
    // reading. So +1.5h becomes 1.5 * 3600 = 5400 and +5d becomes 5 * 86400 = 432000. A jump of
    // zero is accepted.
    const Case cases[] = {{"+90", 90}, {"+0", 0}, {"+10m", 600}, {"+2h", 7200}, {"+1.5h", 5400}, {"+5d", 432000}};
    for (const Case& c : cases) {
        const std::string text = std::string("at 1 clock   ") + c.jump + "\n";
        DeviceScript script = DeviceScript::Parse(text, "s");
        ASSERT_EQ(script.Entries().size(), 1u);
        EXPECT_EQ(script.Entries()[0].action, DeviceScript::Action::Clock) << c.jump;
        EXPECT_EQ(script.Entries()[0].numbers[0], c.seconds) << c.jump;
    }
    // Starts the wall clock from a chosen moment, so that the time after the jumps can be compared
    // as exact text.
    Platform::WallClock::SetManualStart(Platform::DateTime(2025, 3, 3, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
    DeviceScript script = DeviceScript::Parse("at 1 clock +2h\nat 1 clock +30m\n", "s");
    const double frameClock = Engine().Clock().Now();
    // Both jumps are due in this call and add up: 12:00 plus 2 hours plus 30 minutes is 14:30. A
    // jump measured from the start time would have ended at 12:30.
    script.ApplyDue(Engine(), 1);
    EXPECT_EQ(Platform::DateTime::UtcNow().ToString("yyyy-MM-dd HH:mm:ss"), "2025-03-03 14:30:00");
    EXPECT_EQ(Engine().Clock().Now(), frameClock) << "the frame clock stays";
}

TEST_F(DeviceScriptTest, BadClockLinesNameTheFileAndTheLine) {
    // The plus sign is required and a minus is refused even behind it, so a clock line can't move
    // time back. The amount has to be a finite number: inf, nan and 1e400, which is too large for
    // a double, are turned down. So are a unit without a number and a unit that is not known.
    for (const char* text : {"at 1 clock\n", "at 1 clock 60\n", "at 1 clock +\n", "at 1 clock -60\n",
                             "at 1 clock +-60\n", "at 1 clock +1w\n", "at 1 clock +h\n", "at 1 clock +inf\n",
                             "at 1 clock +nan\n", "at 1 clock +1e400\n", "at 1 clock +1 +2\n"}) {
        try {
            DeviceScript::Parse(text, "s");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const DeviceScriptError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("s:1: expected \"clock +SECONDS\"", 0), 0u) << e.what();
        }
    }
}

}  // namespace
