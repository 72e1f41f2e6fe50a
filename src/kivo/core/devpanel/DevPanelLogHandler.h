#pragma once
// Every error line of the log becomes a red error message of the panel. Any thread.

#include "kivo/core/logging/IErrorLogHandler.h"

namespace Kivo::Core::DevPanel {

class DevPanelLogHandler : public Logging::IErrorLogHandler {
public:
    void HandleLogs(std::string_view message) override;
};

}  // namespace Kivo::Core::DevPanel
