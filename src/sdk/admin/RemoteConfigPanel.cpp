/*
 * Turns an edit of a remote-config key into a live override: the static override map changes
 * first, then the row list, then the stored text. Options flow from the key table through
 * BuildOptions into _allOptions, and from there through FilterOptions into _shownOptions and the
 * dropdown; typing in the search field repeats just the second half. Lookups read the override map
 * first, so the editing methods take a key's entry out before they compare a new value with the
 * key's own. The map, the row list and the instance are static, which lets other code set
 * overrides through the static methods before this tab has been shown.
 */
#include "sdk/admin/RemoteConfigPanel.h"

#include <algorithm>
#include <exception>

#include "platform/object/Exceptions.h"
#include "platform/render/FontStyle.h"
#include "platform/resources/Resources.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "sdk/admin/ModifiedRCValue.h"
#include "sdk/admin/SuperUser.h"
#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/RC.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/tools/OstrelJson.h"
#include "sdk/tools/WhiteSpace.h"

namespace Velmo::Ostrel::Admin {

namespace {

using Base = GameData::Internal::BaseRemoteConfigManager;
using Platform::RectTransform;

constexpr std::string_view OstrelPrefix = "OST_";
constexpr std::string_view OthersCategory = "Others";
constexpr std::string_view ObsoleteCategory = "Obsolete";

// Folds the ASCII letters A to Z and returns other bytes unchanged, so the result depends on no
// locale and non-ASCII text is compared byte for byte.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Ordinal containment ignoring case; allocates nothing.
bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    if (part.empty()) return true;
    if (part.size() > text.size()) return false;
    // The sum is compared instead of a difference, so nothing unsigned can wrap. With "OST_Ads"
    // and "ads" the starts run from 0 to 4, and the match is found at 4.
    for (std::size_t start = 0; start + part.size() <= text.size(); ++start) {
        std::size_t i = 0;
        while (i < part.size() && Lower(text[start + i]) == Lower(part[i])) ++i;
        if (i == part.size()) return true;
    }
    return false;
}

// Others sort last, the rest in ascending order.
bool CategoryBefore(std::string_view a, std::string_view b) {
    // When just one side is "Others", it loses whatever its letters: "Zoo" sorts before "Others".
    // When both are, the plain comparison gives false, which keeps this the strict ordering
    // std::map needs.
    if ((a == OthersCategory) != (b == OthersCategory)) return b == OthersCategory;
    return a < b;
}

// Null when the object's transform is not a RectTransform.
RectTransform* RectOf(Platform::GameObject& object) { return dynamic_cast<RectTransform*>(object.GetTransform()); }

// Appends one section, the title and then its keys in sorted order. A section without keys still
// gets its title.
void AddSection(std::string title, std::vector<std::string> keys, std::vector<std::string>& options, std::vector<int>& titles) {
    // Taken before the push, so it is the title's own position: with 3 options present the title
    // sits at 3 and its keys start at 4. Sections are appended in turn, so the positions ascend,
    // and FilterOptions relies on that for its binary search.
    titles.push_back(static_cast<int>(options.size()));
    options.push_back(std::move(title));
    std::sort(keys.begin(), keys.end());
    options.insert(options.end(), std::make_move_iterator(keys.begin()), std::make_move_iterator(keys.end()));
}

// Makes a text child stretched over the whole field, inset by 10 at the sides and 2 at top and
// bottom. It takes font, size and colour from the dropdown's caption when there is one; the input
// text and the placeholder are both built here, so they line up.
Platform::UI::Text& FieldText(Platform::GameObject& field, const char* name, const Platform::UI::Text* caption) {
    Platform::GameObject* child = Platform::GameObject::CreateUI(name);
    child->GetTransform()->SetParent(field.GetTransform(), false);
    RectTransform* rect = RectOf(*child);
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetOffsetMin({10, 2});
    rect->SetOffsetMax({-10, -2});
    auto* text = child->AddComponent<Platform::UI::Text>();
    if (caption) {
        text->SetFont(caption->GetFont());
        text->SetFontSize(caption->FontSize());
        text->SetColor(caption->GetColor());
    }
    text->SetAlignment(Platform::TextAnchor::MiddleLeft);
    // Typed markup is to be shown as it stands, not applied as styling.
    text->SetSupportRichText(false);
    // The text covers the field, so it must not catch the clicks meant for the field itself.
    text->SetRaycastTarget(false);
    return *text;
}

// The one constructed panel, and the override rows of the process.
Platform::Ref<RemoteConfigPanel> _Instance;
// Rows stand in order of creation. An entry can outlive its row, so readers go through GetOrNull
// and skip the dead ones.
std::vector<Platform::Ref<ModifiedRCValue>> _ModifiedValuesList;

}  // namespace

