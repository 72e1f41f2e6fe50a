/*
 * Stores the exception's data once in a shared constant record and builds its log text on request.
 */
#include "kivo/core/exceptions/KivoManagedException.h"

#include "kivo/core/logging/KivoLogger.h"

namespace Kivo::Core::Exceptions {

KivoManagedException::KivoManagedException(std::string message, std::optional<std::string> memberName,
                                           std::optional<std::string> path, int lineNumber, std::string type)
    : _fields(std::make_shared<const Fields>(
          Fields{std::move(message), std::move(memberName), std::move(path), lineNumber, std::move(type)})) {}

// The pointer stays valid while any copy of the exception lives, since the copies share the
// record.
const char* KivoManagedException::what() const noexcept { return _fields->message.c_str(); }

std::string KivoManagedException::ToString() const {
    std::string text = _fields->message;
    std::optional<std::string> caller = Logging::KivoLogger::FormatCallerInfo(
        _fields->memberName, _fields->path, _fields->lineNumber);
    // Without caller text the "@" is dropped too: "Disk full" becomes "Disk full StackTrace: ".
    if (caller && !caller->empty()) text.append("@").append(*caller);
    // The stack trace that follows is empty.
    text.append(" StackTrace: ");
    return text;
}

}  // namespace Kivo::Core::Exceptions
