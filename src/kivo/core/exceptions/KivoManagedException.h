#pragma once
// The base of the engine layer's exceptions: a message with the position that raised it and an
// error-type text. Copies share one immutable record, so copying never throws.

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Kivo::Core::Exceptions {

class KivoManagedException : public std::exception {
public:
    KivoManagedException(std::string message, std::optional<std::string> memberName, std::optional<std::string> path,
                         int lineNumber, std::string type);

    // The message.
    const char* what() const noexcept override;

    const std::optional<std::string>& MemberName() const { return _fields->memberName; }
    const std::optional<std::string>& Path() const { return _fields->path; }
    int LineNumber() const { return _fields->lineNumber; }
    const std::string& Type() const { return _fields->type; }
    const std::string& ErrorType() const { return _fields->type; }

    // The message, "@" and the caller text when there is one, then " StackTrace: " and the stack
    // trace (always empty: C++ exceptions carry none).
    std::string ToString() const;

private:
    struct Fields {
        std::string message;
        std::optional<std::string> memberName;
        std::optional<std::string> path;
        int lineNumber;
        std::string type;
    };
    std::shared_ptr<const Fields> _fields;
};

}  // namespace Kivo::Core::Exceptions
