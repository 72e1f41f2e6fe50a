#pragma once
// How the app's picture fills the display. A phone app runs full screen; the mode is kept as the
// app sets it and changes nothing in the headless picture.

namespace Platform {

enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

}  // namespace Platform
