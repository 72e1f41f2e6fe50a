#pragma once
// The annotation of an admin value as the framework reads it from a class's descriptor: its path
// and its choices. Reading one writes "choices: " and the choices' text to the engine log, every
// time, also without choices.

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/admin/AdminPinPosition.h"

namespace Velmo::Tamber::Admin {

class AdminValueAttribute {
public:
    AdminValueAttribute(std::string path, const std::any& choices);

    // A list of values (std::vector<std::any>) is that list, an array of one type (std::vector of
    // text, bool, int, float or double) a new list of its elements in order; anything else none.
    static std::optional<std::vector<std::any>> GetChoices(const std::any& choices);

    std::string Path;
    std::optional<std::vector<std::any>> Choices;
    AdminPinPosition Position = AdminPinPosition::None;
};

}  // namespace Velmo::Tamber::Admin
