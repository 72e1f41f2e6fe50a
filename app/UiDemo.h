#pragma once
// A developer's look at the screen stack (--ui-demo): a few screens of its own, shown on a fixed
// timeline over the splash and level-loading overlays, so that the stack, the dimmer and the
// overlays can be seen in the window or in the screenshots of a device script.
//
//   0.0 s  the splash covers the start (manual)
//   1.0 s  the home screen is shown and the splash fades out
//   3.0 s  a popup over the home screen: the dimmer fades in under it
//   4.0 s  a second popup over the first
//   5.0 s  the popups still shown are hidden again
//
// A tap (a device script's "tap", or the mouse in the window) closes the top popup, and its panel
// shrinks while pressed; a tap on the home screen's world part is logged, one on its bottom bar
// (an input blocker) is not.
//   6.0 s  a level load under the level-loading overlay (1 s in, 0.5 s hold, 1 s out)

namespace Spyglade {

class UiDemo {
public:
    // Sets up the UI admin with the shipped settings and starts the timeline. Call after the
    // engine has started.
    static void Start();
};

}  // namespace Spyglade
