#pragma once
// One button of a native text form: its label and what a press runs with the form's text, trimmed
// (none: the press only closes the form). The action runs on the device's UI thread.

#include <string>

#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools {

struct NativeFormButton {
    NativeFormButton(std::string label, Internal::Listener<std::string> action)
        : label(std::move(label)), action(std::move(action)) {}

    std::string label;
    Internal::Listener<std::string> action;
};

}  // namespace Velmo::Ostrel::Tools
