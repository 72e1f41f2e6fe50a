#pragma once
// A failed assertion: thrown for a fatal one, logged without being thrown for a non-fatal one.

#include <optional>
#include <string>

#include "kivo/core/exceptions/KivoManagedException.h"

namespace Kivo::Core::Exceptions {

class KivoAssertionException : public KivoManagedException {
public:
    // Type "fatal_assertion" when fatal, else "assertion".
    KivoAssertionException(std::string message, std::optional<std::string> memberName,
                           std::optional<std::string> path, int lineNumber, bool fatal);
};

}  // namespace Kivo::Core::Exceptions