RemoteConfigPanel* RemoteConfigPanel::Instance() { return _Instance.GetOrNull(); }

void RemoteConfigPanel::Awake() {
    // AddUpdatedParameter may already have set the instance and constructed the panel. A second
    // construction would add every row and both value listeners again.
    if (!_Instance.GetOrNull()) {
        _Instance = this;
        CreateSearchField();
        ConstructRemoteConfigPanel();
    }
    if (auto* b = _fetchButton.GetOrNull()) b->onClick.Add([this] { Fetch(); });
    if (auto* b = _useDefaultsButton.GetOrNull()) b->onClick.Add([this] { SetDefaults(); });
    if (auto* b = _resetAllButton.GetOrNull()) b->onClick.Add([this] { ResetAll(); });
    if (auto* b = _ostrelParamsButton.GetOrNull()) b->onClick.Add([this] { SwitchOstrelParams(); });
    if (auto* b = _unusedParamsButton.GetOrNull()) b->onClick.Add([this] { SwitchUnusedParams(); });
    if (auto* trigger = _parametersDropdownEventTrigger.GetOrNull())
        trigger->AddTrigger({Platform::UI::EventTrigger::EventTriggerType::PointerClick,
                             [this](Platform::UI::PointerEventData&) { DisableCategorySeparators(); }});
}

// Puts the search field where the dropdown stood and moves the dropdown down to make room. It does
// nothing when there is no dropdown, no parent or no RectTransform.
void RemoteConfigPanel::CreateSearchField() {
    Platform::UI::Dropdown* dropdown = _parametersDropdown.GetOrNull();
    if (!dropdown) return;
    Platform::GameObject& dropdownObject = *dropdown->GetGameObject();
    RectTransform* dropdownRect = RectOf(dropdownObject);
    Platform::Transform* parent = dropdownObject.GetTransform()->Parent();
    if (!dropdownRect || !parent) return;
    const Platform::Vector2 size = dropdownRect->GetRect().Size();
    // Read before the loop, which moves the dropdown too; the field needs the old position.
    const Platform::Vector2 position = dropdownRect->AnchoredPosition();
    for (int i = 0; i < parent->ChildCount(); ++i) {
        auto* sibling = dynamic_cast<RectTransform*>(parent->GetChild(i));
        // Skips what lies above the dropdown; the dropdown itself is not above its own position,
        // so it moves along with the rest. With a height of 60 at y -100 the shift is 70: the
        // dropdown goes to -170, a sibling at -200 to -270, and one at -40 stays. The field is
        // created after this loop and so is not shifted.
        if (!sibling || sibling->AnchoredPosition().y > position.y) continue;
        sibling->SetAnchoredPosition({sibling->AnchoredPosition().x, sibling->AnchoredPosition().y - (size.y + 10)});
    }
    Platform::GameObject& field = *Platform::GameObject::CreateUI("SearchField");
    field.GetTransform()->SetParent(parent, false);
    // Taking the dropdown's index places the field just ahead of it in the child order.
    field.GetTransform()->SetSiblingIndex(dropdownObject.GetTransform()->GetSiblingIndex());
    RectTransform& rect = *RectOf(field);
    rect.SetAnchorMin(dropdownRect->AnchorMin());
    rect.SetAnchorMax(dropdownRect->AnchorMax());
    rect.SetPivot(dropdownRect->Pivot());
    rect.SetSizeDelta(dropdownRect->SizeDelta());
    rect.SetAnchoredPosition(position);
    auto* image = field.AddComponent<Platform::UI::Image>();
    // Sprite, colour and type are copied so that the field looks like the dropdown beside it.
    if (const auto* source = dropdownObject.GetComponent<Platform::UI::Image>()) {
        image->SetSprite(source->GetSprite());
        image->SetColor(source->GetColor());
        image->SetType(source->GetType());
    }
    auto* input = field.AddComponent<Platform::UI::InputField>();
    const Platform::UI::Text* caption = dropdown->CaptionText();
    input->SetTextComponent(&FieldText(field, "Text", caption));
    Platform::UI::Text& placeholder = FieldText(field, "Placeholder", caption);
    // The placeholder keeps the caption's colour at half opacity, which sets it apart from typed
    // text.
    Platform::Color faded = placeholder.GetColor();
    faded.a = 0.5f;
    placeholder.SetColor(faded);
    placeholder.SetFontStyle(Platform::FontStyle::Italic);
    placeholder.SetText("Search...");
    input->SetPlaceholder(&placeholder);
    input->OnValueChanged.Add([this](const std::string& text) { OnSearchChanged(text); });
    _searchInputField = input;
}

