#pragma once

namespace Platform::UI {

// Where a canvas is drawn; the numbers are the engine's. Overlay: on top of everything, its world
// space being the screen's pixels. Camera: in a plane in front of a camera, drawn through it.
enum class RenderMode {
    ScreenSpaceOverlay = 0,
    ScreenSpaceCamera = 1,
};

}  // namespace Platform::UI
