// The remote-config tab: the key list by section and its search, overrides made in the value
// field and from code with their rows and stored text, and the stored text read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/admin/AdminTest.h"
#include "platform/ui/Toggle.h"
#include "sdk/admin/ModifiedRCValue.h"
#include "sdk/admin/RootAdminPanel.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/tools/OstrelJson.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::Admin::RemoteConfigPanel;
using Velmo::Ostrel::Admin::RootAdminPanel;
using Velmo::Ostrel::Core::Internal::UIElements;
using Strings = std::vector<std::string>;

// Stands between a key and its value in the stored override text. A value that contains it would
// read as an extra part, which two tests below make use of. Escaped bytes keep the source file's
// encoding out of it.
constexpr const char* Integral = "\xE2\x88\xAB";

TEST(RemoteConfigOptionsTest, TheListHoldsEachSectionsTitleThenItsSortedKeys) {
    Strings options;
    std::vector<int> titles;
    RemoteConfigPanel::BuildOptions(false, false, options, titles);
    ASSERT_EQ(options.size(), 19u);
    EXPECT_EQ(options[0], "Others");
    EXPECT_EQ(options[1], "KIVO_asset_bundle");
    EXPECT_EQ(titles, std::vector<int>{0});
    // The same two vectors go in again and come back with just the new list, so BuildOptions
    // replaces what they held. The size is 1 + 24 for the SDK's section, 1 + 18 for the others and
    // 1 for the bare title, 45 in all, which puts the titles at 0, 25 and 44.
    RemoteConfigPanel::BuildOptions(true, true, options, titles);
    ASSERT_EQ(options.size(), 45u) << "the SDK's 24 keys first, then the others and an empty unused section";
    EXPECT_EQ(options[0], "OSTREL");
    EXPECT_EQ(options[25], "Others");
    EXPECT_EQ(options[44], "UNUSED");
    EXPECT_EQ(titles, (std::vector<int>{0, 25, 44}));
}

TEST(RemoteConfigOptionsTest, TheSearchKeepsMatchingKeysInAnyCaseAndOnlyTheTitlesOfTheirSections) {
    Strings all;
    std::vector<int> allTitles;
    RemoteConfigPanel::BuildOptions(true, false, all, allTitles);
    // The titles are positions in the filtered list and not in the full one: for asset_bundle the
    // second title moves from 25 to 2, right after the first title and its one key.
    const struct {
        const char* search;
        Strings kept;
        std::vector<int> titles;
    } cases[] = {
        {"sound", {"Others", "KIVO_sound"}, {0}},
        {"  SoUnD ", {"Others", "KIVO_sound"}, {0}},
        {"admin", {"OSTREL", "OST_admin_key"}, {0}},
        {"asset_bundle", {"OSTREL", "OST_asset_bundle", "Others", "KIVO_asset_bundle"}, {0, 2}},
        {"nothing-like-it", {}, {}},
    };
    Strings kept;
    std::vector<int> titles;
    for (const auto& c : cases) {
        // The output vectors are reused from case to case, so an entry left over from the case
        // before would fail the comparison.
        RemoteConfigPanel::FilterOptions(all, allTitles, c.search, kept, titles);
        EXPECT_EQ(kept, c.kept) << c.search;
        EXPECT_EQ(titles, c.titles) << c.search;
    }
    RemoteConfigPanel::FilterOptions(all, allTitles, "", kept, titles);
    EXPECT_EQ(kept, all);
}