void RemoteConfigPanel::ConstructRemoteConfigPanel() {
    // Overrides can be live before any panel exists, since ParseCustomRemoteConfigParams fills the
    // map without making rows. They get their rows here.
    for (const auto& [name, value] : ModifiedParametersDict) AddRow(name);
    RefreshDropdown();
    if (auto* dropdown = _parametersDropdown.GetOrNull()) dropdown->onValueChanged.Add([this](int index) { DropdownValueChanged(index); });
    if (auto* field = _valueInputField.GetOrNull())
        field->OnEndEdit.Add([this](const std::string& text) { InputFieldValueChanged(text); });
}

// Makes the row object and lists it, without touching the override map or looking for an existing
// row; callers check that first, or a key would show twice. With no template or container there is
// no row, yet the override still works, because lookups read the map.
void RemoteConfigPanel::AddRow(const std::string& name) {
    Platform::GameObject* container = _modifiedValuesContainer.GetOrNull();
    if (!_modifiedValueTemplate || !container) return;
    Platform::GameObject* made = Platform::Instantiate(_modifiedValueTemplate, container->GetTransform());
    auto* row = made->GetComponent<ModifiedRCValue>();
    if (!row) throw Platform::NullReferenceException("The override row's template has no ModifiedRCValue.");
    _ModifiedValuesList.emplace_back(row);
    row->Create(name, [this](ModifiedRCValue& r) { SelectModifiedValue(r); }, [this](ModifiedRCValue& r) { RemoveModifiedValue(r); });
}

// Sorts each key into exactly one group or drops it, then writes the groups out as sections. With
// showOstrel on, keys OST_a and OST_b, and x in category Ads, the options are OSTREL, OST_a,
// OST_b, Ads, x and the titles are 0 and 3; with it off they are Ads, x and 0.
void RemoteConfigPanel::BuildOptions(bool showOstrel, bool showUnused, std::vector<std::string>& options, std::vector<int>& titles) {
    options.clear();
    titles.clear();
    std::vector<std::string> ostrelKeys, unusedKeys;
    std::map<std::string, std::vector<std::string>, decltype(&CategoryBefore)> categories(&CategoryBefore);
    for (const GameData::RC::Field& field : GameData::RC::Fields()) {
        const std::string name(field.Name);
        // The order of the tests decides: an unused key goes to the unused group even when it
        // starts with the prefix, and a used key with the prefix goes to the OSTREL group whatever
        // its category. The category counts just for what is left.
        if (!field.Handle->IsUsed())
            unusedKeys.push_back(name);
        else if (name.starts_with(OstrelPrefix))
            ostrelKeys.push_back(name);
        else if (field.Handle->GetCategory() != ObsoleteCategory)
            categories[std::string(field.Handle->GetCategory())].push_back(name);
    }
    if (showOstrel) AddSection(OSTREL_TITLE, std::move(ostrelKeys), options, titles);
    for (auto& [category, keys] : categories) AddSection(category, std::move(keys), options, titles);
    if (showUnused) AddSection(UNUSED_TITLE, std::move(unusedKeys), options, titles);
}

