/*
 * Cuts and parses the text of remote parameters and writes the log lines about reading them. Trim
 * is the base of the blank test and the number parse, and ParseIntList joins the comma split with
 * that parse. Trimmed texts and comma pieces are views into the caller's text, so they must not
 * outlive it.
 */
#include "game/remoteconfig/RemoteConfigUtilities.h"

#include <fmt/format.h>

#include <charconv>

#include "kivo/core/logging/KivoLogger.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::RemoteConfig {

using Kivo::Core::Logging::KivoLogger;

namespace {
// A fixed ASCII set, independent of the locale and defined for negative char values too, unlike
// std::isspace.
bool IsBlankChar(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
}  // namespace

bool RemoteConfigUtilities::IsBlank(std::string_view text) { return Trim(text).empty(); }

std::string_view RemoteConfigUtilities::Trim(std::string_view text) {
    while (!text.empty() && IsBlankChar(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankChar(text.back())) text.remove_suffix(1);
    return text;
}

bool RemoteConfigUtilities::TryParseInt(std::string_view text, int& value) {
    text = Trim(text);
    // std::from_chars takes a leading minus but no plus, so "+5" needs its sign removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Parsing must reach the end: "12a" stops at the "a" and returns false, though value already
    // holds 12. Callers must not use value after false.
    return error == std::errc() && at == end;
}

bool RemoteConfigUtilities::ForEachCommaPiece(std::string_view text, const std::function<bool(std::string_view)>& piece) {
    while (true) {
        const std::size_t comma = text.find(',');
        // The piece is passed on before the test for a last comma, since the rest after that comma
        // is a piece too. "1,,2" gives "1", "" and "2", and an empty text gives one empty piece.
        if (!piece(text.substr(0, comma))) return false;
        if (comma == std::string_view::npos) return true;
        text.remove_prefix(comma + 1);
    }
}

std::optional<std::vector<int>> RemoteConfigUtilities::ParseIntList(const std::optional<std::string>& text) {
    if (!text || IsBlank(*text)) return std::nullopt;
    std::vector<int> numbers;
    ForEachCommaPiece(*text, [&numbers](std::string_view piece) {
        int number = 0;
        // An empty piece is no number, so "1,,2" and "1,2," throw as well. The exception leaves
        // through ForEachCommaPiece and the numbers gathered so far are dropped.
        if (!TryParseInt(piece, number))
            throw Platform::FormatException(fmt::format("\"{0}\" is not a whole number.", piece));
        numbers.push_back(number);
        return true;
    });
    return numbers;
}

void RemoteConfigUtilities::LogDeserializing(std::string_view name, std::string_view json) {
    KivoLogger::Info(fmt::format("Deserializing {0} with json: {1}", name, json));
}

void RemoteConfigUtilities::LogNullValue(std::string_view name, std::string_view json) {
    KivoLogger::Error(fmt::format("Deserialized value is null for {0} with json: {1}", name, json));
}

void RemoteConfigUtilities::LogValidationFailed(std::string_view name, std::string_view json) {
    KivoLogger::Error(fmt::format("Validation failed for {0} with json: {1}", name, json));
}

void RemoteConfigUtilities::LogDeserializeFailed(std::string_view name, std::string_view json, const std::exception& error) {
    KivoLogger::Error(fmt::format("Failed to deserialize {0} for {1}", json, name), nullptr, std::nullopt, &error);
}

}  // namespace ZuvodoRazidav::RemoteConfig
