#pragma once
// The rich-text component: a text whose markup (colour and size tags and the like) is kept as
// written, the font it is set in and how it is laid out in its rectangle. The font is only
// referenced here (its owner keeps it alive); laying the text out for drawing comes with the
// renderer, through TextGenerator and these settings.
//
// Preferred size (what layout asks of it), in its rectangle's units: the width of its widest line
// unwrapped, and the height of its lines wrapped in its rectangle's width (unwrapped when the
// horizontal overflow is Overflow), none dropped. 0 without a font or without characters.

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/CharacterTransform.h"
#include "platform/render/FontStyle.h"
#include "platform/render/Material.h"
#include "platform/render/TextCharacterInfo.h"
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
    // A new text drops the characters' transforms.
    void SetText(std::string text) {
        if (text == _text) return;
        _text = std::move(text);
        _characterTransforms.clear();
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

    // Best fit: laid out in the largest size from the minimum to the maximum (the minimum when the
    // maximum is below it) at which every line fits the rectangle's height, and its width where
    // lines do not wrap; the minimum when none fits. The font size is then not used. Off by default.
    bool ResizeTextForBestFit() const { return _resizeTextForBestFit; }
    void SetResizeTextForBestFit(bool bestFit) { RenderChanges::Set(_resizeTextForBestFit, bestFit); }
    int ResizeTextMinSize() const { return _resizeTextMinSize; }
    void SetResizeTextMinSize(int size) { RenderChanges::Set(_resizeTextMinSize, size); }
    int ResizeTextMaxSize() const { return _resizeTextMaxSize; }
    void SetResizeTextMaxSize(int size) { RenderChanges::Set(_resizeTextMaxSize, size); }

    // The drop shadow drawn under the glyphs; none by default.
    const std::optional<TextUnderlay>& Underlay() const { return _underlay; }
    void SetUnderlay(std::optional<TextUnderlay> underlay) {
        _underlay = underlay;
        RenderChanges::Note();
    }

    // The text's settings for a rectangle of that size (with best fit, the size that fits it).
    TextGenerationSettings GetGenerationSettings(Vector2 extents) const;

    float PreferredWidth() const;
    float PreferredHeight() const;

    // Lays the text out now in its rectangle, whatever its active state, for the character
    // information below (which the last call fixes).
    void ForceMeshUpdate();
    int CharacterCount() const { return static_cast<int>(_meshGenerator.Characters().size()); }
    std::span<const TextCharacterInfo> CharacterInfos() const { return _meshGenerator.Characters(); }
    bool FirstLineExtents(float& minX, float& maxX) const { return _meshGenerator.FirstLineExtents(minX, maxX); }

    // Per-character moves applied when drawn, by character index; written by TextCharacterAnimator.
    std::span<const CharacterTransform> CharacterTransforms() const { return _characterTransforms; }
    std::vector<CharacterTransform>& MutableCharacterTransforms() {
        RenderChanges::Note();
        return _characterTransforms;
    }

    // The material the text draws its glyphs with: its own copy once set (none: the font's).
    const Material* FontMaterial() const { return _fontMaterial ? _fontMaterial.get() : nullptr; }
    // The font's material, which every text of its fonts shares: the default font shader's.
    const Material& SharedFontMaterial() const;
    void SetFontMaterial(std::shared_ptr<Material> material) {
        _fontMaterial = std::move(material);
        RenderChanges::Note();
    }

private:
    // The best-fit size for these settings; fontSize is overwritten while searching.
    int BestFitSize(TextGenerationSettings& settings) const;
    bool Fits(const TextGenerationSettings& settings) const;

    std::string _text;
    const Font* _font = nullptr;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    float _lineSpacing = 1;
    bool _supportRichText = true;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _resizeTextForBestFit = false;
    int _resizeTextMinSize = 10;
    int _resizeTextMaxSize = 40;
    std::optional<TextUnderlay> _underlay;
    // Measuring keeps its buffers here, so asking again allocates nothing.
    mutable TextGenerator _layoutGenerator;
    TextGenerator _meshGenerator;
    std::vector<CharacterTransform> _characterTransforms;
    std::shared_ptr<Material> _fontMaterial;
};

}  // namespace Platform::UI