void RemoteConfigPanel::RefreshDropdown() {
    // _titleIndices serves as the output here and is copied at once. ApplySearchFilter then
    // overwrites it with positions in the filtered list, while _allTitleIndices keeps the
    // positions in the full one.
    BuildOptions(_showOstrelParams, _showUnusedParams, _allOptions, _titleIndices);
    _allTitleIndices = _titleIndices;
    ApplySearchFilter();
}

// Needs allTitles in ascending order, and outputs that are not the inputs, since they are cleared
// before the inputs are read. That is why the panel holds a full and a shown copy of both lists.
void RemoteConfigPanel::FilterOptions(const std::vector<std::string>& all, const std::vector<int>& allTitles,
                                      std::string_view search, std::vector<std::string>& kept, std::vector<int>& keptTitles) {
    search = Tools::WhiteSpace::Trim(search);
    kept.clear();
    keptTitles.clear();
    const auto isTitle = [&](std::size_t i) {
        return std::binary_search(allTitles.begin(), allTitles.end(), static_cast<int>(i));
    };
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!isTitle(i)) {
            if (ContainsIgnoringCase(all[i], search)) kept.push_back(all[i]);
            continue;
        }
        // A title stays if the search is empty or some key before the next title matches; its own
        // text is not searched. With Ads, banner, UI, font, titles 0 and 2 and the search "fon",
        // Ads is dropped and UI, font remain, so the title position changes from 2 to 0.
        bool match = search.empty();
        for (std::size_t j = i + 1; !match && j < all.size() && !isTitle(j); ++j) match = ContainsIgnoringCase(all[j], search);
        if (!match) continue;
        keptTitles.push_back(static_cast<int>(kept.size()));
        kept.push_back(all[i]);
    }
}

// Filters the full list again and selects the first key left, so a selection made earlier is not
// kept across a search or a section switch.
void RemoteConfigPanel::ApplySearchFilter() {
    const Platform::UI::InputField* search = _searchInputField.GetOrNull();
    FilterOptions(_allOptions, _allTitleIndices, search ? std::string_view(search->Text()) : std::string_view(),
                  _shownOptions, _titleIndices);
    Platform::UI::Dropdown* dropdown = _parametersDropdown.GetOrNull();
    if (!dropdown) return;
    dropdown->SetOptions(_shownOptions);
    // With nothing left there is no key to select, and the value field keeps its text.
    if (_shownOptions.empty()) return;
    int first = 0;
    // Passes over the titles to reach the first real key: for Ads, banner with title 0 this gives
    // 1. If titles are all there is, the selection falls back to 0.
    while (first < static_cast<int>(_shownOptions.size()) &&
           std::find(_titleIndices.begin(), _titleIndices.end(), first) != _titleIndices.end())
        ++first;
    if (first == static_cast<int>(_shownOptions.size())) first = 0;
    // No change event is raised, so the value is shown by the direct call that follows.
    dropdown->SetValueWithoutNotify(first);
    ShowValue(_shownOptions[static_cast<std::size_t>(first)]);
}

