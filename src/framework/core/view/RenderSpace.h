#pragma once

namespace Velmo::Tamber::View {

// The viewer canvas' render mode: screen-space overlay, screen space with a camera, world space.
enum class RenderSpace { Overlay = 0, Camera = 1, World = 2 };

}  // namespace Velmo::Tamber::View
