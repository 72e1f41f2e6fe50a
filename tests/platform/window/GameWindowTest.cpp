/*
 * Runs a real GameWindow on SDL's dummy video driver and checks both directions of its traffic:
 * mouse and wheel events coming in, the drawn screen going out. Input is pushed onto SDL's event
 * queue or sent with the window's own Click. PumpEvents then takes it up, one engine frame runs,
 * and Present shows the result. The outcome is read from Input, a button's click counter,
 * ReadPixels or the current SceneRenderer. A test makes its window as a local, and a second one
 * may open only after the first is destroyed.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputInjection.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/Image.h"
#include "platform/window/GameWindow.h"
#include "platform/ui/CanvasTestSupport.h"
#include "support/PlatformTest.h"

namespace {

using Platform::GameWindow;
using Platform::SceneRenderer;

// A 200 x 100 screen, which the dummy driver's 1024 x 768 desktop shows at its own size, so a
// window pixel (x, y) is the screen pixel (x, 99 - y).
class GameWindowTest : public Testing::PlatformTest {
protected:
    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = PlatformTest::MakeOptions();
        options.screen.width = 200;
        options.screen.height = 100;
        return options;
    }

    void SetUp() override {
        // SDL reads this variable when its video part starts, so it has to be set before anything
        // opens a window. The last argument replaces a value already in the environment, which
        // keeps a developer's own driver out of the test.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        PlatformTest::SetUp();
    }

    // One frame as the program runs it in the window.
    bool Frame(GameWindow& window) {
        // Events are pumped first so that the frame run next already sees them, and Present comes
        // last so that it shows that same frame. The frame runs even when the pump reports that
        // the window was closed; the caller gets that answer afterwards.
        bool open = window.PumpEvents();
        RunFrames(1);
        window.Present();
        return open;
    }

    // Coordinates are window pixels with y counted from the top, unlike the engine's screen
    // points, which count from the bottom. The function returns void because ASSERT_EQ needs that,
    // and a failure there leaves only this helper, not the calling test.
    static void PushButton(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
};

TEST_F(GameWindowTest, OpensOnTheDummyDriverAndShowsEveryFrame) {
    {
        GameWindow window("test");
        EXPECT_EQ(window.Width(), 200);
        EXPECT_EQ(window.Height(), 100);
        // The first window is still open here, which is what makes the second one throw. The
        // window at the end of this test opens because the block above it has ended by then.
        EXPECT_THROW(GameWindow("second"), Platform::WindowError);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Frame(window));
        ASSERT_TRUE(SceneRenderer::Current().HasView()) << "the open window has its picture drawn";
        EXPECT_EQ(SceneRenderer::Current().View().Width(), 200);
        EXPECT_FALSE(SceneRenderer::Current().HasFrame()) << "at its own size, not the screen's";
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        EXPECT_FALSE(Frame(window)) << "closing the window ends the run";
    }
    // The block's end destroyed the window, and its view has to go with it. The reopened window
    // must then report itself open, so the quit event handled earlier may not carry over.
    EXPECT_FALSE(SceneRenderer::Current().HasView());
    GameWindow again("reopened");
    EXPECT_TRUE(again.PumpEvents());
}

TEST_F(GameWindowTest, TheLeftButtonIsAFingerThatClicksAButton) {
    Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    // Screen pixels 20-80 by 10-30: window rows 70-89.
    auto* counter = UiTests::MakeCountingButton(UiTests::ObjectOf(UiTests::MakeCanvas("Canvas")), {20, 10, 60, 20});

    GameWindow window("test");
    // Row 80 is screen y 99 - 80 = 19, inside the button's 10 to 30. The release comes one pixel
    // further right, so a click has to survive a small movement between press and release.
    PushButton(SDL_MOUSEBUTTONDOWN, 40, 80);
    Frame(window);
    PushButton(SDL_MOUSEBUTTONUP, 41, 80);
    Frame(window);
    Frame(window);
    EXPECT_EQ(counter->clicks, 1);

    // Row 20 is screen y 79, far over the button's top edge at 30, so the count has to stay at the
    // 1 of the first click.
    PushButton(SDL_MOUSEBUTTONDOWN, 40, 20);  // above the button
    Frame(window);
    PushButton(SDL_MOUSEBUTTONUP, 40, 20);
    Frame(window);
    Frame(window);
    EXPECT_EQ(counter->clicks, 1);
}

// What a frame's reader of touches and the primary button sees: the game's taps on the level go
// through the touches, some tutorials through the button.
struct FrameInput {
    int touches = 0;
    // Keeps its default value in a frame without touches, so that two idle frames compare equal.
    Platform::Touch first;
    bool buttonDown = false, buttonUp = false;
    bool operator==(const FrameInput&) const = default;
};

TEST_F(GameWindowTest, AClickInTheWindowReachesTheGameAsATapDoes) {
    GameWindow window("test");
    Frame(window);
    // Plays four frames and notes what Input reports after each. The callback gets the frame's
    // index and runs before that frame, so whatever it sends at i is pumped in frame i.
    auto record = [&](const std::function<void(int)>& before) {
        std::vector<FrameInput> frames;
        for (int i = 0; i < 4; ++i) {
            before(i);
            Frame(window);
            FrameInput seen{Platform::Input::TouchCount(), {}, Platform::Input::GetMouseButtonDown(0),
                            Platform::Input::GetMouseButtonUp(0)};
            if (seen.touches > 0) seen.first = Platform::Input::GetTouch(0);
            frames.push_back(seen);
        }
        return frames;
    };
    // Window pixel (40, 80) is the centre of screen pixel (40, 19).
    const std::vector<FrameInput> tap = record([](int i) {
        if (i == 0) Platform::InputInjection::ScheduleTap({40.5f, 19.5f});
    });
    // Makes sure that the reference recording holds a real touch; otherwise two recordings without
    // any input would compare equal below.
    ASSERT_EQ(tap[0].touches, 1);
    EXPECT_EQ(tap[0].first.phase, Platform::TouchPhase::Began);
    struct Case {
        const char* name;
        // Frames in which the button goes down and up (both before the same frame: a quick click).
        int down, up;
    };
    // In the first case both events wait in the queue before frame 0, and the click must still
    // begin in one frame and end in a later one, as the tap does. In the second the button is down
    // through frame 1 and goes up before frame 2.
    for (const Case& c : {Case{"down and up between two frames", 0, 0}, Case{"held over a frame", 0, 2}}) {
        std::vector<FrameInput> click = record([&](int i) {
            if (i == c.down) PushButton(SDL_MOUSEBUTTONDOWN, 40, 80);
            if (i == c.up) PushButton(SDL_MOUSEBUTTONUP, 40, 80);
        });
        // A held click has one frame more than the tap: began, stationary, ended, idle. Taking out
        // frame 1 and adding an idle frame at the end gives four frames again, in step with the
        // tap. This fits only a release exactly two frames after the press.
        if (c.up > c.down) {
            ASSERT_EQ(click[1].first.phase, Platform::TouchPhase::Stationary) << c.name;
            click.erase(click.begin() + 1);
            click.push_back({});
        }
        EXPECT_EQ(click, tap) << c.name;
    }
    // The device script's taps in the window come as such clicks, also where the screen is drawn
    // smaller than its size, with bars beside it.
    EXPECT_EQ(record([&](int i) {
                  if (i == 0) window.Click({40.5f, 19.5f});
              }),
              tap)
        << "a click sent to the window";
    // The screen fits at min(300 / 200, 50 / 100) = 0.5, so it is 100 x 50 pixels with a bar of
    // 100 on each side. One window pixel then covers two screen pixels across and down, which is
    // why the position is compared with a tolerance of 1.
    window.Resize(300, 50);
    Frame(window);
    const std::vector<FrameInput> scaled = record([&](int i) {
        if (i == 0) window.Click({40.5f, 19.5f});
    });
    ASSERT_EQ(scaled[0].touches, 1);
    EXPECT_NEAR(scaled[0].first.position.x, 40.5f, 1.0f);
    EXPECT_NEAR(scaled[0].first.position.y, 19.5f, 1.0f);
    EXPECT_EQ(scaled[1].first.phase, Platform::TouchPhase::Ended);
}

TEST_F(GameWindowTest, TheWindowShowsTheScreenTheRightWayUpAtItsOwnSizeAndShape) {
    // Red over the screen's upper-left quarter, on the camera's black.
    Platform::GameObject* canvas = UiTests::ObjectOf(UiTests::MakeCanvas("Canvas"));
    UiTests::MakeImage("Corner", canvas, {0, 50, 100, 50})->SetColor({1, 0, 0, 1});
    Platform::GameObject::Create("Camera")->AddComponent<Platform::Camera>()->SetBackgroundColor({0, 0, 0, 1});
    const Platform::Color32 red{255, 0, 0, 255}, black{0, 0, 0, 255};
    struct Case {
        const char* name;
        int width, height;
        // Where the screen shows, in the window's pixels.
        int left, top, across, down;
    };
    // The screen keeps its shape, so its scale is the smaller of width / 200 and height / 100, and
    // it sits in the middle. At 300 x 100 the scale is 1 and left is (300 - 200) / 2 = 50; at 100
    // x 100 it is 0.5 and top is (100 - 50) / 2 = 25.
    const Case cases[] = {
        {"at the screen's size", 200, 100, 0, 0, 200, 100},
        {"at half of it", 100, 50, 0, 0, 100, 50},
        {"wider than the screen: bars left and right", 300, 100, 50, 0, 200, 100},
        {"taller than the screen: bars above and below", 100, 100, 0, 25, 100, 50},
    };
    GameWindow window("test");
    for (const Case& c : cases) {
        window.Resize(c.width, c.height);
        Frame(window);
        ASSERT_EQ(window.Width(), c.width) << c.name;
        const std::vector<Platform::Color32> shown = window.ReadPixels();
        ASSERT_EQ(shown.size(), static_cast<std::size_t>(c.width * c.height)) << c.name;
        // The pixels come row by row from the window's top, without padding between rows.
        auto at = [&](int x, int y) { return shown[static_cast<std::size_t>(y * c.width + x)]; };
        EXPECT_EQ(at(c.left + 2, c.top + 2), red) << c.name << ": the screen's upper left at the window's";
        EXPECT_EQ(at(c.left + c.across - 3, c.top + c.down - 3), black) << c.name;
        // These two probes lie on either side of the red quarter's inner corner, a pixel clear of
        // its edge: (98, 48) and (101, 51) at 200 x 100. They catch a picture of the wrong scale,
        // which the outer corners alone would let through.
        EXPECT_EQ(at(c.left + c.across / 2 - 2, c.top + c.down / 2 - 2), red) << c.name;
        EXPECT_EQ(at(c.left + c.across / 2 + 1, c.top + c.down / 2 + 1), black) << c.name;
        EXPECT_EQ(SceneRenderer::Current().View().Width(), c.across) << c.name << ": drawn at the window's size";
    }
}

TEST_F(GameWindowTest, APressLandsOnTheScreenPixelUnderItAtAnySize) {
    Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    // Screen pixels 20-80 by 10-30.
    auto* counter = UiTests::MakeCountingButton(UiTests::ObjectOf(UiTests::MakeCanvas("Canvas")), {20, 10, 60, 20});
    GameWindow window("test");
    // Twice the screen's width, with bars: the screen is 200 x 100 window pixels from x = 100.
    window.Resize(400, 100);
    Frame(window);
    auto tap = [&](int x, int y) {
        PushButton(SDL_MOUSEBUTTONDOWN, x, y);
        Frame(window);
        PushButton(SDL_MOUSEBUTTONUP, x, y);
        Frame(window);
        Frame(window);
    };
    // Taking off the bar gives screen x 140 - 100 = 40, and row 80 is y 19, on the button.
    tap(140, 80);
    EXPECT_EQ(counter->clicks, 1) << "over the button, past the bar";
    // x = 40 would hit the button if the bar's 100 pixels were not taken off; with them off it
    // lies left of the screen.
    tap(40, 80);
    EXPECT_EQ(counter->clicks, 1) << "on the bar, left of the screen";
}

TEST_F(GameWindowTest, AnUnchangedPictureIsNotDrawnAgain) {
    Platform::GameObject* canvas = UiTests::ObjectOf(UiTests::MakeCanvas("Canvas"));
    Platform::UI::Image* image = UiTests::MakeImage("Box", canvas, {0, 0, 50, 50});
    GameWindow window("test");
    Frame(window);
    // Read after the first frame, so that the drawing done for the newly opened window is not
    // counted.
    const std::uint64_t drawn = SceneRenderer::Current().ViewDraws();
    for (int i = 0; i < 3; ++i) Frame(window);
    EXPECT_EQ(SceneRenderer::Current().ViewDraws(), drawn);
    image->SetColor({0, 1, 0, 1});
    Frame(window);
    EXPECT_EQ(SceneRenderer::Current().ViewDraws(), drawn + 1);
    // Row 99 is the window's bottom row, so this is screen pixel (10, 0), inside the box in the
    // lower left corner.
    EXPECT_EQ(window.ReadPixels()[99 * 200 + 10], (Platform::Color32{0, 255, 0, 255}));
}

TEST_F(GameWindowTest, EachWheelNotchPlaysAShortPinch) {
    GameWindow window("test");
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    ASSERT_EQ(SDL_PushEvent(&wheel), 1);
    Frame(window);
    EXPECT_TRUE(Platform::InputInjection::GesturesRunning());
    // The event carries two notches, and the pinches of both have to be over within these frames.
    for (int i = 0; i < 20; ++i) Frame(window);
    EXPECT_FALSE(Platform::InputInjection::GesturesRunning()) << "a notch's pinch is short";
}

}  // namespace