// Admin mode on and the remote-config tab open.
class RemoteConfigTabTest : public AdminTest {
protected:
    void SetUp() override {
        AdminTest::SetUp();
        UseKey("3");
        TapDigits("3");
        ASSERT_TRUE(SuperUser::IsActive());
        // The key read, its override is no longer needed: the tab starts without one.
        RemoteConfigPanel::ModifiedParametersDict.clear();
        UIElements::AdminPanel().SetActive(true);
        root = UIElements::AdminPanel().GetComponent<RootAdminPanel>();
        root->OnButtonClickToggleRemotePanel();
        panel = RemoteConfigPanel::Instance();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // panel without a null check of their own.
        ASSERT_NE(panel, nullptr);
    }
    // The list is filtered as soon as the text changes, whereas Edit below also sends the end of
    // the edit.
    void Search(const std::string& text) { panel->SearchInputField()->SetText(text); }
    // A tester's edit of the value field, ended by the keyboard's done key.
    void Edit(const std::string& text) {
        panel->_valueInputField.GetOrNull()->SetText(text);
        panel->_valueInputField.GetOrNull()->EndEdit();
    }
    Strings RowKeys() const {
        Strings keys;
        for (auto* row : RemoteConfigPanel::ModifiedValues()) keys.push_back(row->key);
        return keys;
    }
    std::string Caption() const { return panel->_parametersDropdown.GetOrNull()->CaptionText()->GetText(); }

    RootAdminPanel* root = nullptr;
    RemoteConfigPanel* panel = nullptr;
};

TEST_F(RemoteConfigTabTest, TheSearchFieldIsMadeAboveTheListAndPicksTheFirstMatchingKey) {
    auto* field = panel->SearchInputField();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetGameObject()->Name(), "SearchField");
    Search("sound");
    EXPECT_EQ(panel->_parametersDropdown.GetOrNull()->Options(), (Strings{"Others", "KIVO_sound"}));
    EXPECT_EQ(Caption(), "KIVO_sound") << "a title is never the pick";
    EXPECT_EQ(panel->_valueInputField.GetOrNull()->Text(), Velmo::Ostrel::Tools::OstrelJson::Prettify("{\"on\":true}"))
        << "the value shows prettified";
    // Makes sure that prettifying changes this value at all, as the check above would otherwise
    // pass with the raw text too.
    EXPECT_NE(panel->_valueInputField.GetOrNull()->Text(), "{\"on\":true}");
}

TEST_F(RemoteConfigTabTest, AnEditOverridesTheKeyOnceAndTheRemoteValueItselfRemovesTheOverride) {
    Search("sound");
    int heard = 0;
    Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager::OnFetchSucceeded.Add(Platform::Action("heard", [&] { ++heard; }));
    // Both edits are stored without their spaces, and the second replaces the first under the same
    // key, which leaves {"on":0}.
    Edit("{ \"on\" : false }");
    Edit("{\"on\": 0}");
    EXPECT_EQ(RowKeys(), Strings{"KIVO_sound"}) << "two edits, one row";
    EXPECT_EQ(Velmo::Ostrel::GameData::RemoteConfigManager::GetStringValue("KIVO_sound", ""), "{\"on\":0}");
    EXPECT_EQ(SuperUser::GetModifiedRemoteConfigString(), std::string("KIVO_sound") + Integral + "{\"on\":0}");
    EXPECT_EQ(heard, 2) << "the listeners re-read their keys after each edit";
    // Apart from spaces and line breaks this is the remote value {"on":true}. It has to be
    // compared in compact form for the override, its row and its stored text to go.
    Edit("{ \"on\" :\n\ttrue }");
    EXPECT_TRUE(RowKeys().empty());
    EXPECT_TRUE(RemoteConfigPanel::ModifiedParametersDict.count("KIVO_sound") == 0);
    EXPECT_EQ(SuperUser::GetModifiedRemoteConfigString(), "");
}

