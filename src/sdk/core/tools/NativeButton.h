#pragma once
// One button of a native alert: its label and the action its press runs (may be empty).

#include <functional>
#include <string>
#include <utility>

namespace Velmo::Ostrel::Tools {

struct NativeButton {
    std::string label;
    std::function<void()> action;

    NativeButton(std::string label, std::function<void()> action) : label(std::move(label)), action(std::move(action)) {}
};

}  // namespace Velmo::Ostrel::Tools
