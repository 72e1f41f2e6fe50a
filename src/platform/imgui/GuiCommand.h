#pragma once
// One drawing of an immediate-mode repaint pass, as the controls resolved it: where, with which
// background and colours, and its text (held by the command list). The software renderer paints
// these above the canvases; tests read them.

#include <cstdint>

#include "platform/imgui/RectOffset.h"
#include "platform/math/Rect.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/FontStyle.h"
#include "platform/render/TextAnchor.h"
#include "platform/render/Texture2D.h"

namespace Platform::Imgui {

class GuiStyle;

enum class GuiCommandKind {
    Box,
    Label,
    Button,
    TextField,
    Texture,
};

struct GuiCommand {
    GuiCommandKind kind = GuiCommandKind::Box;
    // Screen pixels from the top-left corner, y down.
    Rect rect;
    // The style drawn with, for identity only: it may be gone by the time the list is read.
    const GuiStyle* style = nullptr;
    // The state's background (nine-sliced by the border), or the texture of a Texture command.
    Ref<const Texture2D> texture;
    RectOffset border;
    RectOffset padding;
    // The background's tint: the GUI colour times the background colour. For a texture, the GUI
    // colour. Alpha halved while the GUI is disabled.
    Color backgroundTint{1, 1, 1, 1};
    // The state's text colour times the GUI colour and the content colour.
    Color textColor{1, 1, 1, 1};
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool enabled = true;
    bool hover = false;
    bool active = false;
    bool focused = false;
    std::uint32_t textStart = 0;
    std::uint32_t textLength = 0;
};

}  // namespace Platform::Imgui
