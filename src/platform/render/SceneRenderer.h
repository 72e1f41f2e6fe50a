#pragma once
// Draws the frame: the sprite scene through each camera and the UI canvases over it.
//
// Once a frame, in the engine's RenderFrame step (PostLateUpdate, after its continuations and
// before EndOfFrame, so code resuming at the end of the frame finds the frame drawn), it renders
// what is needed, then hands the frame to the waiting captures:
//   the frame, at the screen's size, while a screen capture waits (ScreenCapture.h) or a test
//   keeps it drawn every frame (SetContinuous);
//   the view, the picture a window shows at its own size (SetView): the whole screen scaled onto
//   it, rows top first; redrawn only when something drawn has changed since it was last drawn
//   (RenderChanges.h), its size has, or its last drawing failed.
// Otherwise it draws nothing, so headless runs and tests pay nothing for it.
//
// Before drawing, the canvases are laid out and Canvas::WillRenderCanvases is raised.
// What a render draws, back to front:
//   the target cleared to opaque black;
//   for each enabled camera by depth (ties in the order they were enabled): its pixel rect
//   cleared to its background colour, then the sprite renderers it sees (SpriteDrawList.h), then
//   the particle systems it sees (ParticleDrawing.h), then the canvases seen through it;
//   the overlay canvases;
//   the drawings of the last immediate-mode repaint pass (imgui/GuiSystem.h).
// Canvases go in the order Canvas::GetCanvasesInDrawOrder gives, each graphic in its depth order
// (CanvasDrawer.h).
//
// How: the draws are recorded on the main thread into a display list (DisplayList.h), glyphs
// rasterised and textures' premultiplied texels made as they are recorded; then the target's rows
// are cut into bands that the fork-join's helpers and the main thread rasterise at once, each
// replaying the whole list over its rows, so each pixel gets the same draws in the same order
// whatever the bands. A draw that throws while recording ends the recording: what was recorded
// before it is still drawn, then the failure goes on to the caller (RenderFrame logs it once).
// What draws (sprite lists, canvas drawers, a new drawn component) draws through the Painter it is
// given; a new kind of draw is added as DrawCommand.h says.
//
// Each step that draws reports its rasterising time and its display list's draws to the
// profiler ("GPU Frame Time", "Draw Calls Count") and the frame timings.
//
// Rendering allocates nothing once its lists have grown to the scene and the fonts have seen
// the texts' glyphs. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/BandRasterizer.h"
#include "platform/render/CanvasDrawer.h"
#include "platform/imgui/GuiPainter.h"
#include "platform/render/DisplayList.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SpriteDrawList.h"

namespace Platform {

class Camera;
class Painter;

namespace UI {
class Canvas;
}

class SceneRenderer {
public:
    // The process's renderer; the engine resets it when a new engine starts.
    static SceneRenderer& Current();

    // Keeps the frame drawn every frame while on.
    void SetContinuous(bool continuous) { _continuous = continuous; }
    bool Continuous() const { return _continuous; }
    // Whether the coming RenderFrame step draws the frame.
    bool NeedsFrame() const;

    // The view drawn every frame at width × height (a window's pixels); 0 × 0 stops it.
    void SetView(int width, int height);
    bool HasView() const { return _view != nullptr; }
    // The last view drawn; throws InvalidOperationException before the first.
    const RenderTarget& View() const;
    // How many times the view has been drawn: a viewer shows it anew when this moves.
    std::uint64_t ViewDraws() const { return _viewDraws; }

    // The engine step: renders the frame and the view when needed, then serves the captures.
    void RenderFrame();

    // The last rendered frame; throws InvalidOperationException before the first render.
    const RenderTarget& Frame() const;
    bool HasFrame() const { return _frame != nullptr; }

    // Renders the scene as the screen now stands into a target of the screen's size (a smaller
    // one shows its lower-left part).
    void Render(RenderTarget& target);
    // Renders the whole screen scaled onto the target.
    void RenderScaled(RenderTarget& target);
    // Draws the scene as the screen now stands through the painter, whose bounds are the screen
    // pixels it shows.
    void Draw(Painter& painter);

    // How many threads rasterise the bands, the main thread counted: 0 (the default) for one per
    // core.
    void SetThreadLimit(int threads) { _threadLimit = threads < 0 ? 0 : threads; }

    // A new engine's start: the frame, the view, the waiting captures, the continuous drawing and
    // the thread limit of the last run are dropped.
    void Reset();

private:
    void RenderInto(RenderTarget& target, int boundsWidth, int boundsHeight);
    void Rasterize(RenderTarget& target);
    void RenderView();
    void SortCameras();
    void DrawCanvases(Painter& painter, const Camera* camera);

    bool _continuous = false;
    std::unique_ptr<RenderTarget> _frame;

    int _viewWidth = 0;
    int _viewHeight = 0;
    std::unique_ptr<RenderTarget> _view;
    bool _viewCurrent = false;
    std::uint64_t _viewChanges = 0;
    std::uint64_t _viewDraws = 0;

    int _threadLimit = 0;
    // What the running RenderFrame step drew, for the profiler: rasterising time and draws.
    std::int64_t _stepNanoseconds = 0;
    std::int64_t _stepDraws = 0;
    bool _stepDrew = false;
    std::vector<Camera*> _cameras;
    std::vector<UI::Canvas*> _canvases;
    SpriteDrawList _sprites;
    CanvasDrawer _canvasDrawer;
    Imgui::GuiPainter _imgui;
    DisplayList _list;
    // One per band, so bands drawn at once never share work buffers.
    std::vector<BandRasterizer> _bands;
};

}  // namespace Platform
