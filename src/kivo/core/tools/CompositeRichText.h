#pragma once
// One text shown on several rich-text components at once.
//
// Texts is set when the object is built (OnValidate fills it the way the editor does) and only read
// at run time. SetText and SetFont set every element that is still alive, in order, and skip the
// ones that are unset or destroyed. GetText and GetFont read the first element: the empty text, or
// no font, when the list is empty or its first element is gone.

#include <string>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Kivo::Core::Tools {

class CompositeRichText : public Platform::Component {
public:
    std::vector<Platform::Ref<Platform::UI::Text>> Texts;

    void SetText(const std::string& text);
    std::string GetText() const;
    void SetFont(const Platform::Font* font);
    const Platform::Font* GetFont() const;

    // What the editor does whenever the component is edited: Texts becomes every rich-text
    // component on the object and its descendants, inactive ones included, the object's first and
    // then each child's subtree in order. A direct child without a rich-text component is logged
    // as an error naming the object and the child.
    void OnValidate();

private:
    const Platform::UI::Text* First() const;
};

}  // namespace Kivo::Core::Tools
