#pragma once
// Draws the frame: the sprite scene through each camera and the UI canvases over it, into the
// frame target, which has the screen's size.
//
// Once a frame, in the engine's RenderFrame step (PostLateUpdate, after its continuations and
// before EndOfFrame, so code resuming at the end of the frame finds the frame drawn), it renders
// when something needs the frame: a screen capture is waiting (ScreenCapture.h) or a viewer keeps
// it drawn every frame (the window). Otherwise it draws nothing, so headless runs and tests pay
// nothing for it. After rendering it hands the frame to the waiting captures.
//
// What a render draws, back to front:
//   the frame cleared to opaque black;
//   for each enabled camera by depth (ties in the order they were enabled): its pixel rect
//   cleared to its background colour, then the sprite renderers it sees (SpriteDrawList.h), then
//   the particle systems it sees (ParticleDrawing.h), then the canvases seen through it;
//   the overlay canvases.
// Canvases go in the order Canvas::GetCanvasesInDrawOrder gives, each graphic in its depth order
// (CanvasDrawer.h).
//
// Rendering allocates nothing once its lists have grown to the scene and the fonts have seen
// the texts' glyphs. Main thread only.

#include <memory>
#include <vector>

#include "platform/render/CanvasDrawer.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SpriteDrawList.h"

namespace Platform {

class Camera;
class Rasterizer;

namespace UI {
class Canvas;
}

class SceneRenderer {
public:
    // The process's renderer; the engine resets it when a new engine starts.
    static SceneRenderer& Current();

    // Keeps the frame drawn every frame while on (a window showing it).
    void SetContinuous(bool continuous) { _continuous = continuous; }
    bool Continuous() const { return _continuous; }
    // Whether the coming RenderFrame step draws.
    bool NeedsFrame() const;

    // The engine step: renders into the frame when needed, then serves the captures.
    void RenderFrame();

    // The last rendered frame; throws InvalidOperationException before the first render.
    const RenderTarget& Frame() const;
    bool HasFrame() const { return _frame != nullptr; }

    // Renders the scene as the screen now stands into a target of the screen's size (a smaller
    // one shows its lower-left part).
    void Render(RenderTarget& target);

    // A new engine's start: the frame and waiting captures of the last run are dropped.
    void Reset();

private:
    void SortCameras();
    void DrawCanvases(Rasterizer& rasterizer, const Camera* camera);

    bool _continuous = false;
    std::unique_ptr<RenderTarget> _frame;
    std::vector<Camera*> _cameras;
    std::vector<UI::Canvas*> _canvases;
    SpriteDrawList _sprites;
    CanvasDrawer _canvasDrawer;
};

}  // namespace Platform
