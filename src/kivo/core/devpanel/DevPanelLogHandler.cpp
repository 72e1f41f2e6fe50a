/*
 * Colours the line and passes it to ShowMessage, which takes calls from any thread, so no thread
 * switch is needed here.
 */
#include "kivo/core/devpanel/DevPanelLogHandler.h"

#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/utilities/lists/StringUtilities.h"

namespace Kivo::Core::DevPanel {

void DevPanelLogHandler::HandleLogs(std::string_view message) {
    DevPanelAdmin::ShowMessage(Utilities::TypeUtilities::StringUtilities::ToHtmlColored(message, {1, 0, 0, 1}), true);
}

}  // namespace Kivo::Core::DevPanel
