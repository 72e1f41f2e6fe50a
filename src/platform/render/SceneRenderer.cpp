/*
 * Turns the scene into pixels in two phases: Draw records the draws into the display list, then
 * Rasterize replays that list over bands of rows on several threads. RenderFrame is the step's
 * entry: it draws the frame when a capture or continuous mode needs it, serves the captures, then
 * brings the view up to date. Both pictures go through RenderInto, which adds its time and draw
 * count to totals that RenderFrame zeroes at the start and reports at the end. The camera, canvas
 * and band lists are members, so their memory is reused from one render to the next.
 */
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>

#include "platform/app/Debug.h"
#include "platform/imgui/GuiSystem.h"
#include "platform/object/Exceptions.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleDrawing.h"
#include "platform/profiling/FrameTimingManager.h"
#include "platform/profiling/ProfilerCounter.h"
#include "platform/render/RenderChanges.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture2D.h"
#include "platform/task/ForkJoin.h"
#include "platform/ui/Canvas.h"
#include "platform/render/GL.h"
#include "platform/render/Shader.h"
#include "platform/ui/InsertionSort.h"

namespace Platform {

namespace {

constexpr Color Black{0, 0, 0, 1};
// Rows of a band: few enough that a band of a phone-sized frame stays in a core's cache while
// the whole list draws over it, and bands many enough for the threads to even out the work
// where parts of the frame cost more than others.
constexpr int BandRows = 32;

// The whole pixels whose centres the camera's rect holds, within the bounds.
RectInt PixelsOf(const Camera& camera, const RectInt& bounds) {
    const Rect rect = camera.PixelRect();
    // The edges are rounded, not the width, so two cameras that meet at a coordinate leave no gap
    // and do not overlap. With x 10.4 and width 10.3 the edges are 10 and 21, so 11 pixels; a
    // neighbour starting at 20.7 begins at 21.
    auto edge = [](float coordinate) { return static_cast<int>(std::lround(coordinate)); };
    const int x = edge(rect.x), y = edge(rect.y);
    return RectInt::Intersect({x, y, edge(rect.x + rect.width) - x, edge(rect.y + rect.height) - y}, bounds);
}

}  // namespace

SceneRenderer& SceneRenderer::Current() {
    static SceneRenderer renderer;
    return renderer;
}

bool SceneRenderer::NeedsFrame() const { return _continuous || ScreenCapture::HasPendingRequests(); }

void SceneRenderer::SetView(int width, int height) {
    // One side of zero or less is enough to stop the view and drop its picture.
    if (width <= 0 || height <= 0) {
        _viewWidth = _viewHeight = 0;
        _view.reset();
        return;
    }
    // Each side is cut to the limit on its own, so the RenderTarget constructor accepts the size;
    // RenderView notices the new size and makes the target.
    _viewWidth = std::min(width, Texture2D::MaxSize);
    _viewHeight = std::min(height, Texture2D::MaxSize);
}

const RenderTarget& SceneRenderer::View() const {
    if (!_view) throw InvalidOperationException("No view has been drawn yet.");
    return *_view;
}

void SceneRenderer::RenderFrame() {
    _stepNanoseconds = 0;
    _stepDraws = 0;
    _stepDrew = false;
    if (NeedsFrame()) {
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
    if (_viewWidth > 0) RenderView();
    // A step that drew nothing reports nothing, so idle steps add no zeros to the profiler's
    // samples.
    if (!_stepDrew) return;
    ProfilerCounter::Sample(ProfilerCounter::GpuFrameTime, _stepNanoseconds);
    ProfilerCounter::Sample(ProfilerCounter::DrawCallsCount, _stepDraws);
    // Nanoseconds to milliseconds: 2,500,000 becomes 2.5.
    FrameTimingManager::AddGpuTime(static_cast<double>(_stepNanoseconds) * 1e-6);
}

void SceneRenderer::RenderView() {
    if (!_view || _view->Width() != _viewWidth || _view->Height() != _viewHeight) {
        _view = std::make_unique<RenderTarget>(_viewWidth, _viewHeight, RowOrder::TopDown);
        // A new target is blank, yet the change count may not have moved, so the redraw is forced.
        _viewCurrent = false;
    }
    if (_viewCurrent && RenderChanges::Count() == _viewChanges) return;
    // Cleared before drawing and set again after success, so a failed view is retried next step
    // even when nothing has changed.
    _viewCurrent = false;
    // Counted before the outcome is known: a failed drawing may also have altered the picture, and
    // a viewer has to show it.
    ++_viewDraws;
    try {
        RenderScaled(*_view);
        _viewCurrent = true;
    } catch (...) {
        // Drawn again next frame: what failed may be gone by then.
        Debug::LogException(std::current_exception());
    }
    // Read after drawing: what the drawing itself settled (layout, texels made anew) is in it.
    _viewChanges = RenderChanges::Count();
}

const RenderTarget& SceneRenderer::Frame() const {
    if (!_frame) throw InvalidOperationException("No frame has been rendered yet.");
    return *_frame;
}

void SceneRenderer::Reset() {
    _continuous = false;
    _threadLimit = 0;
    ScreenCapture::Reset();
    RenderTexture::Reset();
    GL::Reset();
    Shader::Reset();
    _frame.reset();
    // The size asked for stays, so if a view was set, the next RenderFrame step makes and draws it
    // anew.
    _view.reset();
    _viewCurrent = false;
}

void SceneRenderer::SortCameras() {
    _cameras.resize(static_cast<std::size_t>(Camera::AllCamerasCount()));
    // First given room for all cameras, then cut to the number GetAllCameras returns.
    _cameras.resize(static_cast<std::size_t>(Camera::GetAllCameras(_cameras)));
    UI::Detail::InsertionSort(_cameras, [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
}

// Bounds and target have the same size here, so nothing is scaled. RenderScaled passes the
// screen's size instead: a 1920 x 1080 screen on a 960 x 540 target is drawn at half size.
void SceneRenderer::Render(RenderTarget& target) { RenderInto(target, target.Width(), target.Height()); }

void SceneRenderer::RenderScaled(RenderTarget& target) { RenderInto(target, Screen::Width(), Screen::Height()); }

void SceneRenderer::RenderInto(RenderTarget& target, int boundsWidth, int boundsHeight) {
    _list.Begin(boundsWidth, boundsHeight, target.Width(), target.Height());
    // Held until the recorded part has been rasterised and counted, then rethrown.
    std::exception_ptr failure;
    try {
        Draw(_list);
    } catch (...) {
        failure = std::current_exception();
    }
    // Recording is left out of the measured time, which covers the rasterising alone.
    const auto started = std::chrono::steady_clock::now();
    Rasterize(target);
    _stepNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started).count();
    // Added up, because one step may draw both the frame and the view.
    _stepDraws += static_cast<std::int64_t>(_list.Commands().size());
    _stepDrew = true;
    if (failure) std::rethrow_exception(failure);
}

void SceneRenderer::Draw(Painter& painter) {
    // Laid out for the screen as it is now, which may have changed since the frame's LateUpdate.
    UI::Canvas::ForceUpdateCanvases();
    // Raised before the canvases and cameras are gathered, so both lists take in what the handlers
    // change.
    UI::Canvas::WillRenderCanvases.Invoke();
    UI::Canvas::GetCanvasesInDrawOrder(_canvases);
    SortCameras();
    painter.ResetClipRect();
    // Pixels that no camera's rect covers keep this black unless something is drawn over them
    // later.
    painter.ClearRect(painter.Bounds(), Black);
    for (const Camera* camera : _cameras) {
        const RectInt pixels = PixelsOf(*camera, painter.Bounds());
        if (pixels.IsEmpty()) continue;
        painter.ClearRect(pixels, camera->BackgroundColor());
        // Set for each camera in turn, so its sprites, particles and canvases are clipped to its
        // own rect.
        painter.SetClipRect(pixels);
        _sprites.Collect(*camera, pixels);
        _sprites.Draw(painter);
        ParticleDrawing::DrawSeenBy(painter, *camera);
        DrawCanvases(painter, camera);
    }
    // Overlay canvases and the immediate-mode drawings belong to no camera, so the last camera's
    // clip must go first.
    painter.ResetClipRect();
    DrawCanvases(painter, nullptr);
    _imgui.Draw(painter, Imgui::GuiSystem::Current().Commands());
}

void SceneRenderer::Rasterize(RenderTarget& target) {
    ForkJoin& forkJoin = ForkJoin::Shared();
    const int threads = _threadLimit > 0 ? _threadLimit : static_cast<int>(forkJoin.HelperCount()) + 1;
    const int height = target.Height();
    // Rounded up to a band count, then the rows are shared out evenly: 100 rows give 4 bands of
    // 25, not three of 32 and one of 4. A target has at least one row, so the division below never
    // meets zero bands.
    const int bands = (height + BandRows - 1) / BandRows;
    const int rows = (height + bands - 1) / bands;
    // Grown before the threads start, since a resize moves the rasterisers they work with. It
    // never shrinks, so their buffers survive a smaller target.
    if (_bands.size() < static_cast<std::size_t>(bands)) _bands.resize(static_cast<std::size_t>(bands));
    forkJoin.Run(
        static_cast<std::size_t>(bands),
        [&](std::size_t band) {
            const int start = static_cast<int>(band) * rows;
            // The end is capped for an uneven split: 33 rows give 2 bands of 17, and the second
            // covers rows 17 to 32. Bands share no rows and no rasteriser, so they can run at
            // once.
            _list.Draw(_bands[band], target, start, std::min(height, start + rows));
        },
        static_cast<std::size_t>(threads));
}

void SceneRenderer::DrawCanvases(Painter& painter, const Camera* camera) {
    // A null camera picks the overlay canvases. A canvas whose camera is not drawn, being disabled
    // or having an empty rect, matches no call and is left out.
    for (UI::Canvas* canvas : _canvases)
        if (canvas->EventCamera() == camera) _canvasDrawer.Draw(painter, *canvas);
}

}  // namespace Platform
