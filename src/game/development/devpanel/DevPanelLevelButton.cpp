/*
 * Fills in the label of a level row and connects its click; a part that is not set is skipped.
 */
#include "game/development/devpanel/DevPanelLevelButton.h"

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/ui/Text.h"

namespace ZuvodoRazidav::Development::DevPanel {

void DevPanelLevelButton::Initialize(const std::string& buttonName, std::function<void()> onClick) {
    if (Platform::UI::Text* label = LevelName_.GetOrNull()) label->SetText(buttonName);
    // Added to the handlers present, so a row should be initialized once.
    if (auto* button = Button_.GetOrNull()) button->Clicked.Add(std::move(onClick));
}

}  // namespace ZuvodoRazidav::Development::DevPanel
