#pragma once
// The admin panel's remote-config tab: every key of the generated key table (RC) in a dropdown,
// by section ("OSTREL" for the SDK's keys when shown, then each other category, "Others" last,
// "Obsolete" never, then "UNUSED" when shown), a search field made at run time that keeps the keys
// containing its text (any case) and the titles of their sections, the chosen key's value
// (prettified) and local overrides of it, one row each.
//
// The overrides live in ModifiedParametersDict, which every remote-configuration lookup reads
// before anything else (key + "_adv" for conditioned variants, then the key); they are stored as
// record text (name, U+222B, value; joined by line feeds) through SuperUser and made live again at
// each activation (ParseCustomRemoteConfigParams: a text that does not read makes none live). An
// override equal to the key's own value is no override: it is removed. A value holding U+222B
// cannot be stored: it stays live for the process and is left out of the stored text with a
// warning, so the others can be read back.
//
// Other tabs set overrides through the static AddUpdatedParameter and RemoveUpdatedParameter.
// Main thread.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Velmo::Ostrel::Admin {

class ModifiedRCValue;

class RemoteConfigPanel : public Platform::Component {
public:
    static constexpr const char* OSTREL_TITLE = "OSTREL";
    static constexpr const char* UNUSED_TITLE = "UNUSED";
    static constexpr const char* NOT_ACTIVE_ERROR = "Couldn't add custom remote value, super user is not active";

    static inline std::map<std::string, std::string, std::less<>> ModifiedParametersDict;

    // Template settings.
    Platform::Ref<Platform::UI::Dropdown> _parametersDropdown;
    Platform::Ref<Platform::UI::EventTrigger> _parametersDropdownEventTrigger;
    Platform::Ref<Platform::UI::InputField> _valueInputField;
    const Platform::Prefab* _modifiedValueTemplate = nullptr;
    Platform::Ref<Platform::GameObject> _modifiedValuesContainer;
    Platform::Ref<Platform::UI::Text> _ostrelParamsVisibilityText;
    Platform::Ref<Platform::UI::Text> _unusedParamsVisibilityText;
    Platform::Ref<Platform::UI::Button> _fetchButton;
    Platform::Ref<Platform::UI::Button> _useDefaultsButton;
    Platform::Ref<Platform::UI::Button> _resetAllButton;
    Platform::Ref<Platform::UI::Button> _ostrelParamsButton;
    Platform::Ref<Platform::UI::Button> _unusedParamsButton;
    bool _showOstrelParams = false;
    bool _showUnusedParams = false;

    static void ParseCustomRemoteConfigParams();
    static void AddUpdatedParameter(const std::string& name, const std::string& value);
    static void RemoveUpdatedParameter(const std::string& name);
    static void SaveRemotePanelValues();
    // The live rows, one per override shown.
    static std::vector<ModifiedRCValue*> ModifiedValues();
    static RemoteConfigPanel* Instance();

    // The shown list of the key table: titles and keys, with the titles' positions.
    static void BuildOptions(bool showOstrel, bool showUnused, std::vector<std::string>& options, std::vector<int>& titles);
    // The options that stay for the search (trimmed; empty keeps all), with the kept titles' new
    // positions; neither allocates once the outputs have grown.
    static void FilterOptions(const std::vector<std::string>& all, const std::vector<int>& allTitles,
                              std::string_view search, std::vector<std::string>& kept, std::vector<int>& keptTitles);

    void ConstructRemoteConfigPanel();
    void CreateSearchField();
    void RefreshDropdown();
    void ApplySearchFilter();
    void DropdownValueChanged(int index);
    void InputFieldValueChanged(const std::string& text);
    void SelectModifiedValue(ModifiedRCValue& row);
    void RemoveModifiedValue(ModifiedRCValue& row);
    void Fetch();
    void SetDefaults();
    void ResetAll();
    void SwitchOstrelParams();
    void SwitchUnusedParams();
    void OnSearchChanged(const std::string& text);
    void DisableCategorySeparators();

    Platform::UI::InputField* SearchInputField() const { return _searchInputField.GetOrNull(); }
    const std::vector<int>& TitleIndices() const { return _titleIndices; }

    static void ResetForTests();

protected:
    void Awake() override;

private:
    // A row for the key (instance form of AddUpdatedParameter).
    void AddRow(const std::string& name);
    void ShowValue(const std::string& name);
    std::string SelectedOption() const;
    static void RemoveRow(const std::string& name);
    static std::string CurrentValue(const std::string& name);
    static void NotifyFetchListeners();

    std::vector<int> _titleIndices;
    std::vector<std::string> _allOptions;
    std::vector<int> _allTitleIndices;
    std::vector<std::string> _shownOptions;
    Platform::Ref<Platform::UI::InputField> _searchInputField;
};

}  // namespace Velmo::Ostrel::Admin
