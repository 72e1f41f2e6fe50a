/*
 * Chooses the FAQ's language and loads its texts from a comma-separated table with one column per
 * locale. SetLocaleISO turns a language number into a locale code, ReadData looks for that code in
 * the table's header and fills the key-to-text map, and Translation reads from the map. The calls
 * are needed in that order, and ReadData may replace the locale with the one it really found.
 */
#include "sdk/support/FaqLocalizationHandler.h"

#include <algorithm>
#include <array>

#include "platform/app/Application.h"
#include "platform/lang/InvariantText.h"
#include "platform/object/Exceptions.h"
#include "sdk/core/Log.h"

namespace Velmo::Ostrel::Tools::Support {

namespace {

// Engine language values 0 to 41; the rest (Slovenian 33 among them) take the default.
constexpr std::array<const char*, 42> LocaleCodes{
    "af", "ar", "eu", "be", "bg", "ca", "zh-cn", "cs", "da", "nl", "en-us", "et", "fo", "fi",
    "fr", "de", "el", "he", "hu", "is", "id",    "it", "ja", "ko", "lv",    "lt", "no", "pl",
    "pt-br", "ro", "ru", "hr", "sk", nullptr, "es", "sv", "th", "tr", "uk", "vi", "zh-cn", "zh-tw"};

// A language can have a code above and still be absent here, in which case SetLocaleISO does not
// use its code. The value 42 lies past the end of LocaleCodes and so yields en-us.
constexpr std::array<int, 26> SupportedLanguages{4,  7,  8,  9,  10, 13, 14, 15, 16, 18, 20, 21, 22,
                                                 23, 26, 27, 28, 29, 30, 34, 35, 37, 39, 40, 41, 42};

// The values index SuccessKeys in ReadData, so both must keep the same order.
enum class Outcome { Success, Default, HelpCenterLocale };

std::optional<std::size_t> FindIgnoringCase(const std::vector<std::string>& cells, std::string_view value) {
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (Platform::InvariantText::EqualsIgnoringCase(cells[i], value)) return i;
    return std::nullopt;
}

bool HoldsExactly(const std::vector<std::string>& cells, const std::string& value) {
    return std::find(cells.begin(), cells.end(), value) != cells.end();
}

std::string WithArgument(std::string format, const std::string& argument) {
    // The search goes on after the inserted argument, so an argument that itself holds {0} is not
    // expanded again and the loop ends.
    for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + argument.size()))
        format.replace(at, 3, argument);
    return format;
}

int DeviceLanguage() { return static_cast<int>(Platform::Application::SystemLanguage()); }

}  // namespace

std::string FaqLocalizationHandler::LocaleCode(int language) {
    // The null check matters because a std::string must not be built from a null pointer. Language
    // 15 gives de; -1, 33 and 42 give en-us.
    if (language < 0 || language >= static_cast<int>(LocaleCodes.size()) || !LocaleCodes[language]) return "en-us";
    return LocaleCodes[language];
}

bool FaqLocalizationHandler::CheckIfLanguageSupported(int language) {
    return std::find(SupportedLanguages.begin(), SupportedLanguages.end(), language) != SupportedLanguages.end();
}

void FaqLocalizationHandler::SetLocaleISO(int language) {
    // The device language is filled in before the support check, so it has to pass it too.
    // Language 19 has the code is but is not supported, so UnknownLanguage replaces it.
    if (language == UnknownLanguage) language = DeviceLanguage();
    if (!CheckIfLanguageSupported(language)) language = UnknownLanguage;
    _locale = LocaleCode(language);
}

// Changes no state, and skips the support check: a device language of 19 gives is here, though
// SetLocaleISO would not choose it.
std::string FaqLocalizationHandler::SetLocaleISOForUserAuth() const { return LocaleCode(DeviceLanguage()); }

std::vector<std::string> FaqLocalizationHandler::SplitCells(std::string_view line) {
    // Walking back from the end, a comma splits when the quotes after it are even in number.
    std::vector<std::string> cells;
    std::size_t quotesAfter = 0;
    std::size_t end = line.size();
    // The row k,"a,b",c is cut before c and before the first quote, but not inside the quotes,
    // where one quote has been counted. The cells keep their quotes. At least one cell always
    // results, so front() on the result is valid.
    for (std::size_t i = line.size(); i-- > 0;) {
        if (line[i] == '"') {
            ++quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            cells.emplace_back(line.substr(i + 1, end - i - 1));
            end = i;
        }
    }
    cells.emplace_back(line.substr(0, end));
    std::reverse(cells.begin(), cells.end());
    return cells;
}

