#pragma once
// The tracker of a rich-text component (LocalizationTracker.h).

#include "kivo/systems/localization/LocalizationTracker.h"
#include "platform/ui/Text.h"

namespace Kivo::Systems::Localization {

class TextLocalizationTracker final : public LocalizationTracker<Platform::UI::Text> {};

}  // namespace Kivo::Systems::Localization
