#pragma once
// Paints an immediate-mode command list through a painter whose bounds are the screen: each
// command's background nine-sliced by its border (stretched whole when the border does not fit
// the texture), then its text in the default font inside the padding, at the style's alignment,
// wrapped when the style wraps. Later commands go on top. A texture destroyed since the pass is
// left out, and so is a rectangle that is empty or not finite. Allocates nothing once the text
// buffers have grown. Main thread.

#include "platform/render/TextGenerator.h"

namespace Platform {
class Painter;
}

namespace Platform::Imgui {

class GuiCommandList;
struct GuiCommand;

class GuiPainter {
public:
    void Draw(Painter& painter, const GuiCommandList& commands);

private:
    void DrawText(Painter& painter, const GuiCommand& command, std::string_view text, float bottom);

    TextGenerator _text;
};

}  // namespace Platform::Imgui
