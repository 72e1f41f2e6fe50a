#pragma once
// The developer panel's shared logger, domain "DEV".

#include "kivo/core/logging/DomainLogger.h"

namespace Kivo::Core::DevPanel {

class DevPanelLogger {
public:
    DevPanelLogger() = delete;
    static const Logging::DomainLogger& Logger();
};

}  // namespace Kivo::Core::DevPanel
