/*
 * Lifts and turns the characters of a text onto a parabola. ApplyArc refreshes the layout, gets a
 * working character animator and hands it one placement per visible character. The placement comes
 * from Arc, a plain formula fed with the character's middle and the extents of the first line.
 */
#include "game/ui/common/TextArc.h"

#include <cmath>
#include <stdexcept>

#include "platform/scene/GameObject.h"

namespace ZuvodoRazidav {

void TextArc::Awake() { _text = GetGameObject()->GetComponent<Platform::UI::Text>(); }

TextArc::Placement TextArc::ComputeArcOffsetAndAngle(const Platform::UI::Text& text, int index, float height) {
    float minX = 0;
    float maxX = 0;
    if (index < 0 || index >= text.CharacterCount() || !text.FirstLineExtents(minX, maxX)) return {};
    const Platform::TextCharacterInfo& info = text.CharacterInfos()[static_cast<std::size_t>(index)];
    return Arc(minX, maxX, (info.origin + info.origin + info.xAdvance) * 0.5f, height);
}

TextArc::Placement TextArc::Arc(float minX, float maxX, float characterMiddle, float height) {
    const float width = maxX - minX;
    // A line without width has no slope to follow.
    if (!(width > 0) || !std::isfinite(width)) return {};
    // e is -0.5 at the line's left end and 0.5 at its right. With width 200 and height 25, a
    // character a quarter of the way along has e = -0.25, a lift of 18.75 and a slope of 0.25,
    // about 14 degrees.
    const float e = (characterMiddle - (minX + maxX) * 0.5f) / width;
    return {{0, height * (1 - 4 * e * e)}, std::atan(height * -8 * e / width) * 57.29578f};
}

TextArc::Placement TextArc::ComputeArcOffsetAndAngle(int index) const {
    const Platform::UI::Text* text = _text.GetOrNull();
    if (!_animator || !text) return {};
    return ComputeArcOffsetAndAngle(*text, index, arcHeight);
}

void TextArc::ApplyArc() {
    Platform::UI::Text* text = _text.GetOrNull();
    if (!text || !text->IsActiveAndEnabled() || !GetGameObject()->ActiveInHierarchy()) return;
    // Layout comes first, because the placements below read line extents and character data from
    // it.
    text->ForceMeshUpdate();
    try {
        if (_animator)
            _animator->Refresh();
        else
            _animator = std::make_unique<Platform::UI::TextCharacterAnimator>(*text);
    } catch (const std::exception&) {
        // A failed refresh or build gets one more try with a new animator.
        try {
            _animator = std::make_unique<Platform::UI::TextCharacterAnimator>(*text);
        } catch (const std::exception&) {
            // A failing animator leaves the text straight.
            _animator.reset();
            return;
        }
    }
    for (int i = 0; i < text->CharacterCount(); ++i) {
        if (!_animator->IsVisible(i)) continue;
        const Placement placement = ComputeArcOffsetAndAngle(i);
        _animator->SetCharOffset(i, {placement.offset.x, placement.offset.y, 0});
        _animator->SetCharRotation(i, {0, 0, placement.angle});
    }
}

}  // namespace ZuvodoRazidav
