#pragma once
// Binds a text component to a key: the tracker of its kind on the text's object, added and bound
// on first use, is given the key and arguments and shows the text at once. A text that is gone
// (none or destroyed) is left alone.

#include <string>

#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/localization/LocalizationArgument.h"
#include "platform/ui/Text.h"

namespace Kivo::Systems::Localization {

class LocalizedTextHandler {
public:
    static void SetText(Platform::UI::Text* text, std::string key, LocalizationArguments args = {});
    static void SetText(Core::Tools::CompositeRichText* text, std::string key, LocalizationArguments args = {});
};

}  // namespace Kivo::Systems::Localization
