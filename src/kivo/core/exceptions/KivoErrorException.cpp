/*
 * Passes its arguments to the base with the fixed type "error"; the header's defaults allow a
 * message alone.
 */
#include "kivo/core/exceptions/KivoErrorException.h"

namespace Kivo::Core::Exceptions {

KivoErrorException::KivoErrorException(std::string message, std::optional<std::string> memberName,
                                       std::optional<std::string> path, int lineNumber)
    : KivoManagedException(std::move(message), std::move(memberName), std::move(path), lineNumber, "error") {}

}  // namespace Kivo::Core::Exceptions