// Gives the override while the key has an entry in ModifiedParametersDict, and the key's own value
// once the entry is gone. Code that wants the own value must erase the entry first. A key without
// a value gives an empty string.
std::string RemoteConfigPanel::CurrentValue(const std::string& name) {
    return GameData::RemoteConfigManager::GetStringValue(name, "");
}

void RemoteConfigPanel::ShowValue(const std::string& name) {
    if (auto* field = _valueInputField.GetOrNull()) field->SetTextWithoutNotify(Tools::OstrelJson::Prettify(CurrentValue(name)));
}

// Empty when there is no dropdown or it has no options.
std::string RemoteConfigPanel::SelectedOption() const {
    const Platform::UI::Dropdown* dropdown = _parametersDropdown.GetOrNull();
    if (!dropdown || dropdown->Options().empty()) return {};
    return dropdown->Options()[static_cast<std::size_t>(dropdown->Value())];
}

void RemoteConfigPanel::DropdownValueChanged(int index) {
    const Platform::UI::Dropdown* dropdown = _parametersDropdown.GetOrNull();
    if (!dropdown || index < 0 || index >= static_cast<int>(dropdown->Options().size())) return;
    ShowValue(dropdown->Options()[static_cast<std::size_t>(index)]);
}

// Keeps section titles from being picked. The toggles are fetched on each click, and _titleIndices
// must hold positions in the shown list, not the full one, to hit the right items.
void RemoteConfigPanel::DisableCategorySeparators() {
    Platform::UI::Dropdown* dropdown = _parametersDropdown.GetOrNull();
    if (!dropdown) return;
    const std::vector<Platform::UI::Toggle*> toggles = dropdown->ItemToggles();
    for (int position : _titleIndices)
        if (position >= 0 && position < static_cast<int>(toggles.size())) toggles[static_cast<std::size_t>(position)]->SetInteractable(false);
}

// Raises the fetch events after a local edit although nothing was fetched, so that listeners which
// read their values on a fetch pick up the edit.
void RemoteConfigPanel::NotifyFetchListeners() {
    Tools::Internal::ListenerControlExtensions::SafeInvoke(Base::OnFetchCompleted, true);
    Tools::Internal::ListenerControlExtensions::SafeInvoke(Base::OnFetchSucceeded);
}

void RemoteConfigPanel::InputFieldValueChanged(const std::string& text) {
    const Platform::UI::Dropdown* dropdown = _parametersDropdown.GetOrNull();
    const Platform::UI::Text* caption = dropdown ? dropdown->CaptionText() : nullptr;
    if (!caption) return;
    const std::string name = caption->GetText();
    // Undoes the prettifying of ShowValue; otherwise layout alone would make an unchanged value
    // look different.
    const std::string value = Tools::OstrelJson::Uglify(text);
    // The entry goes first so that CurrentValue gives the key's own value. If that is "5", typing
    // "7" adds a row and an override; typing "5" afterwards finds had true and equal values, and
    // removes both. Typing "5" with no override changes and saves nothing.
    const bool had = ModifiedParametersDict.erase(name) > 0;
    if (CurrentValue(name) != value) {
        if (!had) AddRow(name);
        ModifiedParametersDict[name] = value;
        SaveRemotePanelValues();
    } else if (had) {
        RemoveRow(name);
        SaveRemotePanelValues();
    }
    NotifyFetchListeners();
}

// Drops the first row with this key from the list and then destroys its object. The name may be
// the row's own key, as in Fetch, so it is not read after Destroy; the return right after the
// erase avoids the iterator that the erase made invalid.
void RemoteConfigPanel::RemoveRow(const std::string& name) {
    for (auto it = _ModifiedValuesList.begin(); it != _ModifiedValuesList.end(); ++it) {
        ModifiedRCValue* row = it->GetOrNull();
        if (!row || row->key != name) continue;
        _ModifiedValuesList.erase(it);
        Platform::Destroy(row->GetGameObject());
        return;
    }
}

