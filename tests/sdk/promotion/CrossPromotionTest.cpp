// Cross-promotion: the stored rewards, the actions by app, the Android part's package query and
// store pages, and the list UI's looks and its refresh.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/android/ActivityStarts.h"
#include "platform/android/AndroidPackageManager.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/PeriodicUpdater.h"
#include "sdk/core/internal/SdkTemplates.h"
#include "sdk/promotion/CrossPromotionField.h"
#include "sdk/promotion/CrossPromotionManager.h"
#include "sdk/promotion/CrossPromotionManagerAndroid.h"
#include "sdk/promotion/CrossPromotionUISetter.h"
#include "sdk/support/SupportTest.h"

namespace SdkTests {
namespace {

using Platform::AndroidPackageManager;
using Platform::PlayerPrefs;
using namespace Velmo::Ostrel::Tools;
using Velmo::Ostrel::Core::Internal::SdkTemplates;

// The lists below are expected to hold exactly these two apps, Mansions first.
constexpr const char* Mansions = "com.spyglade.mansions";
constexpr const char* Voyages = "com.spyglade.voyages";

class CrossPromotionTest : public SupportTest {
protected:
    static BaseCrossPromotionManager& Manager() { return CrossPromotionManager::Instance(); }
    // Asks for a new list on each call, so the statuses reflect the installed packages and stored
    // rewards of that moment.
    static std::vector<CrossPromotionItemStatus> Statuses() {
        std::vector<CrossPromotionItemStatus> statuses;
        for (const CrossPromotionItem& item : CrossPromotionManager::GetCrossPromotionList()) statuses.push_back(item.Status);
        return statuses;
    }
    // The action holds a reference to the counter, not a copy, so the counter must live for as
    // long as the action can still be run.
    static Internal::Action Counting(const char* name, int& count) {
        return Internal::Action(name, [&count] { ++count; });
    }
};

// The rewards are stored as one string with a comma after each id. An id matches only as a whole
// entry: in "a.b," the id "a" is not found, although the text begins with it. The empty id counts
// as collected whether or not anything is stored.
TEST_F(CrossPromotionTest, TheStoredListMatchesWholeIdsOnly) {
    struct Case {
        const char* stored;  // nullptr: absent
        const char* id;
        bool collected;
    };
    const std::vector<Case> cases{{"a.b,", "a.b", true}, {"a.b,", "a", false}, {"a.b,", "", true},
                                  {nullptr, "", true},   {nullptr, "a", false}, {"x,a.b,", "a.b", true}};
    for (const Case& c : cases) {
        // Each case must replace what the one before it left; for an absent list that means
        // deleting the key, not storing an empty text.
        if (c.stored) PlayerPrefs::SetString(BaseCrossPromotionManager::COLLECTED_REWARDS_KEY, c.stored);
        else PlayerPrefs::DeleteKey(BaseCrossPromotionManager::COLLECTED_REWARDS_KEY);
        EXPECT_EQ(Manager().IsRewardCollected(c.id), c.collected) << (c.stored ? c.stored : "<absent>") << " / " << c.id;
    }
}

TEST_F(CrossPromotionTest, CollectingStoresOnceAndRunsTheAppsOwnAction) {
    PlayerPrefs::SetString(BaseCrossPromotionManager::COLLECTED_REWARDS_KEY, "a.b,");
    // The stored "a.b," contains "a", so a plain substring search would take the reward for
    // collected and store nothing.
    Manager().CollectReward("a");
    EXPECT_EQ(PlayerPrefs::GetString(BaseCrossPromotionManager::COLLECTED_REWARDS_KEY), "a.b,a,") << "a prefix is its own app";

    std::array<int, 3> runs{};
    CrossPromotionManager::SetPromotionActions({CrossPromotionAction("one", Counting("One", runs[0])),
                                                CrossPromotionAction("two", Counting("Two", runs[1])),
                                                CrossPromotionAction("three", Counting("Three", runs[2]))});
    // The test does not assume which of the three actions the app gets. It reads the row's text
    // before collecting and derives the expected counter from it; the sum of the counters then
    // shows that no other action ran.
    const std::string text = Manager().GetAction(Voyages).ActionText;
    Manager().CollectReward(Voyages);
    const int index = text == "one" ? 0 : text == "two" ? 1 : 2;
    EXPECT_EQ(runs[index], 1) << "the action run is the one whose text the row shows";
    EXPECT_EQ(runs[0] + runs[1] + runs[2], 1);

    // Collecting again must leave the sum at 1 and log a warning instead of running the action a
    // second time.
    Manager().CollectReward(Voyages);
    EXPECT_EQ(runs[0] + runs[1] + runs[2], 1);
    const std::vector<std::string> warnings = Lines("CROSSPROMO");
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), std::string("Reward already collected for ") + Voyages),
              warnings.end());
}

