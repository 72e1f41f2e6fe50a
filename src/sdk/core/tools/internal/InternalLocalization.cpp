/*
 * Looks up the SDK's own texts in one table, chosen by the device language. GetText goes through
 * Instance, which picks the table at the first call and keeps it, so a later change of language or
 * resource data has no effect until ResetForTests.
 */
#include "sdk/core/tools/internal/InternalLocalization.h"

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/internal/SettingsAssetReader.h"

namespace Velmo::Ostrel::Tools::Internal {

std::shared_ptr<InternalLocalization> InternalLocalization::FromJson(const nlohmann::json& json) {
    auto table = std::make_shared<InternalLocalization>();
    std::map<std::string, std::string> texts;
    Core::Internal::SettingsAssetReader(json).Read("TextDict", texts);
    table->TextDict.insert(texts.begin(), texts.end());
    return table;
}

std::shared_ptr<const InternalLocalization> InternalLocalization::Instance() {
    if (_Chosen) return _Instance;
    const InternalLocalizationData& tables = Core::ResourceData::Instance().InternalLocalizationData;
    // The cast relies on both enums giving a language the same number.
    const auto language = static_cast<GameData::Language>(static_cast<int>(Platform::Application::SystemLanguage()));
    auto found = tables.find(language);
    // An entry holding a null table counts as missing and falls back to English.
    if (found == tables.end() || !found->second) found = tables.find(GameData::Language::English);
    _Instance = found == tables.end() ? nullptr : found->second;
    // A separate flag is needed because null is a valid outcome; testing _Instance alone would
    // repeat the search at each call.
    _Chosen = true;
    return _Instance;
}

std::string InternalLocalization::GetText(std::string_view key) {
    const std::shared_ptr<const InternalLocalization> table = Instance();
    if (!table) return std::string(MissingText);
    const auto found = table->TextDict.find(key);
    return found == table->TextDict.end() ? std::string(MissingText) : found->second;
}

void InternalLocalization::ResetForTests() {
    _Instance.reset();
    _Chosen = false;
}

}  // namespace Velmo::Ostrel::Tools::Internal
