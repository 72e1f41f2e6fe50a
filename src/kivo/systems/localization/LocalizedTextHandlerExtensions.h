#pragma once
// text.SetLocalizedText(key, args) of the screens: binds the text to the key (LocalizedTextHandler).

#include <string>
#include <utility>

#include "kivo/systems/localization/LocalizedTextHandler.h"

namespace Kivo::Systems::Localization {

class LocalizedTextHandlerExtensions {
public:
    static void SetLocalizedText(Platform::UI::Text* text, std::string key, LocalizationArguments args = {}) {
        LocalizedTextHandler::SetText(text, std::move(key), std::move(args));
    }
    static void SetLocalizedText(Core::Tools::CompositeRichText* text, std::string key,
                                 LocalizationArguments args = {}) {
        LocalizedTextHandler::SetText(text, std::move(key), std::move(args));
    }
};

}  // namespace Kivo::Systems::Localization
