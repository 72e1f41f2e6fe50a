/*
 * Turns the component's fields into generation settings and uses them to measure the text or lay
 * it out. Both preferred sizes and ForceMeshUpdate go through GetGenerationSettings, which also
 * runs the best-fit search. Measuring works in _layoutGenerator and leaves _meshGenerator alone,
 * so the character information stays that of the last ForceMeshUpdate.
 */
#include "platform/ui/Text.h"

#include <algorithm>

#include "platform/render/Shader.h"
#include "platform/render/SoftMaskShader.h"

#include "platform/render/RichTextTag.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/RichTextEscape.h"

namespace Platform::UI {

std::string Text::Escape(std::string_view text) {
    std::string escaped;
    RichTextEscape::Append(escaped, text);
    return escaped;
}

std::vector<std::string> Text::LinkKeys(std::string_view text) {
    std::vector<std::string> keys;
    bool noParse = false;
    // A '<' that starts no tag is stepped over by one character, so a stray one does not hide a
    // real tag after it.
    for (std::size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos + 1)) {
        RichTextTag tag;
        if (!RichTextTag::TryParse(text, pos, tag)) continue;
        // Tested before links, since the closing tag must be seen while noParse is set; links in
        // between are shown as written and give no key.
        if (tag.kind == RichTextTag::Kind::NoParse) noParse = !tag.closing;
        else if (!noParse && tag.kind == RichTextTag::Kind::Link && !tag.closing) keys.emplace_back(tag.link);
    }
    return keys;
}

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings;
    settings.font = _font;
    settings.fontSize = _fontSize;
    settings.fontStyle = _fontStyle;
    settings.color = GetColor();
    settings.lineSpacing = _lineSpacing;
    settings.richText = _supportRichText;
    settings.textAnchor = _alignment;
    settings.horizontalOverflow = _horizontalOverflow;
    settings.verticalOverflow = _verticalOverflow;
    settings.generationExtents = extents;
    if (_resizeTextForBestFit && _font) settings.fontSize = BestFitSize(settings);
    return settings;
}

int Text::BestFitSize(TextGenerationSettings& settings) const {
    // Fitting shrinks as the size grows, so the largest fitting size is found by halving.
    int low = std::max(1, _resizeTextMinSize);
    int high = std::max(low, _resizeTextMaxSize);
    while (low < high) {
        // Rounded up so the range always shrinks: with 10 and 11 left it tries 11, where rounding
        // down would try 10 for ever once 10 fits. From 10 to 40 with 23 the largest fit, it tries
        // 25, 17, 21, 23 and 24.
        const int middle = low + (high - low + 1) / 2;
        settings.fontSize = middle;
        if (Fits(settings))
            low = middle;
        else
            high = middle - 1;
    }
    // settings.fontSize still holds the last size tried (24 in that example), so the caller has to
    // store this result.
    return low;
}

bool Text::Fits(const TextGenerationSettings& settings) const {
    // Slack for float rounding, so a text that measures exactly its rectangle still fits.
    constexpr float tolerance = 1e-3f;
    const Vector2 extents = settings.generationExtents + Vector2{tolerance, tolerance};
    if (settings.horizontalOverflow == HorizontalWrapMode::Overflow &&
        _layoutGenerator.GetPreferredWidth(_text, settings) > extents.x)
        return false;
    return _layoutGenerator.GetPreferredHeight(_text, settings) <= extents.y;
}

float Text::PreferredWidth() const {
    if (!_font) return 0;
    TextGenerationSettings settings = GetGenerationSettings({});
    // Set after the settings are made, so the width is that of unwrapped lines whatever the
    // component's own mode.
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    return _layoutGenerator.GetPreferredWidth(_text, settings);
}

float Text::PreferredHeight() const {
    if (!_font) return 0;
    const RectTransform* rect = GetRectTransform();
    const float width = rect ? rect->GetRect().width : 0;
    return _layoutGenerator.GetPreferredHeight(_text, GetGenerationSettings({width, 0}));
}

void Text::ForceMeshUpdate() {
    const auto* rect = dynamic_cast<const RectTransform*>(GetTransform());
    if (!_font || !rect) {
        // A fresh generator, so characters of an earlier layout are not reported for a text that
        // can no longer be laid out.
        _meshGenerator = TextGenerator();
        return;
    }
    _meshGenerator.Populate(_text, GetGenerationSettings(rect->GetRect().Size()));
}

const Material& Text::SharedFontMaterial() const {
    // Built once, on the first call, and then shared by every Text.
    static const Material shared = [] {
        Material material("Default Font Material");
        material.SetShader(Shader::Find(SoftMaskShader::DefaultFont));
        return material;
    }();
    return shared;
}

}  // namespace Platform::UI
