/*
 * Answers where a tween was built from one of two sources: a kept triple of member, path and line,
 * or a captured source location. Each getter prefers the triple when there is one, and ToString
 * builds its text from the getters.
 */
#include "kivo/systems/tweensystem/main/TweenDebugInformation.h"

#include <fmt/format.h>

#include <mutex>
#include <set>
#include <tuple>

#include "kivo/core/logging/CallerLocation.h"

namespace Kivo::Systems::TweenSystem::Main {

struct TweenDebugInformation::Named {
    std::string memberName;
    std::string path;
    int lineNumber;
    bool operator<(const Named& other) const {
        return std::tie(memberName, path, lineNumber) < std::tie(other.memberName, other.path, other.lineNumber);
    }
};

// Caller triples are few and live for the process: each is kept once and never freed.
TweenDebugInformation::TweenDebugInformation(std::string_view memberName, std::string_view path, int lineNumber) {
    // Neither object is ever destroyed, so the kept strings remain readable even during static
    // destruction.
    static auto* mutex = new std::mutex();
    static auto* kept = new std::set<Named>();
    std::lock_guard lock(*mutex);
    // A repeated triple yields the entry already there. Set nodes do not move on later inserts, so
    // the pointer stays valid.
    _named = &*kept->insert(Named{std::string(memberName), std::string(path), lineNumber}).first;
}

std::string_view TweenDebugInformation::MemberName() const {
    if (_named) return _named->memberName;
    std::string_view function = _caller.function_name();
    if (function.empty()) return {};
    return Core::Logging::CallerLocation::MemberNameOf(function).value_or(std::string_view());
}

std::string_view TweenDebugInformation::Path() const {
    if (_named) return _named->path;
    return _caller.file_name();
}

int TweenDebugInformation::LineNumber() const {
    return _named ? _named->lineNumber : static_cast<int>(_caller.line());
}

std::string TweenDebugInformation::ToString() const {
    std::string_view member = MemberName();
    if (member.empty()) return "No debug information";
    return fmt::format("{0} @ {1}:{2}", member, Path(), LineNumber());
}

}  // namespace Kivo::Systems::TweenSystem::Main
