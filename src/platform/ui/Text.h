#pragma once
// The rich-text component: a text whose markup (colour and size tags and the like) is kept as
// written, the font it is set in and how it is laid out in its rectangle. The font is only
// referenced here (its owner keeps it alive); laying the text out for drawing comes with the
// renderer, through TextGenerator and these settings.
//
// Preferred size (what layout asks of it), in its rectangle's units: the width of its widest line
// unwrapped, and the height of its lines wrapped in its rectangle's width (unwrapped when the
// horizontal overflow is Overflow), none dropped. 0 without a font or without characters.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/FontStyle.h"
#include "platform/render/HorizontalWrapMode.h"
#include "platform/render/TextAnchor.h"
#include "platform/render/TextGenerationSettings.h"
#include "platform/render/TextGenerator.h"
#include "platform/render/TextUnderlay.h"
#include "platform/render/VerticalWrapMode.h"
#include "platform/ui/Graphic.h"

namespace Platform {
class Font;
}

namespace Platform::UI {

class Text : public Graphic {
public:
    // The text in a <noparse> span, so rich text shows it as written.
    static std::string Escape(std::string_view text);
    // The keys of the text's <a href=KEY> spans, in order.
    static std::vector<std::string> LinkKeys(std::string_view text);

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) {
        if (text == _text) return;
        _text = std::move(text);
        RenderChanges::Note();
    }

    const Font* GetFont() const { return _font; }
    void SetFont(const Font* font) {
        _font = font;
        RenderChanges::Note();
    }

    // Pixels at a canvas scale of 1; clamped to the font's sizes when laid out.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { RenderChanges::Set(_fontSize, size); }
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style) { RenderChanges::Set(_fontStyle, style); }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { RenderChanges::Set(_lineSpacing, spacing); }
    bool SupportRichText() const { return _supportRichText; }
    void SetSupportRichText(bool richText) { RenderChanges::Set(_supportRichText, richText); }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { RenderChanges::Set(_alignment, alignment); }
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { RenderChanges::Set(_horizontalOverflow, mode); }
    VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { RenderChanges::Set(_verticalOverflow, mode); }

    // The drop shadow drawn under the glyphs; none by default.
    const std::optional<TextUnderlay>& Underlay() const { return _underlay; }
    void SetUnderlay(std::optional<TextUnderlay> underlay) {
        _underlay = underlay;
        RenderChanges::Note();
    }

    // The text's settings for a rectangle of that size.
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;

    float PreferredWidth() const;
    float PreferredHeight() const;

private:
    std::string _text;
    const Font* _font = nullptr;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1;
    bool _supportRichText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    std::optional<TextUnderlay> _underlay;
    // Measuring keeps its buffers here, so asking again allocates nothing.
    mutable TextGenerator _layoutGenerator;
};

}  // namespace Platform::UI
