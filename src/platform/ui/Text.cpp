#include "platform/ui/Text.h"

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
    for (std::size_t pos = text.find('<'); pos != std::string_view::npos; pos = text.find('<', pos + 1)) {
        RichTextTag tag;
        if (!RichTextTag::TryParse(text, pos, tag)) continue;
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
    return settings;
}

float Text::PreferredWidth() const {
    if (!_font) return 0;
    TextGenerationSettings settings = GetGenerationSettings({});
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
        _meshGenerator = TextGenerator();
        return;
    }
    _meshGenerator.Populate(_text, GetGenerationSettings(rect->GetRect().Size()));
}

const Material& Text::SharedFontMaterial() const {
    static const Material shared = [] {
        Material material("Default Font Material");
        material.SetShader(Shader::Find(SoftMaskShader::DefaultFont));
        return material;
    }();
    return shared;
}

}  // namespace Platform::UI
