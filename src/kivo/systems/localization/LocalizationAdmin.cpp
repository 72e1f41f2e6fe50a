/*
 * Holds the current language with its text table and a fallback table, and looks a key up in the
 * first, then the second. Initialize has to run first: it puts the config and the persistent
 * setting into the one static State, picks a language and loads the tables. Later changes go
 * through SetLanguage to SetLanguageInternal, which swaps tables, saves the choice and raises
 * OnLanguageChanged. A table that fails to load is kept as null and lookups pass over it.
 */
#include "kivo/systems/localization/LocalizationAdmin.h"

#include <fmt/format.h>

#include <exception>
#include <utility>

#include "kivo/core/tools/StreamingAssetsHelper.h"
#include "kivo/core/utilities/lists/StringUtilities.h"
#include "platform/app/Application.h"
#include "platform/object/Exceptions.h"

namespace Kivo::Systems::Localization {

namespace {

using Data = std::shared_ptr<const Localization::LocalizationData>;
using Language = Platform::SystemLanguage;

// The tables are shared pointers because both may refer to the same table when the current
// language is the fallback. languagePersistent is not owned: the object given to Initialize must
// outlive every later language change.
struct State {
    std::shared_ptr<const LocalizationConfig> config;
    Data currentData;
    Data fallbackData;
    LocalizationAdmin::LanguagePersistent* languagePersistent = nullptr;
    bool isInitialized = false;
    Language currentLanguage = Language::English;
};

State& S() {
    static State state;
    return state;
}

std::string Name(Language language) { return Platform::SystemLanguageName(language); }

// Returns a view into the caller's text, empty when all is blank. For "  en\n" the first kept
// index is 2 and the last 3, so the length is 3 - 2 + 1 = 2.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace

const Core::Logging::DomainLogger& LocalizationAdmin::Logger() {
    static const Core::Logging::DomainLogger logger("LocalizationAdmin", Platform::Color{0.05f, 0.56f, 0.96f, 1.0f});
    return logger;
}

void LocalizationAdmin::Initialize(std::shared_ptr<const LocalizationConfig> config,
                                   LanguagePersistent& languagePersistent) {
    State& s = S();
    if (s.isInitialized) {
        Logger().Error("LocalizationAdmin is already initialized");
        return;
    }
    // Checked before any state is written, so after this exception Initialize can be called again.
    if (!config) throw Platform::ArgumentNullException("config");
    // The state is filled before any loading, because LoadLanguageData reads the config and
    // SetLanguageInternal writes through languagePersistent.
    s.config = std::move(config);
    s.languagePersistent = &languagePersistent;
    s.isInitialized = true;

    const std::string& stored = languagePersistent.Value();
    // The stored name counts only if it parses and the config still supports it. Otherwise the
    // supported device language is taken, and failing that the default.
    std::optional<Language> chosen;
    if (!stored.empty())
        if (std::optional<Language> named = Platform::ParseSystemLanguage(stored);
            named && s.config->IsLanguageSupported(*named))
            chosen = named;
    if (!chosen) {
        auto device = s.config->GetSupportedSystemLanguage();
        chosen = device.HasValue() ? device.Value() : s.config->DefaultLanguage();
        Logger().Info(fmt::format("System language: {0}, using: {1}", Name(Platform::Application::SystemLanguage()),
                                  Name(*chosen)));
    }
    // When the choice is the fallback itself, nothing is loaded here: SetLanguageInternal reads
    // the file once and shares the table.
    if (*chosen != s.config->FallbackLanguage()) s.fallbackData = LoadLanguageData(s.config->FallbackLanguage());
    // Start-up raises no OnLanguageChanged but does save, so a language taken from the device
    // becomes the stored choice for the next start.
    SetLanguageInternal(*chosen, false, true);
    Logger().Info(fmt::format("Initialized with language: {0}", Name(*chosen)));
}

bool LocalizationAdmin::IsInitialized() { return S().isInitialized; }

Platform::SystemLanguage LocalizationAdmin::CurrentLanguage() { return S().currentLanguage; }

// The text comes from a table that a language change may release, so copy it before one. An empty
// key or a call before Initialize gives null without an error; a key in neither table is logged on
// every lookup.
const std::string* LocalizationAdmin::Find(std::string_view key) {
    const State& s = S();
    if (!s.isInitialized || key.empty()) return nullptr;
    if (s.currentData)
        if (const std::string* text = s.currentData->Get(key)) return text;
    if (s.fallbackData)
        if (const std::string* text = s.fallbackData->Get(key)) return text;
    Logger().Error("Localization key not found: " + std::string(key));
    return nullptr;
}

// For "Hi {name}!" with name = "Bo", the brace is at 3, length is 6 and text[8] is '}', giving "Hi
// Bo!" with the search going on from 5. Arguments are applied in order over the whole text, so a
// later one also fills placeholders that an earlier value brought in.
void LocalizationAdmin::ReplaceArguments(std::string& text, std::span<const LocalizationArgument> args) {
    for (const LocalizationArgument& arg : args) {
        const std::string& name = arg.Name;
        const std::size_t length = name.size() + 2;
        for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at)) {
            // The length test comes first because it keeps the index of the closing brace inside
            // the text.
            if (at + length <= text.size() && text[at + length - 1] == '}' &&
                text.compare(at + 1, name.size(), name) == 0) {
                text.replace(at, length, arg.Value);
                // Skipping the inserted value keeps a value that contains its own placeholder from
                // being replaced forever.
                at += arg.Value.size();
            } else {
                ++at;
            }
        }
    }
}

