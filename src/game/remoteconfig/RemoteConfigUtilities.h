#pragma once
// Helpers of the game's remote parameters: creating a parameter from its key's text, the lines
// its reading logs, and the comma-separated lists that several parameters carry.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZuvodoRazidav::RemoteConfig {

class RemoteConfigUtilities {
public:
    // The parameter T read from the text, or nullptr (IRemoteConfigParameter<T>::Deserialize).
    template <typename T>
    static std::shared_ptr<T> CreateRemoteConfig(const std::optional<std::string>& json) {
        return T::Deserialize(json, nullptr);
    }

    // Empty or whitespace only.
    static bool IsBlank(std::string_view text);
    static std::string_view Trim(std::string_view text);
    // The strict whole-number parse: an optional sign and digits in range, blanks around allowed.
    static bool TryParseInt(std::string_view text, int& value);
    // Calls piece for each part of text between commas (all of them, empty ones included) until it
    // returns false; returns whether every call returned true.
    static bool ForEachCommaPiece(std::string_view text, const std::function<bool(std::string_view)>& piece);
    // The pieces parsed as whole numbers; none for a missing or blank text. Throws FormatException
    // for a piece that is no whole number.
    static std::optional<std::vector<int>> ParseIntList(const std::optional<std::string>& text);

    static void LogDeserializing(std::string_view name, std::string_view json);
    static void LogNullValue(std::string_view name, std::string_view json);
    static void LogValidationFailed(std::string_view name, std::string_view json);
    static void LogDeserializeFailed(std::string_view name, std::string_view json, const std::exception& error);
};

}  // namespace ZuvodoRazidav::RemoteConfig
