/*
 * Finds texts by key in the table of the current language and tells listeners when that language
 * changes. GetLanguage decides the language from the stored choice, the device and the tables at
 * hand; Instance keeps the table it leads to. SetLanguage stores a new choice, swaps the table and
 * then runs NotifyListeners. The current table, its chosen flag and the listener map are static,
 * shared by all callers.
 */
#include "sdk/core/tools/Localization.h"

#include <nlohmann/json.hpp>

#include "platform/app/Application.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/SettingsAssetReader.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::Tools {

using GameData::Language;

std::shared_ptr<Localization> Localization::FromJson(const nlohmann::json& json) {
    auto table = std::make_shared<Localization>();
    Core::Internal::SettingsAssetReader(json).Read("TextDict", table->TextDict);
    return table;
}

// Gives null both for a language without an entry and for an entry that holds no table, so callers
// need only one test.
std::shared_ptr<const Localization> Localization::TableOf(Language language) {
    const LocalizationData& tables = Core::DeveloperData::Instance().LocalizationData;
    const auto found = tables.find(language);
    return found == tables.end() ? nullptr : found->second;
}

std::string Localization::TextOf(const std::shared_ptr<const Localization>& table, const std::string& key) {
    if (!table) return std::string(MissingText);
    const auto found = table->TextDict.find(key);
    return found == table->TextDict.end() ? std::string(MissingText) : found->second;
}

std::shared_ptr<const Localization> Localization::Instance() {
    // The flag is separate from the pointer because null is a valid outcome; testing the pointer
    // would repeat the search at each call for a language without a table.
    if (!_instanceChosen) {
        _Instance = TableOf(GetLanguage());
        _instanceChosen = true;
    }
    return _Instance;
}

Language Localization::GetLanguage() {
    if (Platform::PlayerPrefs::HasKey(LANGUAGE_KEY)) {
        const std::optional<Language> stored = GameData::ParseLanguage(Platform::PlayerPrefs::GetString(LANGUAGE_KEY));
        if (stored && TableOf(*stored)) return *stored;
        // Reading the language can thus change the storage: the unusable name is gone, and the
        // next call goes straight to the device's language.
        Platform::PlayerPrefs::DeleteKey(LANGUAGE_KEY);
    }
    const std::optional<Language> device = GameData::LanguageOf(Platform::Application::SystemLanguage());
    // English is the answer even when it has no table itself; Instance is then null and lookups
    // give the missing text.
    return device && TableOf(*device) ? *device : Language::English;
}

void Localization::SetLanguage(Language language) {
    const std::shared_ptr<const Localization> table = TableOf(language);
    if (!table) {
        Core::Log::Warning(Core::Internal::Tag::LOCALIZATION, GameData::LanguageName(language) + " data can not be found");
        return;
    }
    // Must come before the new name is stored, or GetLanguage would return the requested language
    // and each change would end here.
    if (language == GetLanguage()) {
        Core::Log::Warning(Core::Internal::Tag::LOCALIZATION, GameData::LanguageName(language) + " is already selected");
        return;
    }
    // Stored before the tables are compared, so the choice is kept even when two languages share
    // one table and no listener needs to hear of it.
    Platform::PlayerPrefs::SetString(LANGUAGE_KEY, GameData::LanguageName(language));
    // The table in use, not a first lookup now, which would already find the stored choice.
    if (_instanceChosen && _Instance == table) return;
    // The table is swapped before the listeners run, because NotifyListeners fetches their texts
    // through GetText, which reads the current table.
    _Instance = table;
    _instanceChosen = true;
    NotifyListeners();
}

void Localization::NotifyListeners() {
    std::map<std::string, Internal::ListenerList<const std::string&>> notified;
    // The old map is moved out first: a listener that adds or removes listeners meanwhile changes
    // the new one.
    std::map<std::string, Internal::ListenerList<const std::string&>> old = std::move(_CallbackDict);
    // A moved-from map is valid but its content is unspecified, so it is emptied explicitly.
    _CallbackDict.clear();
    for (const auto& [key, callbacks] : old) {
        if (callbacks.IsEmpty()) continue;
        // The list that CleanInvoke returns, not the one called, is what stays registered for the
        // key.
        notified.insert_or_assign(key, Internal::ListenerControlExtensions::CleanInvoke(callbacks, GetText(key)));
    }
    // Listeners added during the calls are in the new map. They are joined to the kept ones here,
    // without being called in this round.
    for (auto& [key, added] : _CallbackDict)
        for (const TextListener& callback : *added.Invocation()) notified[key].Add(callback);
    _CallbackDict = std::move(notified);
}

std::string Localization::GetText(const std::string& key) { return TextOf(Instance(), key); }

std::string Localization::GetText(const std::string& key, Language language) { return TextOf(TableOf(language), key); }

std::vector<Language> Localization::GetAvailableLanguages() {
    std::vector<Language> languages;
    for (const auto& [language, table] : Core::DeveloperData::Instance().LocalizationData)
        if (table) languages.push_back(language);
    return languages;
}

void Localization::AddListener(const std::string& key, const TextListener& callback) {
    _CallbackDict[key].Add(callback);
}

void Localization::RemoveListener(const std::string& key, const TextListener& callback) {
    const auto found = _CallbackDict.find(key);
    if (found == _CallbackDict.end()) return;
    found->second.Remove(callback);
    // An emptied list is erased so that NotifyListeners does not fetch a text for nobody.
    if (found->second.IsEmpty()) _CallbackDict.erase(found);
}

void Localization::ResetForTests() {
    _Instance.reset();
    _instanceChosen = false;
    _CallbackDict.clear();
}

}  // namespace Velmo::Ostrel::Tools
