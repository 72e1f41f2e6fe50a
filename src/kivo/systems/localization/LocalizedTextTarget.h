#pragma once
// Where a localized text goes: the text of a rich-text component, or every text of a composite.

#include <string>

#include "kivo/core/tools/CompositeRichText.h"
#include "platform/ui/Text.h"

namespace Kivo::Systems::Localization {

inline void ShowLocalizedText(Platform::UI::Text& target, std::string text) { target.SetText(std::move(text)); }
inline void ShowLocalizedText(Core::Tools::CompositeRichText& target, const std::string& text) { target.SetText(text); }

}  // namespace Kivo::Systems::Localization
