#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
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

// The window's key numbers are the device's own (Return 13, Escape 27, Space 32, letters in lower
// case); keys the device does not track give None.
KeyCode TrackedKeyOf(SDL_Keycode sym) {
    for (KeyCode key : TrackedKeys)
        if (static_cast<SDL_Keycode>(key) == sym) return key;
    return KeyCode::None;
}

}  // namespace

struct GameWindow::Sdl {
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // The picture as SDL holds it, and which of the renderer's drawings it holds.
    SDL_Texture* texture = nullptr;
    int textureWidth = 0;
    int textureHeight = 0;
    std::uint64_t shownDraws = 0;
    // Where the screen lies in the window, in the window's own pixels, and how many of those
    // pixels one of its coordinates is (more than 1 on a high-density display).
    SDL_Rect viewport{0, 0, 1, 1};
    float pixelsPerCoordinateX = 1;
    float pixelsPerCoordinateY = 1;
    Vector2 pointer;

    ~Sdl() {
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A mouse position in the window (y down, whole coordinates) as a screen point (y up, the
    // centre of the screen pixel under it).
    Vector2 ToScreen(int x, int y) const {
        const float width = float(Screen::Width()), height = float(Screen::Height());
        const float across = (float(x) * pixelsPerCoordinateX - float(viewport.x)) * width / float(viewport.w);
        const float down = (float(y) * pixelsPerCoordinateY - float(viewport.y)) * height / float(viewport.h);
        return {std::floor(across) + 0.5f, height - (std::floor(down) + 0.5f)};
    }

    // The window point (y down, whole coordinates) over a screen point: ToScreen turns it back
    // into the centre of the screen pixel under the point.
    SDL_Point ToWindow(Vector2 screenPoint) const {
        const float width = float(Screen::Width()), height = float(Screen::Height());
        const float across = float(viewport.x) + screenPoint.x * float(viewport.w) / width;
        const float down = float(viewport.y) + (height - screenPoint.y) * float(viewport.h) / height;
        return {static_cast<int>(std::floor(across / pixelsPerCoordinateX)),
                static_cast<int>(std::floor(down / pixelsPerCoordinateY))};
    }

    // The largest rectangle of the screen's shape in the middle of the window, and the picture
    // the renderer draws for it.
    void UpdateView() {
        int width = 0, height = 0, across = 0, down = 0;
        if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return;
        SDL_GetWindowSize(window, &across, &down);
        pixelsPerCoordinateX = across > 0 ? float(width) / float(across) : 1.0f;
        pixelsPerCoordinateY = down > 0 ? float(height) / float(down) : 1.0f;
        const float screenWidth = float(Screen::Width()), screenHeight = float(Screen::Height());
        const float scale = std::min(float(width) / screenWidth, float(height) / screenHeight);
        viewport.w = std::clamp(static_cast<int>(std::lround(screenWidth * scale)), 1, width);
        viewport.h = std::clamp(static_cast<int>(std::lround(screenHeight * scale)), 1, height);
        viewport.x = (width - viewport.w) / 2;
        viewport.y = (height - viewport.h) / 2;
        SceneRenderer::Current().SetView(viewport.w, viewport.h);
    }

    // The picture's texture at the view's size; a new one holds no drawing yet.
    void FitTexture(const RenderTarget& view) {
        if (texture && textureWidth == view.Width() && textureHeight == view.Height()) return;
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, view.Width(),
                                    view.Height());
        if (!texture) Fail("Cannot make the window's picture");
        // The picture is opaque; its alpha is not a blend.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        textureWidth = view.Width();
        textureHeight = view.Height();
        shownDraws = 0;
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
    _sdl->UpdateView();
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(_sdl->window);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        Screen::SetCurrentRefreshRate({static_cast<std::uint32_t>(mode.refresh_rate), 1});
    windowOpen = true;
}

GameWindow::~GameWindow() {
    SceneRenderer::Current().SetView(0, 0);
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

void GameWindow::Resize(int width, int height) {
    SDL_SetWindowSize(_sdl->window, std::max(1, width), std::max(1, height));
}

void GameWindow::Click(Vector2 screenPoint) {
    const SDL_Point at = _sdl->ToWindow(screenPoint);
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(_sdl->window);
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = at.x;
        event.button.y = at.y;
        if (SDL_PushEvent(&event) < 0) Fail("Cannot click in the window");
    }
}

std::vector<Color32> GameWindow::ReadPixels() const {
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_sdl->renderer, &width, &height) != 0) Fail("Cannot measure the window");
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (SDL_RenderReadPixels(_sdl->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4) != 0)
        Fail("Cannot read the window");
    return pixels;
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
                // The device's keys; Escape is its back key.
                case SDL_KEYDOWN:
                    if (KeyCode key = TrackedKeyOf(event.key.keysym.sym); key != KeyCode::None && !event.key.repeat)
                        InputInjection::PressKey(key);
                    break;
                case SDL_KEYUP:
                    if (KeyCode key = TrackedKeyOf(event.key.keysym.sym); key != KeyCode::None)
                        InputInjection::ReleaseKey(key);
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
    // After the events: a resize among them has changed the window's size.
    _sdl->UpdateView();
    return open;
}

void GameWindow::Present() {
    const SceneRenderer& renderer = SceneRenderer::Current();
    if (!renderer.HasView()) return;
    const RenderTarget& view = renderer.View();
    _sdl->FitTexture(view);
    if (_sdl->shownDraws != renderer.ViewDraws()) {
        // Rows top first at the texture's size: SDL takes it as it is.
        SDL_UpdateTexture(_sdl->texture, nullptr, view.Pixels().data(), view.Width() * 4);
        _sdl->shownDraws = renderer.ViewDraws();
    }
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(_sdl->renderer, &width, &height);
    const SDL_Rect place{(width - view.Width()) / 2, (height - view.Height()) / 2, view.Width(), view.Height()};
    SDL_SetRenderDrawColor(_sdl->renderer, 0, 0, 0, 255);
    SDL_RenderClear(_sdl->renderer);
    SDL_RenderCopy(_sdl->renderer, _sdl->texture, nullptr, &place);
    SDL_RenderPresent(_sdl->renderer);
}

}  // namespace Platform
