/*
 * Runs one panel operation and turns a std::exception into a logged error and a panel message, so
 * a caller such as the run-on-activate loop in DevPanelAdmin goes on to its next method.
 */
#include "kivo/core/devpanel/DevMethod.h"

#include <exception>

#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/devpanel/DevPanelLogger.h"
#include <fmt/format.h>

#include <stdexcept>

namespace Kivo::Core::DevPanel {

void DevMethod::Invoke() const {
    DevPanelLogger::Logger().Info(fmt::format("Invoking method: {0} ({1})", _name,
                                                   Attributes::DevPanelButtonAttribute::FullTypeName));
    try {
        // Thrown inside the try, so a missing operation is reported like a failing one.
        if (!_operation) throw std::runtime_error("the operation is missing");
        _operation();
    } catch (const std::exception& e) {
        DevPanelLogger::Logger().Error("Failed to invoke dev method " + _name + ": " + e.what());
        DevPanelAdmin::ShowMessage("Dev method failed: " + _name, true);
    }
}

}  // namespace Kivo::Core::DevPanel
