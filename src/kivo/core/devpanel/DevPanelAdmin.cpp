#include "kivo/core/devpanel/DevPanelAdmin.h"

#include "kivo/core/logging/KivoLogger.h"

namespace Kivo::Core::DevPanel {

void DevPanelAdmin::ShowMessage(std::string_view message, bool isError) {
    _history.push_back({std::string(message), isError});
    if (isError)
        Logging::KivoLogger::Error(message, nullptr, "DevPanel");
    else
        Logging::KivoLogger::Info(message, nullptr, std::nullopt, "DevPanel");
}

void DevPanelAdmin::ResetForTests() {
    _isInitialized = false;
    _history.clear();
}

}  // namespace Kivo::Core::DevPanel
