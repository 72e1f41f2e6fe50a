#pragma once
// The designer's localized composite rich text (LocalizedTextComponent.h).

#include "kivo/core/tools/CompositeRichText.h"
#include "kivo/systems/localization/components/LocalizedTextComponent.h"

namespace Kivo::Systems::Localization::Components {

class LocalizedCompositeRichText final : public LocalizedTextComponent<Core::Tools::CompositeRichText> {};

}  // namespace Kivo::Systems::Localization::Components
