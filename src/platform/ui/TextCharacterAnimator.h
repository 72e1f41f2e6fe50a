#pragma once
// Moves single characters of a text: offset, rotation and scale per character index, kept on the
// text and applied when it is drawn. Made for a text after its mesh has been laid out
// (Text::ForceMeshUpdate); Refresh takes a new layout's character count. An index outside the
// characters throws ArgumentOutOfRangeException; a destroyed text throws
// MissingReferenceException. Main thread.

#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/ui/Text.h"

namespace Platform::UI {

class TextCharacterAnimator {
public:
    explicit TextCharacterAnimator(Text& text);

    void Refresh();
    int CharacterCount() const;
    bool IsVisible(int index) const;
    void SetCharOffset(int index, Vector3 offset);
    // Euler degrees; only the turn about the view axis (z) shows on a flat text.
    void SetCharRotation(int index, Vector3 rotation);
    void SetCharScale(int index, Vector3 scale);
    // Every character back to no move.
    void ResetAll();

private:
    Text& Require() const;
    CharacterTransform& At(int index);

    Ref<Text> _text;
};

}  // namespace Platform::UI
