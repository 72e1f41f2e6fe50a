#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleDrawing.h"
#include "platform/render/Rasterizer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InsertionSort.h"

namespace Platform {

namespace {

constexpr Color Black{0, 0, 0, 1};

// The whole pixels whose centres the camera's rect holds, within the target.
RectInt PixelsOf(const Camera& camera, const RenderTarget& target) {
    const Rect rect = camera.PixelRect();
    auto edge = [](float coordinate) { return static_cast<int>(std::lround(coordinate)); };
    const int x = edge(rect.x), y = edge(rect.y);
    return RectInt::Intersect({x, y, edge(rect.x + rect.width) - x, edge(rect.y + rect.height) - y}, target.Bounds());
}

// Replaces the pixels with the colour: a camera's clear does not blend with what was there.
void Clear(RenderTarget& target, const RectInt& pixels, const Color& color) {
    const Color32 value = Color32::FromColor(color);
    for (int y = pixels.y; y < pixels.YMax(); ++y) std::fill_n(target.Row(y) + pixels.x, pixels.width, value);
}

}  // namespace

SceneRenderer& SceneRenderer::Current() {
    static SceneRenderer renderer;
    return renderer;
}

bool SceneRenderer::NeedsFrame() const { return _continuous || ScreenCapture::HasPendingRequests(); }

void SceneRenderer::RenderFrame() {
    if (!NeedsFrame()) return;
    const int width = Screen::Width(), height = Screen::Height();
    if (!_frame || _frame->Width() != width || _frame->Height() != height)
        _frame = std::make_unique<RenderTarget>(width, height);
    try {
        Render(*_frame);
    } catch (...) {
        // A scene that cannot be drawn whole still gives its captures what was drawn.
        Debug::LogException(std::current_exception());
    }
    ScreenCapture::ServeRequests(*_frame);
}

const RenderTarget& SceneRenderer::Frame() const {
    if (!_frame) throw InvalidOperationException("No frame has been rendered yet.");
    return *_frame;
}

void SceneRenderer::Reset() {
    ScreenCapture::Reset();
    _frame.reset();
}

void SceneRenderer::SortCameras() {
    _cameras.resize(static_cast<std::size_t>(Camera::AllCamerasCount()));
    _cameras.resize(static_cast<std::size_t>(Camera::GetAllCameras(_cameras)));
    UI::Detail::InsertionSort(_cameras, [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
}

void SceneRenderer::Render(RenderTarget& target) {
    // Laid out for the screen as it is now, which may have changed since the frame's LateUpdate.
    UI::Canvas::ForceUpdateCanvases();
    UI::Canvas::GetCanvasesInDrawOrder(_canvases);
    SortCameras();
    target.Clear(Black);
    Rasterizer rasterizer(target);
    for (const Camera* camera : _cameras) {
        const RectInt pixels = PixelsOf(*camera, target);
        if (pixels.IsEmpty()) continue;
        Clear(target, pixels, camera->BackgroundColor());
        rasterizer.SetClipRect(pixels);
        _sprites.Collect(*camera, pixels);
        _sprites.Draw(rasterizer);
        ParticleDrawing::DrawSeenBy(rasterizer, *camera);
        DrawCanvases(rasterizer, camera);
    }
    rasterizer.ResetClipRect();
    DrawCanvases(rasterizer, nullptr);
}

void SceneRenderer::DrawCanvases(Rasterizer& rasterizer, const Camera* camera) {
    for (UI::Canvas* canvas : _canvases)
        if (canvas->EventCamera() == camera) _canvasDrawer.Draw(rasterizer, *canvas);
}

}  // namespace Platform
