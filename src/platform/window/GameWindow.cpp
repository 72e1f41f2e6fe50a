#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/app/Debug.h"
#include "platform/input/InputInjection.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screen.h"

namespace Platform {

namespace {

bool windowOpen = false;

// Of the display, at most, so a phone-sized screen fits a desktop one.
constexpr float LargestShare = 0.9f;

[[noreturn]] void Fail(const char* what) { throw WindowError(fmt::format("{0}: {1}", what, SDL_GetError())); }

// Where nothing shows a window, SDL still starts a driver that draws nowhere; unless that was
// asked for (SDL_VIDEODRIVER), there is no display.
bool HasDisplay() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return true;
    return driver && SDL_strcmp(driver, "offscreen") != 0 && SDL_strcmp(driver, "dummy") != 0;
}

float FitScale(int width, int height) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return 1.0f;
    return std::min({1.0f, LargestShare * float(mode.w) / float(width), LargestShare * float(mode.h) / float(height)});
}

}  // namespace

struct GameWindow::Sdl {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    // The picture's size: the renderer's logical size, in which SDL reports the mouse.
    int width = 0;
    int height = 0;
    Vector2 pointer;

    ~Sdl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A mouse position in the picture's pixels (y down, whole) as a screen point (y up, the
    // pixel's centre).
    Vector2 ToScreen(int x, int y) const { return {float(x) + 0.5f, float(height) - (float(y) + 0.5f)}; }

    void Resize(int frameWidth, int frameHeight) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, frameWidth,
                                    frameHeight);
        if (!texture) Fail("Cannot make the window's picture");
        // The frame is opaque; its alpha is not a blend.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderSetLogicalSize(renderer, frameWidth, frameHeight);
        width = frameWidth;
        height = frameHeight;
    }
};

GameWindow::GameWindow(const std::string& title) : _sdl(std::make_unique<Sdl>()) {
    if (windowOpen) throw WindowError("A window is open already.");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start the video");
    _sdl->videoStarted = true;
    if (!HasDisplay()) throw WindowError("no display to open a window on");
    const int width = Screen::Width(), height = Screen::Height();
    const float scale = FitScale(width, height);
    _sdl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    std::max(1, static_cast<int>(std::lround(width * scale))),
                                    std::max(1, static_cast<int>(std::lround(height * scale))),
                                    SDL_WINDOW_RESIZABLE);
    if (!_sdl->window) Fail("Cannot open the window");
    _sdl->renderer = SDL_CreateRenderer(_sdl->window, -1, 0);
    if (!_sdl->renderer) _sdl->renderer = SDL_CreateRenderer(_sdl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!_sdl->renderer) Fail("Cannot draw in the window");
    _sdl->Resize(width, height);
    windowOpen = true;
    SceneRenderer::Current().SetContinuous(true);
}

GameWindow::~GameWindow() {
    SceneRenderer::Current().SetContinuous(false);
    try {
        _mouse.Release();
    } catch (...) {
        // The engine may be gone already; its input went with it.
    }
    windowOpen = false;
}

int GameWindow::Width() const {
    int width = 0;
    SDL_GetWindowSize(_sdl->window, &width, nullptr);
    return width;
}

int GameWindow::Height() const {
    int height = 0;
    SDL_GetWindowSize(_sdl->window, nullptr, &height);
    return height;
}

bool GameWindow::PumpEvents() {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        try {
            switch (event.type) {
                case SDL_QUIT: open = false; break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    _sdl->pointer = _sdl->ToScreen(event.button.x, event.button.y);
                    if (event.button.button == SDL_BUTTON_LEFT) _mouse.Press(_sdl->pointer);
                    break;
                case SDL_MOUSEBUTTONUP:
                    _sdl->pointer = _sdl->ToScreen(event.button.x, event.button.y);
                    if (event.button.button == SDL_BUTTON_LEFT) {
                        _mouse.Move(_sdl->pointer);
                        _mouse.Release();
                    }
                    break;
                case SDL_MOUSEMOTION:
                    _sdl->pointer = _sdl->ToScreen(event.motion.x, event.motion.y);
                    _mouse.Move(_sdl->pointer);
                    break;
                // The back key of the device.
                case SDL_KEYDOWN:
                    if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
                        InputInjection::PressKey(KeyCode::Escape);
                    break;
                case SDL_KEYUP:
                    if (event.key.keysym.sym == SDLK_ESCAPE) InputInjection::ReleaseKey(KeyCode::Escape);
                    break;
                case SDL_MOUSEWHEEL: {
                    const bool flipped = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED;
                    const int notches = flipped ? -event.wheel.y : event.wheel.y;
                    if (notches != 0) _mouse.Wheel(_sdl->pointer, notches);
                    break;
                }
                default: break;
            }
        } catch (...) {
            // One event the input refuses does not end the run.
            Debug::LogException(std::current_exception());
        }
    }
    _mouse.Step();
    return open;
}

void GameWindow::Present(const RenderTarget& frame) {
    if (frame.Width() != _sdl->width || frame.Height() != _sdl->height) _sdl->Resize(frame.Width(), frame.Height());
    SDL_UpdateTexture(_sdl->texture, nullptr, frame.Pixels().data(), frame.Width() * 4);
    SDL_RenderClear(_sdl->renderer);
    // The frame's rows run upwards; the window's run down.
    SDL_RenderCopyEx(_sdl->renderer, _sdl->texture, nullptr, nullptr, 0.0, nullptr, SDL_FLIP_VERTICAL);
    SDL_RenderPresent(_sdl->renderer);
}

}  // namespace Platform