void LocalizationAdmin::SetLanguage(Language language) {
    State& s = S();
    if (!s.isInitialized) {
        Logger().Error("LocalizationAdmin is not initialized");
        return;
    }
    // Asking for the current language does nothing: no reload, no save and no event.
    if (language == s.currentLanguage) return;
    if (s.config->IsLanguageSupported(language))
        SetLanguageInternal(language, true, true);
    else
        Logger().Error(fmt::format("Language '{0}' is not supported", Name(language)));
}

void LocalizationAdmin::SetLanguageInternal(Language language, bool notify, bool save) {
    State& s = S();
    s.currentLanguage = language;
    // The new table is in place before the event below, so listeners that call Find get the new
    // texts. If loading failed, the language still changes and lookups use the fallback table.
    s.currentData = LoadLanguageData(language);
    if (save) s.languagePersistent->SetValue(Name(language));
    // Going from a loaded fallback to another language keeps the fallback table without reading
    // its file again; a missing one is tried again here.
    if (language == s.config->FallbackLanguage())
        s.fallbackData = s.currentData;
    else if (!s.fallbackData)
        s.fallbackData = LoadLanguageData(s.config->FallbackLanguage());
    if (notify) {
        Logger().Info(fmt::format("Language changed to: {0}", Name(language)));
        OnLanguageChanged.Invoke();
    }
}

std::shared_ptr<const Localization::LocalizationData> LocalizationAdmin::LoadLanguageData(Language language) {
    const State& s = S();
    if (!s.config) {
        Logger().Error("LocalizationAdmin is not initialized");
        return nullptr;
    }
    const std::string failed = fmt::format("Failed to load localization file for language: {0} ({1})", Name(language),
                                           LocalizationConfig::GetFileCode(language));
    auto text = Core::Tools::StreamingAssetsHelper::LoadTextFile(s.config->GetFilePath(language));
    // An empty file is treated like one that could not be read.
    if (!text.HasValue() || text.Value().empty()) {
        Logger().Error(failed);
        return nullptr;
    }
    // A broken file must not stop the start-up or the settings screen: its table is missing.
    try {
        auto data = std::make_shared<const Localization::LocalizationData>(text.Value());
        Logger().Info(fmt::format("Loaded localization data for: {0}", Name(language)));
        return data;
    } catch (const Platform::FormatException& error) {
        Logger().Error(failed, &error);
        return nullptr;
    }
}

std::string LocalizationAdmin::Dev_SetLanguage() {
    const Language current = S().currentLanguage;
    return fmt::format("{0} ({1})", LocalizationConfig::GetFileCode(current), Name(current));
}

void LocalizationAdmin::Dev_SetLanguage(std::string_view text) {
    if (Core::Utilities::TypeUtilities::StringUtilities::IsNullOrWhitespace(text)) return;
    const std::string_view trimmed = Trimmed(text);
    // File codes are tried before language names, so " ru " is trimmed to "ru" and matched as a
    // code first. Unknown text leaves the language unchanged.
    std::optional<Language> language = LocalizationConfig::GetLanguageFromFileCode(trimmed);
    if (!language) language = Platform::ParseSystemLanguage(trimmed, true);
    if (!language) {
        Logger().Error("Unknown language: '" + std::string(trimmed) +
                       "'. Use language code (en, ru, tr) or name (English, Russian, Turkish)");
        return;
    }
    SetLanguage(*language);
}

void LocalizationAdmin::ResetForTests() {
    // A fresh State drops the tables and allows Initialize to run again. The saved language is not
    // touched, and the listeners live outside State, so they are cleared separately.
    S() = State{};
    OnLanguageChanged.Clear();
}

}  // namespace Kivo::Systems::Localization
