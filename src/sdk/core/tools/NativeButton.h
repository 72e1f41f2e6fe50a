#pragma once
// One button of a native alert: its label and what a press runs (none: the press only closes the
// alert). The action runs on the device's UI thread (NativePopup.h).

#include <string>

#include "sdk/core/tools/internal/Listener.h"

namespace Velmo::Ostrel::Tools {

struct NativeButton {
    NativeButton(std::string label, Internal::Action action) : label(std::move(label)), action(std::move(action)) {}

    std::string label;
    Internal::Action action;
};

}  // namespace Velmo::Ostrel::Tools
