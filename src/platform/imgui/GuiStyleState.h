#pragma once
// How a style looks in one state of its control (normal, hovered, pressed, focused, and the same
// four while switched on): the background picture and the text colour.

#include "platform/render/Color.h"

namespace Platform {
class Texture2D;
}

namespace Platform::Imgui {

struct GuiStyleState {
    // Owned by whoever made the style (a skin, a theme); none draws no background.
    const Texture2D* background = nullptr;
    Color textColor{0, 0, 0, 1};
};

}  // namespace Platform::Imgui
