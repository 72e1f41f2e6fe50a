#pragma once
// The player's language: chosen once at start-up, switched on request, announced on change. Keeps
// the current language's table and the fallback language's, and answers lookups from the first
// that has the key.
//
// Initialize chooses the stored language (its member name as stored, when its file exists), else
// the device's language when its file exists, else the default one (then logging "System
// language: <device>, using: <chosen>"), and writes the choice back. SetLanguage switches to a
// language whose file exists and raises OnLanguageChanged once both tables are in place;
// Initialize raises nothing. A file that is missing, empty, not JSON or not a JSON object logs
// "Failed to load localization file for language: <language> (<code>)" and leaves that table
// empty, so lookups fall through to the other.
//
// Get gives the key's text; a key neither table has logs "Localization key not found: <key>" and
// gives the missing-key value: "[MISSING: <key>]", or the empty text in production builds. Before
// Initialize, and for an empty key, Get gives that value without logging. The environment the
// missing-key value follows is the build's unless a caller names one.
//
// Named arguments replace every "{name}" of the text in their order, a later one seeing what the
// earlier ones made; placeholders without an argument stay. Main thread only.

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "kivo/core/environment/KivoEnvironment.h"
#include "kivo/core/logging/DomainLogger.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "kivo/systems/localization/LocalizationArgument.h"
#include "kivo/systems/localization/LocalizationConfig.h"
#include "kivo/systems/localization/LocalizationData.h"
#include "platform/app/SystemLanguage.h"
#include "platform/object/Event.h"

namespace Kivo::Systems::Localization {

class LocalizationAdmin {
public:
    using Environment = Core::Environment::KivoEnvironment::Environment;
    using Language = Platform::SystemLanguage;
    using LanguagePersistent = Core::Tools::PersistentData::Persistent<std::string>;
    static constexpr Environment BuildEnvironment = Core::Environment::KivoEnvironment::Current();

    static constexpr const char* DEV_LANGUAGE_BUTTON_COLOR = "#0C90F5";

    static const Core::Logging::DomainLogger& Logger();
    static inline Platform::Event<> OnLanguageChanged;

    // Once per process: a second call logs "LocalizationAdmin is already initialized". The stored
    // value is kept by address and must outlive the admin's use. No config throws
    // ArgumentNullException.
    static void Initialize(std::shared_ptr<const LocalizationConfig> config, LanguagePersistent& languagePersistent);
    static bool IsInitialized();
    static Language CurrentLanguage();

    template <Environment Env = BuildEnvironment>
    static std::string Get(std::string_view key) {
        const std::string* text = Find(key);
        return text ? *text : GetMissingKeyValue<Env>(key);
    }
    template <Environment Env = BuildEnvironment>
    static std::string Get(std::string_view key, std::span<const LocalizationArgument> args) {
        std::string text = Get<Env>(key);
        ReplaceArguments(text, args);
        return text;
    }
    template <Environment Env = BuildEnvironment>
    static std::string Get(std::string_view key, std::initializer_list<LocalizationArgument> args) {
        return Get<Env>(key, std::span<const LocalizationArgument>(args.begin(), args.size()));
    }
    template <Environment Env = BuildEnvironment>
    static std::string GetMissingKeyValue(std::string_view key) {
        if constexpr (Env == Environment::Production) return std::string();
        else return "[MISSING: " + std::string(key) + "]";
    }

    static void SetLanguage(Language language);
    // The language's table read from its file; none after the error line when it cannot be.
    static std::shared_ptr<const Localization::LocalizationData> LoadLanguageData(Language language);

    // The developer panel's "Set Language" input: reads "<file code> (<language>)"; takes a file
    // code or a member name in any letter case (blank text is ignored) and switches to it, else
    // logs "Unknown language: '<text>'. Use language code (en, ru, tr) or name (English, Russian,
    // Turkish)".
    static std::string Dev_SetLanguage();
    static void Dev_SetLanguage(std::string_view text);
    // The developer panel's language buttons "TR", "ENG", "ES", "BR" and "RS".
    static void Dev_Turkish() { SetLanguage(Language::Turkish); }
    static void Dev_English() { SetLanguage(Language::English); }
    static void Dev_Spanish() { SetLanguage(Language::Spanish); }
    static void Dev_Portuguese() { SetLanguage(Language::Portuguese); }
    static void Dev_Russian() { SetLanguage(Language::Russian); }

    // Everything back to before Initialize (tests).
    static void ResetForTests();

private:
    // The current table's text, else the fallback table's, else none after the error line; none
    // without a line before Initialize and for an empty key.
    static const std::string* Find(std::string_view key);
    static void ReplaceArguments(std::string& text, std::span<const LocalizationArgument> args);
    static void SetLanguageInternal(Language language, bool notify, bool save);
};

}  // namespace Kivo::Systems::Localization
