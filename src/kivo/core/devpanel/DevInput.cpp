/*
 * Reads and writes one text property through its two callbacks, turning a std::exception into a
 * log entry instead of passing it to the panel.
 */
#include "kivo/core/devpanel/DevInput.h"

#include <exception>
#include <stdexcept>

#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/devpanel/DevPanelLogger.h"

namespace Kivo::Core::DevPanel {

std::string DevInput::GetValue() const {
    try {
        // Calling an empty std::function would throw too, but this text gives the log a clearer
        // reason.
        if (!_getter) throw std::runtime_error("the property cannot be read");
        return _getter();
    } catch (const std::exception& e) {
        DevPanelLogger::Logger().Error("Failed to get value for dev input " + _name + ": " + e.what());
        return {};
    }
}

void DevInput::SetValue(const std::string& inputText) {
    try {
        DevPanelLogger::Logger().Info("Setting value: " + inputText + " (" + _name + ")");
        if (!_setter) throw std::runtime_error("the property cannot be written");
        _setter(inputText);
        // Reached only when the setter did not throw, so a rejected text causes no refresh;
        // without a live row the write still counts.
        if (DevPanelInputButton* button = _button.GetOrNull()) button->Refresh();
    } catch (const std::exception& e) {
        DevPanelLogger::Logger().Error("Failed to set value for dev input " + _name + ": " + e.what());
        DevPanelAdmin::ShowMessage("Dev input failed: " + _name, true);
    }
}

void DevInput::SetButton(DevPanelInputButton* newButton) { _button = newButton; }

}  // namespace Kivo::Core::DevPanel
