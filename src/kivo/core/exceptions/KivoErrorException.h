#pragma once
// An engine-layer error with an optional caller position; type "error".

#include <optional>
#include <string>

#include "kivo/core/exceptions/KivoManagedException.h"

namespace Kivo::Core::Exceptions {

class KivoErrorException : public KivoManagedException {
public:
    explicit KivoErrorException(std::string message, std::optional<std::string> memberName = std::nullopt,
                                std::optional<std::string> path = std::nullopt, int lineNumber = 0);
};

}  // namespace Kivo::Core::Exceptions