void RemoteConfigPanel::AddUpdatedParameter(const std::string& name, const std::string& value) {
    RemoteConfigPanel* panel = _Instance.GetOrNull();
    if (!panel) {
        panel = Core::Internal::UIElements::AdminPanel().GetComponentInChildren<RemoteConfigPanel>(true);
        if (!panel) {
            Core::Log::Error(Core::Internal::Tag::DATA, NOT_ACTIVE_ERROR);
            return;
        }
        _Instance = panel;
        panel->ConstructRemoteConfigPanel();
    }
    // Must follow the construction above, which makes rows from the map. Erased earlier, an
    // existing override would get no row there, and had would then skip AddRow as well.
    const bool had = ModifiedParametersDict.erase(name) > 0;
    if (panel->SelectedOption() == name)
        if (auto* field = panel->_valueInputField.GetOrNull()) field->SetTextWithoutNotify(Tools::OstrelJson::Prettify(value));
    if (CurrentValue(name) != value) {
        if (!had) panel->AddRow(name);
        ModifiedParametersDict[name] = value;
    } else if (had) {
        RemoveRow(name);
    } else {
        // No override before and none needed now, so the stored text is not written again.
        return;
    }
    SaveRemotePanelValues();
}

// Works without a panel. The shown value is refreshed after the erase, so the field returns to the
// key's own value.
void RemoteConfigPanel::RemoveUpdatedParameter(const std::string& name) {
    if (ModifiedParametersDict.erase(name) == 0) return;
    RemoveRow(name);
    SaveRemotePanelValues();
    RemoteConfigPanel* panel = _Instance.GetOrNull();
    if (panel && panel->SelectedOption() == name) panel->ShowValue(name);
}

void RemoteConfigPanel::RemoveModifiedValue(ModifiedRCValue& row) {
    const std::string name = row.key;
    ModifiedParametersDict.erase(name);
    std::erase_if(_ModifiedValuesList, [&row](const Platform::Ref<ModifiedRCValue>& kept) { return kept.GetOrNull() == &row; });
    // The map entry is already gone here, so if this key is the chosen one, the field shows its
    // own value again.
    if (Platform::UI::Dropdown* dropdown = _parametersDropdown.GetOrNull())
        if (dropdown->CaptionText() && dropdown->CaptionText()->GetText() == name) DropdownValueChanged(dropdown->Value());
    Platform::Destroy(row.GetGameObject());
    SaveRemotePanelValues();
}

void RemoteConfigPanel::SelectModifiedValue(ModifiedRCValue& row) {
    if (row.key.starts_with(OstrelPrefix) && !_showOstrelParams) SwitchOstrelParams();
    Platform::UI::Dropdown* dropdown = _parametersDropdown.GetOrNull();
    if (!dropdown) return;
    // Read after the switch above, which rebuilds the options and can move every position.
    const auto& options = dropdown->Options();
    const auto found = std::find(options.begin(), options.end(), row.key);
    dropdown->SetValue(found == options.end() ? 0 : static_cast<int>(found - options.begin()));
}

void RemoteConfigPanel::SwitchOstrelParams() {
    _showOstrelParams = !_showOstrelParams;
    // The label names what the next press will do, not the present state.
    if (auto* label = _ostrelParamsVisibilityText.GetOrNull()) label->SetText(_showOstrelParams ? "HIDE" : "SHOW");
    RefreshDropdown();
}

void RemoteConfigPanel::SwitchUnusedParams() {
    _showUnusedParams = !_showUnusedParams;
    if (auto* label = _unusedParamsVisibilityText.GetOrNull()) label->SetText(_showUnusedParams ? "HIDE" : "SHOW");
    RefreshDropdown();
}

void RemoteConfigPanel::OnSearchChanged(const std::string&) { ApplySearchFilter(); }

