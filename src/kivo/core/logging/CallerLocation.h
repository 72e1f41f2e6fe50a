#pragma once
// Where a logging call was made: the calling member's name as the system prints it, the source
// file path and the line.

#include <optional>
#include <source_location>
#include <string_view>

namespace Kivo::Core::Logging {

struct CallerLocation {
    std::optional<std::string_view> memberName;
    std::optional<std::string_view> path;
    int lineNumber = 0;

    // The member of a std::source_location: for a lambda, the member that encloses it; for a
    // constructor, ".ctor". None when the compiler gave no function name.
    static CallerLocation From(const std::source_location& location);

    // The member name within a compiler signature such as
    // "void Kivo::Core::Tools::ApplicationFocusChangeHandler::Initialize()" ("Initialize").
    static std::optional<std::string_view> MemberNameOf(std::string_view functionName);
};

}  // namespace Kivo::Core::Logging
