/*
 * Both overloads lead to one Bind, differing only in the tracker type they name. The tracker is
 * looked up on the text's object, so a repeated call changes the key and arguments of the existing
 * tracker instead of adding a second subscriber.
 */
#include "kivo/systems/localization/LocalizedTextHandler.h"

#include <utility>

#include "kivo/systems/localization/CompositeLocalizationTracker.h"
#include "kivo/systems/localization/TextLocalizationTracker.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::Localization {

namespace {

template <typename Tracker>
void Bind(typename Tracker::TextType* text, std::string key, LocalizationArguments args) {
    if (!Platform::Object::IsValid(text)) return;
    Platform::GameObject* object = text->GetGameObject();
    Tracker* tracker = object->GetComponent<Tracker>();
    if (!tracker) {
        tracker = object->AddComponent<Tracker>();
        // Must come before SetKey, which refreshes at once and would show nothing while no text is
        // bound.
        tracker->Initialize(text);
    }
    tracker->SetKey(std::move(key), std::move(args));
}

}  // namespace

void LocalizedTextHandler::SetText(Platform::UI::Text* text, std::string key, LocalizationArguments args) {
    Bind<TextLocalizationTracker>(text, std::move(key), std::move(args));
}

void LocalizedTextHandler::SetText(Core::Tools::CompositeRichText* text, std::string key, LocalizationArguments args) {
    Bind<CompositeLocalizationTracker>(text, std::move(key), std::move(args));
}

}  // namespace Kivo::Systems::Localization
