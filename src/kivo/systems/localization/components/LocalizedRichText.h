#pragma once
// The designer's localized rich text (LocalizedTextComponent.h).

#include "kivo/systems/localization/components/LocalizedTextComponent.h"
#include "platform/ui/Text.h"

namespace Kivo::Systems::Localization::Components {

class LocalizedRichText final : public LocalizedTextComponent<Platform::UI::Text> {};

}  // namespace Kivo::Systems::Localization::Components
