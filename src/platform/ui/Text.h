#pragma once
// The rich-text component: a text whose markup (colour and size tags and the like) is kept as
// written, and the font it is set in. The font is only referenced here; laying the text out comes
// with the renderer.

#include <string>

#include "platform/ui/Graphic.h"

namespace Platform {
class Font;
}

namespace Platform::UI {

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }

    const Font* GetFont() const { return _font; }
    void SetFont(const Font* font) { _font = font; }

private:
    std::string _text;
    const Font* _font = nullptr;
};

}  // namespace Platform::UI
