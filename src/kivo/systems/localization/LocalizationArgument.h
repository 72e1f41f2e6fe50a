#pragma once
// One named argument of a localized text: "{Name}" in the text is replaced with Value, the text
// form of what was given (LogObject's: a text as it is, a number as it prints, true as "True",
// none as the empty text).

#include <string>
#include <utility>
#include <vector>

#include "kivo/core/logging/LogObject.h"

namespace Kivo::Systems::Localization {

struct LocalizationArgument {
    template <typename T>
    LocalizationArgument(std::string name, const T& value)
        : Name(std::move(name)), Value(Core::Logging::LogObject(value).Text()) {}

    std::string Name;
    std::string Value;
};

using LocalizationArguments = std::vector<LocalizationArgument>;

}  // namespace Kivo::Systems::Localization
