/*
 * Turns the fatal flag into the base's type text and keeps nothing else of it; whether the object
 * is thrown is up to its creator.
 */
#include "kivo/core/exceptions/KivoAssertionException.h"

namespace Kivo::Core::Exceptions {

KivoAssertionException::KivoAssertionException(std::string message, std::optional<std::string> memberName,
                                               std::optional<std::string> path, int lineNumber, bool fatal)
    : KivoManagedException(std::move(message), std::move(memberName), std::move(path), lineNumber,
                           fatal ? "fatal_assertion" : "assertion") {}

}  // namespace Kivo::Core::Exceptions
