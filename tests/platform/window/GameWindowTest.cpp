#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "platform/input/InputInjection.h"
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
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        PlatformTest::SetUp();
    }

    // One frame as the program runs it in the window.
    bool Frame(GameWindow& window) {
        bool open = window.PumpEvents();
        RunFrames(1);
        window.Present(SceneRenderer::Current().Frame());
        return open;
    }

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
        EXPECT_TRUE(SceneRenderer::Current().Continuous()) << "the open window needs every frame";
        EXPECT_THROW(GameWindow("second"), Platform::WindowError);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Frame(window));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        EXPECT_FALSE(Frame(window)) << "closing the window ends the run";
    }
    EXPECT_FALSE(SceneRenderer::Current().Continuous());
    GameWindow again("reopened");
    EXPECT_TRUE(again.PumpEvents());
}

TEST_F(GameWindowTest, TheLeftButtonIsAFingerThatClicksAButton) {
    Platform::GameObject::Create("EventSystem")->AddComponent<Platform::UI::EventSystem>();
    // Screen pixels 20-80 by 10-30: window rows 70-89.
    auto* counter = UiTests::MakeCountingButton(UiTests::ObjectOf(UiTests::MakeCanvas("Canvas")), {20, 10, 60, 20});

    GameWindow window("test");
    PushButton(SDL_MOUSEBUTTONDOWN, 40, 80);
    Frame(window);
    PushButton(SDL_MOUSEBUTTONUP, 41, 80);
    Frame(window);
    Frame(window);
    EXPECT_EQ(counter->clicks, 1);

    PushButton(SDL_MOUSEBUTTONDOWN, 40, 20);  // above the button
    Frame(window);
    PushButton(SDL_MOUSEBUTTONUP, 40, 20);
    Frame(window);
    Frame(window);
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(GameWindowTest, EachWheelNotchPlaysAShortPinch) {
    GameWindow window("test");
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    ASSERT_EQ(SDL_PushEvent(&wheel), 1);
    Frame(window);
    EXPECT_TRUE(Platform::InputInjection::GesturesRunning());
    for (int i = 0; i < 20; ++i) Frame(window);
    EXPECT_FALSE(Platform::InputInjection::GesturesRunning()) << "a notch's pinch is short";
}

}  // namespace
