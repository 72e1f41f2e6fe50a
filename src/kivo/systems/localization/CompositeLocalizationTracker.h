#pragma once
// The tracker of a composite rich text (LocalizationTracker.h).

#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/localization/LocalizationTracker.h"

namespace Kivo::Systems::Localization {

class CompositeLocalizationTracker final : public LocalizationTracker<Core::Tools::CompositeRichText> {};

}  // namespace Kivo::Systems::Localization
