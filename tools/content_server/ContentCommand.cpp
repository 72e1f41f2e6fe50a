/*
 * Turns a line of text into a command for the content server and carries it out there. Parse
 * splits the line into words and picks the command by the first; ParseFault takes the words of a
 * fault without that first one, and both share FaultFrom. Bad input throws std::invalid_argument
 * with a message that names the problem, so ApplyTo only sees commands that passed the checks.
 */
#include "content_server/ContentCommand.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Spyglade::Tools {

namespace {

using FaultKind = Testing::LoopbackHttpServer::FaultKind;

// A slow answer longer than an hour is a typo, not a test.
constexpr double MaxSlowSeconds = 3600;

// The words are views into the line, so they are valid only as long as its text is; what a command
// keeps is copied into strings. Runs of blanks give no empty words, and a blank line gives none at
// all.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return words;
        const std::size_t end = line.find_first_of(" \t\r", at);
        words.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) return words;
        at = end;
    }
}

template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole word: "12x" parses as 12 but stops before the end, so it is
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

FaultKind KindOf(std::string_view word) {
    static const std::map<std::string_view, FaultKind> kinds{
        {"missing", FaultKind::Missing}, {"error", FaultKind::Error}, {"corrupt", FaultKind::Corrupt},
        {"truncated", FaultKind::Truncated}, {"slow", FaultKind::Slow}, {"stall", FaultKind::Stall},
        {"empty", FaultKind::Empty}};
    auto found = kinds.find(word);
    if (found == kinds.end())
        throw std::invalid_argument("'" + std::string(word) +
                                    "' is no fault: missing, error, corrupt, truncated, slow, stall or empty");
    return found->second;
}

std::string CheckedPath(std::string_view word) {
    if (word.empty() || word.front() != '/') throw std::invalid_argument("a path begins with '/': '" + std::string(word) + "'");
    return std::string(word);
}

// Case matters: "get" is not a method. A path begins with '/', so the optional method cannot be
// mistaken for one.
bool IsMethod(std::string_view word) {
    for (const char* method : {"GET", "HEAD", "PUT", "POST", "DELETE"})
        if (word == method) return true;
    return false;
}

// Reads [method] path kind [seconds] [count] from index first on. "fault GET /a slow 2.5 3" with
// first = 1 gives method GET, path /a, a body lasting 2.5 seconds and 3 requests.
ContentCommand FaultFrom(const std::vector<std::string_view>& words, std::size_t first) {
    ContentCommand command;
    command.kind = ContentCommand::Kind::Fault;
    // Steps first past the method, so that the checks below count from the path either way.
    if (first < words.size() && IsMethod(words[first])) command.fault.method = std::string(words[first++]);
    if (words.size() < first + 2) throw std::invalid_argument("a fault needs a path and a kind");
    command.path = CheckedPath(words[first]);
    command.fault.kind = KindOf(words[first + 1]);
    std::size_t next = first + 2;
    if (command.fault.kind == FaultKind::Slow) {
        std::optional<double> seconds = next < words.size() ? Number<double>(words[next]) : std::nullopt;
        // from_chars accepts "inf" and "nan" for a double, and NaN would pass both range
        // comparisons, hence the isfinite test.
        if (!seconds || !std::isfinite(*seconds) || *seconds <= 0 || *seconds > MaxSlowSeconds)
            throw std::invalid_argument("slow takes the seconds the body lasts, above 0 and at most 3600");
        command.fault.seconds = *seconds;
        ++next;
    }
    // Without a count, requests keeps the default of ContentCommand.
    if (next < words.size()) {
        std::optional<std::size_t> count = Number<std::size_t>(words[next]);
        // Parsed as unsigned, so "-1" is no number here and is refused like 0.
        if (!count || *count == 0) throw std::invalid_argument("the count of requests is a whole number above 0");
        command.requests = *count;
        ++next;
    }
    // Each optional part moved next past itself, so a word still left was understood by none of
    // them.
    if (next != words.size()) throw std::invalid_argument("unexpected '" + std::string(words[next]) + "'");
    return command;
}

}  // namespace

ContentCommand ContentCommand::Parse(std::string_view line) {
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) throw std::invalid_argument("an empty command");
    if (words[0] == "fault") return FaultFrom(words, 1);
    if (words[0] == "clear") {
        if (words.size() != 2) throw std::invalid_argument("clear takes one path");
        ContentCommand command;
        command.kind = Kind::Clear;
        command.path = CheckedPath(words[1]);
        return command;
    }
    if (words[0] == "quit" && words.size() == 1) return ContentCommand{};
    throw std::invalid_argument("'" + std::string(line) + "' is no command: fault, clear or quit");
}

// The words start with the method or the path here, so reading begins at index 0.
ContentCommand ContentCommand::ParseFault(std::string_view words) { return FaultFrom(Words(words), 0); }

void ContentCommand::ApplyTo(Testing::LoopbackHttpServer& server) const {
    switch (kind) {
        case Kind::Fault: server.PlayFault(path, fault, requests); break;
        case Kind::Clear: server.ClearFaults(path); break;
        case Kind::Quit: break;
    }
}

}  // namespace Spyglade::Tools
