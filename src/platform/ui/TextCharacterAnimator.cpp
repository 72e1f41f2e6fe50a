/*
 * Edits the per-character transforms in the text's own vector and keeps only a reference to the
 * text, which Require checks on each use. Refresh sizes that vector from the last layout, so the
 * order is ForceMeshUpdate, then construction or Refresh, then the setters.
 */
#include "platform/ui/TextCharacterAnimator.h"

#include <string>

#include "platform/object/Exceptions.h"

namespace Platform::UI {

TextCharacterAnimator::TextCharacterAnimator(Text& text) : _text(&text) { Refresh(); }

Text& TextCharacterAnimator::Require() const {
    Text* text = _text.GetOrNull();
    if (!text) throw MissingReferenceException("The animated text has been destroyed.");
    return *text;
}

void TextCharacterAnimator::Refresh() {
    Text& text = Require();
    std::vector<CharacterTransform>& transforms = text.MutableCharacterTransforms();
    // Characters that remain keep their transforms and added ones start with none: going from 3 to
    // 5 keeps the first three.
    transforms.resize(static_cast<std::size_t>(text.CharacterCount()));
}

int TextCharacterAnimator::CharacterCount() const { return Require().CharacterCount(); }

bool TextCharacterAnimator::IsVisible(int index) const {
    const Text& text = Require();
    if (index < 0 || index >= text.CharacterCount())
        throw ArgumentOutOfRangeException("Character " + std::to_string(index) + " is outside the text.");
    return text.CharacterInfos()[static_cast<std::size_t>(index)].isVisible;
}

// The reference points into the text's vector, so it must be used before SetText or Refresh
// changes that vector.
CharacterTransform& TextCharacterAnimator::At(int index) {
    std::vector<CharacterTransform>& transforms = Require().MutableCharacterTransforms();
    // Checked against the transforms, not the layout: after SetText has cleared them every index
    // throws here until Refresh, while IsVisible still answers from the old layout.
    if (index < 0 || static_cast<std::size_t>(index) >= transforms.size())
        throw ArgumentOutOfRangeException("Character " + std::to_string(index) + " is outside the text.");
    return transforms[static_cast<std::size_t>(index)];
}

void TextCharacterAnimator::SetCharOffset(int index, Vector3 offset) { At(index).offset = offset; }
void TextCharacterAnimator::SetCharRotation(int index, Vector3 rotation) { At(index).rotation = rotation.z; }
void TextCharacterAnimator::SetCharScale(int index, Vector3 scale) { At(index).scale = scale; }

void TextCharacterAnimator::ResetAll() {
    for (CharacterTransform& transform : Require().MutableCharacterTransforms()) transform = CharacterTransform();
}

}  // namespace Platform::UI