// Needs a manager without actions, so none may carry over from an earlier test. The reward text is
// then empty, but collecting still records the id.
TEST_F(CrossPromotionTest, WithoutActionsRewardsAreEmptyAndCollectingOnlyStores) {
    const std::vector<CrossPromotionItem> list = CrossPromotionManager::GetCrossPromotionList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].BundleId, Mansions);
    EXPECT_EQ(list[0].Name, "Spyglade Mansions");
    EXPECT_EQ(list[0].RewardText, "");
    Manager().CollectReward(Mansions);
    EXPECT_TRUE(Manager().IsRewardCollected(Mansions));
}

// Installation outranks the stored reward. The same app goes from NotInstalled to
// InstalledButNotCollected to Collected, and back to NotInstalled once its package is removed,
// while its id remains stored.
TEST_F(CrossPromotionTest, TheStatusFollowsThePackageManagerAndTheStoredRewards) {
    EXPECT_EQ(Statuses(), (std::vector{CrossPromotionItemStatus::NotInstalled, CrossPromotionItemStatus::NotInstalled}));
    AndroidPackageManager::Install(Mansions);
    EXPECT_EQ(Statuses()[0], CrossPromotionItemStatus::InstalledButNotCollected);
    CrossPromotionManager::CollectReward(Mansions);
    EXPECT_EQ(Statuses()[0], CrossPromotionItemStatus::Collected);
    AndroidPackageManager::Remove(Mansions);
    EXPECT_EQ(Statuses()[0], CrossPromotionItemStatus::NotInstalled) << "removed again, the reward stays stored";
}

// The list UI's refresh fills the list it kept: whatever it held is replaced by the new answer.
TEST_F(CrossPromotionTest, AListFilledAgainHoldsOnlyTheNewAnswer) {
    AndroidPackageManager::Install(Mansions);
    AndroidPackageManager::Install(Voyages);
    PlayerPrefs::SetString(BaseCrossPromotionManager::COLLECTED_REWARDS_KEY, std::string(Voyages) + ",");
    // Three old items are one more than the answer holds, so both a leftover at the end and a
    // field that was not overwritten would show.
    std::vector<CrossPromotionItem> list(3, CrossPromotionItem("old.app", "Old", "old reward", nullptr,
                                                               CrossPromotionItemStatus::Collected));
    Manager().GetCrossPromotionList(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].BundleId, Mansions);
    EXPECT_EQ(list[0].Name, "Spyglade Mansions");
    EXPECT_EQ(list[0].RewardText, "");
    EXPECT_EQ(list[0].Status, CrossPromotionItemStatus::InstalledButNotCollected);
    EXPECT_EQ(list[1].BundleId, Voyages);
    EXPECT_EQ(list[1].Status, CrossPromotionItemStatus::Collected);
    // Shrinking does not use the fill value. It is passed because the one-argument form of resize
    // requires a default constructor.
    list.resize(1, list[0]);
    Manager().GetCrossPromotionList(list);
    EXPECT_EQ(list.size(), 2u) << "a shorter list grows";
}

TEST_F(CrossPromotionTest, DownloadOpensTheStorePageOrTheBrowserWithoutTheStore) {
    CrossPromotionManager::ShowDownloadPopup(Mansions);
    // Launches are kept in order, so the last one belongs to the call just made. It is copied
    // because the second call below adds another launch.
    Platform::Intent store = Platform::ActivityStarts::Started().back();
    EXPECT_EQ(store.package, "com.android.vending");
    EXPECT_EQ(store.action, "android.intent.action.VIEW");
    EXPECT_EQ(store.data, std::string("market://details?id=") + Mansions);
    EXPECT_EQ(store.flags, 268435456);
    ASSERT_EQ(JsonLines("store.jsonl").size(), 1u);

    // Without the Play Store package the first launch fails, the error is logged and the same app
    // id goes into a web address. That intent names no package, which leaves the choice of app to
    // the system. The count of store.jsonl stays at one because the fallback is not recorded
    // there.
    AndroidPackageManager::Remove("com.android.vending");
    CrossPromotionManager::ShowDownloadPopup(Mansions);
    const Platform::Intent browser = Platform::ActivityStarts::Started().back();
    EXPECT_EQ(browser.package, "");
    EXPECT_EQ(browser.data, std::string("https://play.google.com/store/apps/details?id=") + Mansions);
    EXPECT_EQ(browser.flags, 268435456);
    EXPECT_EQ(JsonLines("store.jsonl").size(), 1u);
    const std::vector<std::string> errors = Lines("CROSSPROMO");
    // Only the start of the line is compared, so the wording of the error that follows may vary.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.rfind("Error launching Play Store app: ", 0) == 0;
    }));
}

