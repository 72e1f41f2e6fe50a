#pragma once
// The program's window (SDL2): shows the rendered frame and turns the mouse into touches
// (MouseGestures.h). While it is open the renderer draws every frame (SceneRenderer::SetContinuous).
// It is sized to the screen, scaled down to fit the display, and keeps the screen's shape when
// resized. Sound is not played: the engine's audio stays headless.
//
// Opening it needs a display, or a video driver named in SDL_VIDEODRIVER (dummy works without a
// display); where there is neither it throws WindowError, and the program runs headless instead.
// One window at a time; main thread.

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/window/MouseGestures.h"

namespace Platform {

class RenderTarget;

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

    // Handles what the window received since the last call; false once it was asked to close.
    bool PumpEvents();
    // Shows the frame; a frame of another size than the last one resizes the picture.
    void Present(const RenderTarget& frame);

    // The window's size in its own pixels.
    int Width() const;
    int Height() const;

private:
    struct Sdl;

    std::unique_ptr<Sdl> _sdl;
    MouseGestures _mouse;
};

}  // namespace Platform
