#pragma once
// The program's window (SDL2): shows the screen and turns the mouse into touches
// (MouseGestures.h). It is sized to the screen, scaled down to fit the display, and keeps the
// screen's shape when resized: the screen fills the largest rectangle of its shape in the middle
// of the window, black bars beside it. Sound is not played: the engine's audio stays headless.
//
// While it is open the renderer draws its picture at the size that rectangle has in the window's
// own pixels (SceneRenderer::SetView): the screen scaled onto it, rows top first as SDL takes
// them, so showing it is a plain upload, and no upload at all when the picture was not drawn
// anew since the last one shown.
//
// Opening it needs a display, or a video driver named in SDL_VIDEODRIVER (dummy and offscreen
// work without a display); where there is neither it throws WindowError, and the program runs
// headless instead. One window at a time; main thread.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Color32.h"
#include "platform/window/MouseGestures.h"

namespace Platform {

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GameWindow {
public:
    explicit GameWindow(const std::string& title);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Handles what the window received since the last call and tells the renderer the size of
    // the picture to draw; false once it was asked to close.
    bool PumpEvents();
    // Shows the renderer's picture (nothing before the first one is drawn).
    void Present();

    // The window's size in its own pixels.
    int Width() const;
    int Height() const;
    // Gives the window a new size, as dragging its frame does; the picture follows at the next
    // PumpEvents.
    void Resize(int width, int height);

    // A click of the left button over the screen pixel (y up) at the next PumpEvents, as the
    // player's mouse gives it: the device script's taps in the window (the program's --window).
    void Click(Vector2 screenPoint);

    // What the window shows now, top row first, Width() × Height() pixels: for tests.
    std::vector<Color32> ReadPixels() const;

private:
    struct Sdl;

    std::unique_ptr<Sdl> _sdl;
    MouseGestures _mouse;
};

}  // namespace Platform