// A list UI of the related apps, built on the SDK canvas.
class CrossPromotionListTest : public CrossPromotionTest {
protected:
    // Registers the row prefab that MakeList later finds by name. The root stays inactive while
    // the component's pointers are filled and is switched on last, so the row does not become
    // active with labels or buttons missing.
    void BeforeStart() override {
        Platform::PrefabLibrary::Register("Test/CrossPromotionRow", [](Platform::GameObject& root) {
            root.SetActive(false);
            auto* field = root.AddComponent<CrossPromotionField>();
            field->titleText = &SdkTemplates::AddLabel(SdkTemplates::AddChild(root, "Title"), "", 30, {1, 1, 1, 1});
            field->rewardText = &SdkTemplates::AddLabel(SdkTemplates::AddChild(root, "Reward"), "", 30, {1, 1, 1, 1});
            field->downloadButton = &SdkTemplates::AddButton(SdkTemplates::AddChild(root, "Download"), {0, 0, 1, 1}, "D", 30);
            field->downloadButtonObject = field->downloadButton->GetGameObject();
            field->collectButton = &SdkTemplates::AddButton(SdkTemplates::AddChild(root, "Collect"), {0, 1, 0, 1}, "C", 30);
            field->collectButtonObject = field->collectButton->GetGameObject();
            field->itemCollectedSign = &SdkTemplates::AddChild(root, "Collected");
            root.SetActive(true);
        }, Platform::Prefab::Root::UI);
    }
    // Uses the same order as the row prefab: inactive, fields filled, then active. The list object
    // serves as its own layout transform. The two frames let the setter build its rows, which
    // callers read as soon as this returns.
    CrossPromotionUISetter* MakeList() {
        Platform::GameObject* list = Platform::GameObject::CreateUI("List");
        list->SetActive(false);
        auto* setter = list->AddComponent<CrossPromotionUISetter>();
        setter->crossPromotionLayoutTransform = list->GetTransform();
        setter->crossPromotionFieldTemplate = Platform::PrefabLibrary::Find("Test/CrossPromotionRow");
        list->SetActive(true);
        RunFrames(2);
        return setter;
    }
    // The parts are checked in order of precedence, and the first active one names the look: sign,
    // then collect button, then download button.
    static std::string Look(const CrossPromotionField& field) {
        if (field.itemCollectedSign->ActiveSelf()) return "collected";
        if (field.collectButtonObject->ActiveSelf()) return "collect";
        return field.downloadButtonObject->ActiveSelf() ? "download" : "none";
    }
};

TEST_F(CrossPromotionListTest, ARowTurnsToCollectWithinASecondAndCollectingShowsTheSign) {
    CrossPromotionUISetter* setter = MakeList();
    ASSERT_EQ(setter->Fields().size(), 2u);
    CrossPromotionField& row = *setter->Fields()[0];
    EXPECT_EQ(Look(row), "download");
    EXPECT_EQ(row.titleText->GetText(), "Spyglade Mansions");
    AndroidPackageManager::Install(Mansions);
    // Enough frames for one refresh interval. The test does nothing else to tell the row about the
    // install, so the change has to come from the periodic update.
    RunFrames(65);
    EXPECT_EQ(Look(row), "collect");
    EXPECT_EQ(setter->Fields()[0].GetOrNull(), &row) << "the row is refilled, not rebuilt";
    // No frames run between the click and the next look, so the click itself must update the row
    // without waiting for a refresh.
    row.collectButton->onClick.Invoke();
    EXPECT_EQ(Look(row), "collected");
    EXPECT_TRUE(Manager().IsRewardCollected(Mansions));
}

TEST_F(CrossPromotionListTest, TheRefreshGoesWithTheListUI) {
    CrossPromotionUISetter* setter = MakeList();
    // Built anew from the same name, object and method, it must compare equal to the listener the
    // setter registered; otherwise neither check below would mean anything.
    const Velmo::Ostrel::Core::PeriodicUpdater::UpdateListener refresh("UpdateIfNecessary", setter,
                                                                       &CrossPromotionUISetter::UpdateIfNecessary);
    ASSERT_TRUE(Velmo::Ostrel::Core::PeriodicUpdater::HasListener(refresh));
    Platform::Destroy(setter->GetGameObject());
    // Lets the destruction take effect before the listener is looked for again.
    RunFrames(2);
    EXPECT_FALSE(Velmo::Ostrel::Core::PeriodicUpdater::HasListener(refresh));
    // Changes a status so that a refresh would have something to write: a listener still
    // registered would then reach for the destroyed rows.
    AndroidPackageManager::Install(Voyages);
    RunFrames(130);  // two refresh intervals later nothing touched the destroyed rows
}

}  // namespace
}  // namespace SdkTests