// Removes one outer pair of quotes; quotes inside the cell stay as they are, and a lone quote is
// too short to be a pair.
std::string FaqLocalizationHandler::GetRidOfCommaEscapers(std::string_view cell) {
    if (cell.size() >= 2 && cell.front() == '"' && cell.back() == '"') cell = cell.substr(1, cell.size() - 2);
    return std::string(cell);
}

void FaqLocalizationHandler::ReadData(const std::string& helpCenterLocale, bool checkSuccess) {
    // Cleared before anything can throw, so a failed read leaves no texts from an earlier one.
    translationSceneObjects.clear();
    _langList.clear();
    if (!translationsFile) throw Platform::InvalidOperationException("The FAQ has no translations file.");
    std::vector<std::string_view> lines;
    const std::string& text = translationsFile->Text();
    // Lines are cut before quotes are considered, so a quoted cell cannot hold a line separator.
    // Empty lines are dropped, and the views stay valid as long as the file's text does.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = text.find(_lineSeperator, start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    if (lines.empty()) throw Platform::InvalidOperationException(MissingDefaultLocaleMessage);

    const std::vector<std::string> header = SplitCells(lines.front());
    const std::optional<std::size_t> defaultIndex = FindIgnoringCase(header, _defaultLocale);
    std::size_t column = 0;
    Outcome outcome = Outcome::Success;
    // The chosen locale comes first, then the help centre's, then the default. With the header
    // key,en-us,de, a locale of sv and a help centre locale of de, column 2 is taken and _locale
    // becomes de. A missing default throws only when it is needed.
    if (!_locale.empty() && HoldsExactly(header, _locale)) {
        // The exact match above guarantees that the search ignoring case finds a column, so the
        // result can be dereferenced.
        column = *FindIgnoringCase(header, _locale);
    } else if (helpCenterLocale.empty() || !HoldsExactly(header, helpCenterLocale)) {
        if (!defaultIndex) throw Platform::InvalidOperationException(MissingDefaultLocaleMessage);
        column = *defaultIndex;
        _locale = _defaultLocale;
        outcome = Outcome::Default;
    } else {
        column = *FindIgnoringCase(header, helpCenterLocale);
        _locale = helpCenterLocale;
        outcome = Outcome::HelpCenterLocale;
    }
    _defaultLocaleIndex = defaultIndex;
    _langList = header;

    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = SplitCells(lines[i]);
        const bool hasDefault = _defaultLocaleIndex && *_defaultLocaleIndex < cells.size();
        std::string value;
        if (column < cells.size()) value = GetRidOfCommaEscapers(cells[column]);
        // A short row or an empty cell takes the default locale's text. If that is absent too, the
        // key is stored with an empty text and Translation does not throw for it.
        if (value.empty() && hasDefault) value = GetRidOfCommaEscapers(cells[*_defaultLocaleIndex]);
        // A key that occurs twice keeps its last row. The key cell is stored as split, with any
        // quotes around it.
        translationSceneObjects.insert_or_assign(cells.front(), std::move(value));
    }
    if (!checkSuccess) return;
    static constexpr std::array<const char*, 3> SuccessKeys{"usdk_locale_set_success_message",
                                                            "usdk_locale_set_default_locale_message",
                                                            "usdk_locale_set_help_center_locale_message"};
    // The message comes from the table just read, so a table without the matching success key
    // makes this throw.
    Core::Log::Info("FAQ", WithArgument(Translation(SuccessKeys[static_cast<int>(outcome)]), _locale));
}

// The reference points into the map and is valid only until the next ReadData clears it.
const std::string& FaqLocalizationHandler::Translation(const std::string& key) const {
    const auto it = translationSceneObjects.find(key);
    if (it == translationSceneObjects.end())
        throw Platform::KeyNotFoundException("The FAQ translations have no key '" + key + "'.");
    return it->second;
}

}  // namespace Velmo::Ostrel::Tools::Support
