/*
 * Builds the panel's logger on the first call and hands out that same object afterwards.
 */
#include "kivo/core/devpanel/DevPanelLogger.h"

namespace Kivo::Core::DevPanel {

const Logging::DomainLogger& DevPanelLogger::Logger() {
    static const Logging::DomainLogger logger("DEV", {0, 1, 0, 1});
    return logger;
}

}  // namespace Kivo::Core::DevPanel
