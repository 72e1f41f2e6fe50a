#pragma once
// The app's text tables (settings assets: {"TextDict": {key: text}}), one per language as the
// developer settings hold them (DeveloperData.LocalizationData), with a stored language choice and
// listeners per key that hear the key's new text when the language changes.
//
// The language is the one stored under "OST.Localization.Language" (a Language member name) while
// it has a table; a stored name that does not parse or has no table is deleted. Without one it is
// the device's language where that has a table (GameData::LanguageOf), else English. The current
// table is that language's, chosen at the first lookup and changed only by SetLanguage; a key the
// table lacks, or no table at all, gives "%@".
//
// A language change calls each key's listeners with the key's new text through CleanInvoke: a
// listener that fails is reported and never called again. Main thread.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/gamedata/Language.h"

namespace Velmo::Ostrel::Tools {

class Localization {
public:
    using TextListener = Internal::Listener<const std::string&>;

    static constexpr std::string_view LANGUAGE_KEY = "OST.Localization.Language";
    static constexpr std::string_view MissingText = "%@";

    std::map<std::string, std::string> TextDict;

    static std::shared_ptr<Localization> FromJson(const nlohmann::json& json);

    // The current table; none when the language has no table.
    static std::shared_ptr<const Localization> Instance();
    static GameData::Language GetLanguage();
    // Warns under "LOCAL" and changes nothing for a language without a table or the one in use;
    // else stores it and, when its table is not the current one, makes it current and tells the
    // listeners.
    static void SetLanguage(GameData::Language language);
    static std::string GetText(const std::string& key);
    // That language's text; "%@" when it has no table or the key no entry.
    static std::string GetText(const std::string& key, GameData::Language language);
    // The languages with a table, in the table map's order.
    static std::vector<GameData::Language> GetAvailableLanguages();
    static void AddListener(const std::string& key, const TextListener& callback);
    // A key left without listeners is dropped.
    static void RemoveListener(const std::string& key, const TextListener& callback);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static std::shared_ptr<const Localization> TableOf(GameData::Language language);
    static std::string TextOf(const std::shared_ptr<const Localization>& table, const std::string& key);
    static void NotifyListeners();

    static inline std::shared_ptr<const Localization> _Instance;
    static inline bool _instanceChosen = false;
    static inline std::map<std::string, Internal::ListenerList<const std::string&>> _CallbackDict;
};

using LocalizationData = std::map<GameData::Language, std::shared_ptr<const Localization>>;

}  // namespace Velmo::Ostrel::Tools
