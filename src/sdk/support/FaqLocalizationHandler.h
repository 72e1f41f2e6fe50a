#pragma once
// The FAQ's own texts and language: a comma-separated translations file with one column per
// locale (header: the key column, then locale codes), and the device language mapped to a
// help-centre locale code. A cell is split at each comma followed by an even number of double
// quotes on its line; a cell in one pair of double quotes loses that pair.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/app/SystemLanguage.h"
#include "platform/resources/TextAsset.h"
#include "platform/scene/Component.h"

namespace Velmo::Ostrel::Tools::Support {

class FaqLocalizationHandler : public Platform::Component {
public:
    static constexpr int UnknownLanguage = 43;
    static constexpr const char* MissingDefaultLocaleMessage =
        "<color='red'><b>[ZENDESK ERROR]</b>Control the csv file under Zendesk/Localization folder, locale can not "
        "be found.</color>";

    // Set in the template.
    std::shared_ptr<const Platform::TextAsset> translationsFile;
    std::map<std::string, std::string> translationSceneObjects;

    const std::string& Locale() const { return _locale; }
    const std::vector<std::string>& LangList() const { return _langList; }

    // 43 (Unknown) takes the device's language; a language the help centre lacks gives "en-us".
    void SetLocaleISO(int language);
    // The device language's code, whether the help centre has it or not.
    std::string SetLocaleISOForUserAuth() const;
    static bool CheckIfLanguageSupported(int language);
    // The code of an engine language value; "en-us" for one the table lacks.
    static std::string LocaleCode(int language);
    // Fills the texts from the file. Throws InvalidOperationException (the message above) when the
    // header has neither the locale, nor helpCenterLocale, nor "en-us".
    void ReadData(const std::string& helpCenterLocale, bool checkSuccess);
    static std::string GetRidOfCommaEscapers(std::string_view cell);
    // Splits one line into its cells.
    static std::vector<std::string> SplitCells(std::string_view line);
    // The key's text; throws KeyNotFoundException for a key the file lacks.
    const std::string& Translation(const std::string& key) const;

private:
    std::string _locale;
    std::string _defaultLocale = "en-us";
    std::optional<std::size_t> _defaultLocaleIndex;
    char _lineSeperator = '\n';
    std::vector<std::string> _langList;
};

}  // namespace Velmo::Ostrel::Tools::Support
