/*
 * Keeps one list of text components in step: the setters write to the living entries and the
 * getters ask First. OnValidate builds that list from the object's tree through CollectTexts,
 * whose order decides which component the getters read.
 */
#include "kivo/core/tools/CompositeRichText.h"

#include <fmt/format.h>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Kivo::Core::Tools {

using Platform::UI::Text;

namespace {

// Walks depth first, adding an object's own texts before those of its children, and leaves out
// components already destroyed.
void CollectTexts(const Platform::GameObject& object, std::vector<Platform::Ref<Text>>& texts) {
    for (const auto& component : object.Components())
        if (auto* text = dynamic_cast<Text*>(component.get()); text && text->IsAlive()) texts.emplace_back(text);
    for (const Platform::Transform* child : object.GetTransform()->Children())
        CollectTexts(*child->GetGameObject(), texts);
}

}  // namespace

void CompositeRichText::SetText(const std::string& text) {
    for (const Platform::Ref<Text>& element : Texts)
        if (Text* target = element.GetOrNull()) target->SetText(text);
}

std::string CompositeRichText::GetText() const {
    const Text* first = First();
    return first ? first->GetText() : std::string();
}

void CompositeRichText::SetFont(const Platform::Font* font) {
    for (const Platform::Ref<Text>& element : Texts)
        if (Text* target = element.GetOrNull()) target->SetFont(font);
}

const Platform::Font* CompositeRichText::GetFont() const {
    const Text* first = First();
    return first ? first->GetFont() : nullptr;
}

// Looks at the front entry only: if it is gone the result is null, even when later entries are
// alive.
const Text* CompositeRichText::First() const { return Texts.empty() ? nullptr : Texts.front().GetOrNull(); }

void CompositeRichText::OnValidate() {
    Platform::GameObject* object = GetGameObject();
    if (!object) return;
    // CollectTexts appends, so without this a second call would list each text twice.
    Texts.clear();
    CollectTexts(*object, Texts);
    for (const Platform::Transform* child : object->GetTransform()->Children()) {
        // Only the child itself counts: a child whose text sits on a grandchild is still logged,
        // though that text is in the list.
        if (child->GetGameObject()->GetComponent<Text>()) continue;
        Logging::KivoLogger::Error(
            fmt::format("CompositeRichText on '{0}': the child '{1}' has no rich-text component.", object->Name(),
                        child->GetGameObject()->Name()),
            this);
    }
}

}  // namespace Kivo::Core::Tools