TEST_F(RemoteConfigTabTest, TitlesOfTheOpenedListCannotBePicked) {
    // Brings the SDK's own keys into the list, so that the search below finds a match in two
    // sections.
    panel->SwitchOstrelParams();
    EXPECT_EQ(panel->_ostrelParamsVisibilityText.GetOrNull()->GetText(), "HIDE");
    Search("asset_bundle");
    auto* dropdown = panel->_parametersDropdown.GetOrNull();
    // The press opens the list and with it the item toggles. The separators are disabled after
    // that, since the toggles are what gets disabled.
    dropdown->Press();
    panel->DisableCategorySeparators();
    const std::vector<Platform::UI::Toggle*> items = dropdown->ItemToggles();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ((Strings{items[0]->IsInteractable() ? "key" : "title", items[1]->IsInteractable() ? "key" : "title",
                       items[2]->IsInteractable() ? "key" : "title", items[3]->IsInteractable() ? "key" : "title"}),
              (Strings{"title", "key", "title", "key"}));
}

TEST_F(RemoteConfigTabTest, AnOverrideThatCannotBeStoredStaysLiveAndTheOthersSurvive) {
    // Stored, this would read as the key, a and b, one part too many for a key and a value. So it
    // is left out of the stored text, but it keeps its row and GetStringValue still returns it.
    RemoteConfigPanel::AddUpdatedParameter("KIVO_shop", std::string("a") + Integral + "b");
    RemoteConfigPanel::AddUpdatedParameter("KIVO_sound", "{\"on\":false}");
    EXPECT_EQ(RowKeys(), (Strings{"KIVO_shop", "KIVO_sound"}));
    EXPECT_EQ(SuperUser::GetModifiedRemoteConfigString(), std::string("KIVO_sound") + Integral + "{\"on\":false}");
    EXPECT_EQ(Velmo::Ostrel::GameData::RemoteConfigManager::GetStringValue("KIVO_shop", ""), std::string("a") + Integral + "b");
    // The next activation reads back what was stored.
    RemoteConfigPanel::ModifiedParametersDict.clear();
    // With the dictionary cleared, just the stored text can bring overrides back, so KIVO_shop is
    // gone and KIVO_sound returns.
    RemoteConfigPanel::ParseCustomRemoteConfigParams();
    EXPECT_EQ(RemoteConfigPanel::ModifiedParametersDict.size(), 1u);
    EXPECT_EQ(RemoteConfigPanel::ModifiedParametersDict["KIVO_sound"], "{\"on\":false}");
}

TEST_F(RemoteConfigTabTest, AStoredTextThatDoesNotReadMakesNoOverrideLiveAndActivationGoesOn) {
    // Two separators give three parts, which cannot be read as one key and its value.
    SuperUser::SetModifiedRemoteConfigString(std::string("KIVO_shop") + Integral + "a" + Integral + "b");
    RemoteConfigPanel::ModifiedParametersDict.clear();
    SuperUser::ConfigureAdminComponents();
    EXPECT_TRUE(RemoteConfigPanel::ModifiedParametersDict.empty());
    RunFrames(5);
    // The login in SetUp was the first activation and the call above is the second, so the event
    // is sent even when the stored text fails to read.
    EXPECT_EQ(Count("admin_activated"), 2);
}

TEST_F(RemoteConfigTabTest, ResetAllAndDefaultsEqualToTheValuesLeaveNoOverride) {
    RemoteConfigPanel::AddUpdatedParameter("KIVO_sound", "{\"on\":false}");
    // Given from code, the remote value removes the override just as it does when typed into the
    // field.
    RemoteConfigPanel::AddUpdatedParameter("KIVO_sound", "{\"on\":true}");
    EXPECT_TRUE(RowKeys().empty()) << "the value itself removes the override";
    RemoteConfigPanel::AddUpdatedParameter("KIVO_shop", "{}");
    panel->ResetAll();
    EXPECT_TRUE(RowKeys().empty());
    EXPECT_EQ(SuperUser::GetModifiedRemoteConfigString(), "");
    // ResetAll has already dropped this key, so removing it once more must change nothing.
    RemoteConfigPanel::RemoveUpdatedParameter("KIVO_shop");
    EXPECT_TRUE(RemoteConfigPanel::ModifiedParametersDict.empty());
}

}  // namespace
}  // namespace SdkTests