void RemoteConfigPanel::Fetch() {
    GameData::RemoteConfigManager::Fetch();
    GameData::RemoteConfigManager::AddFetchListener(Platform::Action("RemoteConfigPanel.Fetch", [] {
        // Loops over a copy, because RemoveRow erases from the list itself. The listener captures
        // no panel and works on static state alone.
        for (const Platform::Ref<ModifiedRCValue>& kept : std::vector(_ModifiedValuesList)) {
            ModifiedRCValue* row = kept.GetOrNull();
            if (!row) continue;
            const auto found = ModifiedParametersDict.find(row->key);
            if (found == ModifiedParametersDict.end()) continue;
            // Copied before the erase, which destroys the string it comes from.
            const std::string value = found->second;
            ModifiedParametersDict.erase(found);
            // With an override of "7", a fetched value of "6" puts the override back, while a
            // fetched "7" makes it needless and its row goes.
            if (CurrentValue(row->key) != value) {
                ModifiedParametersDict[row->key] = value;
                SaveRemotePanelValues();
            } else {
                RemoveRow(row->key);
            }
        }
        SaveRemotePanelValues();
    }));
}

// Makes the values equal the bundled defaults by overriding each key whose own value differs. The
// reset comes first so that the comparison meets own values and not old overrides. If the text
// throws, defaults stays empty and the effect is that of ResetAll alone.
void RemoteConfigPanel::SetDefaults() {
    ResetAll();
    const std::optional<std::string> text = Platform::Resources::LoadText(Base::DEFAULTS_RESOURCE);
    Base::ValueMap defaults;
    try {
        defaults = Base::DeserializeValues(Tools::WhiteSpace::Trim(text.value_or("")));
    } catch (const std::exception& error) {
        Core::Log::Error(Core::Internal::Tag::DATA, std::string("The remote defaults do not read: ") + error.what());
    }
    for (const auto& [name, value] : defaults) {
        if (CurrentValue(name) == value) continue;
        if (!ModifiedParametersDict.contains(name)) AddRow(name);
        ModifiedParametersDict[name] = value;
    }
    SaveRemotePanelValues();
}

void RemoteConfigPanel::ResetAll() {
    // Runs over a copy, since RemoveModifiedValue erases from the list.
    for (const Platform::Ref<ModifiedRCValue>& kept : std::vector(_ModifiedValuesList))
        if (ModifiedRCValue* row = kept.GetOrNull()) RemoveModifiedValue(*row);
    SaveRemotePanelValues();
}

// Stores the whole map at each call, so a key taken out for a comparison must be put back before
// this runs, or its override is missing from the stored text.
void RemoteConfigPanel::SaveRemotePanelValues() {
    SuperUser::SetModifiedRemoteConfigString(Base::SerializeValues(ModifiedParametersDict));
}

void RemoteConfigPanel::ParseCustomRemoteConfigParams() {
    Base::ValueMap stored;
    try {
        // Read into a separate map, so a text that throws leaves the live overrides as they were.
        stored = Base::DeserializeValues(SuperUser::GetModifiedRemoteConfigString());
    } catch (const std::exception& error) {
        Core::Log::Error(Core::Internal::Tag::DATA, std::string("The stored remote-config overrides do not read: ") + error.what());
        return;
    }
    for (const auto& [name, value] : stored)
        if (CurrentValue(name) != value) ModifiedParametersDict[name] = value;
}

std::vector<ModifiedRCValue*> RemoteConfigPanel::ModifiedValues() {
    std::vector<ModifiedRCValue*> rows;
    for (const Platform::Ref<ModifiedRCValue>& kept : _ModifiedValuesList)
        if (ModifiedRCValue* row = kept.GetOrNull()) rows.push_back(row);
    return rows;
}

// Forgets the static state without destroying the row objects.
void RemoteConfigPanel::ResetForTests() {
    ModifiedParametersDict.clear();
    _ModifiedValuesList.clear();
    _Instance = nullptr;
}

}  // namespace Velmo::Ostrel::Admin
