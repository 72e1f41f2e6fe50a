#pragma once
// Where a tween was built: the caller's member name, source path and line, for error lines.
// Two words, cheap to copy: a source location refers to the program's own static record, and an
// explicitly given member, path and line are kept once per distinct triple for the process.

#include <source_location>
#include <string>
#include <string_view>

namespace Kivo::Systems::TweenSystem::Main {

class TweenDebugInformation {
public:
    // No debug information.
    TweenDebugInformation() = default;
    TweenDebugInformation(std::string_view memberName, std::string_view path, int lineNumber);
    // The member is read from the location's function signature when it is asked for.
    TweenDebugInformation(const std::source_location& caller) : _caller(caller) {}

    std::string_view MemberName() const;
    std::string_view Path() const;
    int LineNumber() const;

    // "<member> @ <path>:<line>", or "No debug information" without a member name.
    std::string ToString() const;

private:
    struct Named;

    // Used when _named is empty.
    std::source_location _caller;
    const Named* _named = nullptr;
};

}  // namespace Kivo::Systems::TweenSystem::Main
