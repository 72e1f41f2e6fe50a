// Cloud save's settings: the remote value, the designer's asset, the built-in tracked keys and
// rules and how the asset's are merged into them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/cloud/CloudSaveTest.h"
#include "sdk/cloud/CloudPrefsConfig.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace SdkTests {
namespace {

using namespace Velmo::Ostrel::Tools::Cloud;

class CloudSaveConfigTest : public CloudSaveTest {};

// Each row is applied to a fresh synchronizer. A field left out keeps its default and text that is
// not JSON gives the defaults throughout.
TEST_F(CloudSaveConfigTest, TheRemoteSettingsFillTheirDefaultsAndSwitchCloudSaveOn) {
    struct Case {
        const char* value;
        bool active;
        bool serverSave;
        int primary, secondary, days;
    };
    // The last row shows that the other fields are read even when cloud save is off: it stays
    // inactive, yet its limit of 7 active days appears in the skip message.
    const Case cases[] = {
        {"", false, false, 10, 300, 2},
        {"{\"dbActive\": true}", true, false, 10, 300, 2},
        {"{\"dbActive\": true, \"serverSave\": true, \"secondaryCooldown\": 0}", true, true, 10, 0, 2},
        {"not json", false, false, 10, 300, 2},
        {"{\"dbActive\": false, \"primaryCooldown\": 1, \"daysBeforeInitialSync\": 7}", false, false, 1, 300, 7},
    };
    for (const Case& c : cases) {
        // The empty row sets no remote value at all, so it stands first, before the other rows
        // write to the shared parameter dictionary.
        if (*c.value) RemoteSettings(c.value);
        BaseUserDataSynchronizer& synchronizer = Synchronizer::Instance();
        synchronizer.SetRemoteConfig();
        EXPECT_EQ(synchronizer.IsActive(), c.active) << c.value;
        EXPECT_EQ(synchronizer.ServerSaveActive(), c.serverSave) << c.value;
        // One day below the limit, the nearest value that must still be refused: with a limit of
        // 7, 6 is stored. The limit is also part of the expected log line, so a wrongly read limit
        // fails there.
        Platform::PlayerPrefs::SetInt("OST.ActiveDayCount", c.days - 1);
        EXPECT_FALSE(synchronizer.ShouldSendData(true)) << c.value << ": below the active days";
        EXPECT_EQ(console.Matching("User data sync skipped, active day count is less than " + std::to_string(c.days)).size(),
                  1u)
            << c.value;
        // The log is emptied so that the next row again counts exactly one line, and the reset
        // gives it a new synchronizer. The reference is therefore fetched inside the loop and not
        // kept across rows.
        console.Clear();
        Synchronizer::ResetForTests();
    }
    UserDataConfig defaults;
    EXPECT_EQ(defaults.apiUrl, peer.BaseUrl()) << "the deployment setting's address (here the test's peers)";
}

// Server save starts off and has to come on without a second Start: the fetch callbacks alone must
// bring in the changed value.
TEST_F(CloudSaveConfigTest, TheSettingsAreReadAgainAtEveryRemoteFetch) {
    RemoteSettings("{\"dbActive\": true}");
    VerifiedPlayer();
    // The start-up step runs before the first fetch has a result.
    Velmo::Ostrel::GameData::RemoteConfigManager::Instance().SetFetchStatus(std::nullopt);
    Start();
    EXPECT_FALSE(Synchronizer::Instance().ServerSaveActive());
    RemoteSettings("{\"dbActive\": true, \"serverSave\": true}");
    // The result is set before the callbacks run, so they already see a completed fetch.
    Velmo::Ostrel::GameData::RemoteConfigManager::Instance().SetFetchStatus(true);
    Velmo::Ostrel::GameData::RemoteConfigManager::Instance().InvokeCallbacks();
    EXPECT_TRUE(Synchronizer::Instance().ServerSaveActive());
}

// The asset is removed before Start, and its absence outweighs a remote value that switches cloud
// save on and a player whose id is verified.
TEST_F(CloudSaveConfigTest, AMissingAssetLeavesCloudSaveInactiveWithAnError) {
    std::filesystem::remove(Resources() / "CloudPrefsConfig.json");
    RemoteSettings("{\"dbActive\": true}");
    VerifiedPlayer();
    Start();
    EXPECT_FALSE(Synchronizer::IsActive());
    EXPECT_FALSE(Synchronizer::IsRequesting());
    EXPECT_EQ(console.Matching("CloudPrefsConfig is missing or cannot be read: cloud save is inactive").size(), 1u);
    std::vector<Status> answers;
    // Nothing is settled between this call and the check, so the answer has to arrive inside the
    // call itself. The request list stays empty because the verified player needs no cloud traffic
    // either.
    Synchronizer::FetchUserData({"Fetched", [&](Status s) { answers.push_back(s); }});
    EXPECT_EQ(answers, (std::vector<Status>{Status::NotActivated})) << "at once";
    EXPECT_TRUE(Asked().empty());
}

// Merges the test asset into the built-in tables and checks counts, positions and conflicts. The
// positions matter because the tables keep insertion order, built-in entries first.
TEST_F(CloudSaveConfigTest, TheBuiltInKeysComeFirstAndTheAssetAddsOnlyWhatIsTracked) {
    BaseUserDataSynchronizer& synchronizer = Synchronizer::Instance();
    synchronizer.PrepareDataEntryRules(CloudPrefsConfig::Instance());
    std::vector<std::string> keys;
    for (const auto& [key, config] : synchronizer.TrackedKeyConfigs()) keys.push_back(key);
    // The asset lists four preference keys, but OST.SessionCount is built in already, so only
    // three are added: 20 + 3 = 23. The store entry "stars" is not among them; it is tracked under
    // its domain.
    ASSERT_EQ(keys.size(), 23u) << "20 built in, 3 of the asset's";
    EXPECT_EQ(keys[0], "OST.UserProperties");
    EXPECT_EQ(keys[2], "OST.ImpressionCount.Banner");
    EXPECT_EQ(keys[8], "OST.AdRevenue.Rewarded");
    EXPECT_EQ(keys[19], "OST.TmpPro");
    EXPECT_EQ(*synchronizer.TrackedKeyConfigs().Find("OST.SessionCount"),
              (KeyConfig{DataType::Int, UpdatePriority::Primary}))
        << "a built-in entry is never replaced";
    EXPECT_EQ(synchronizer.TrackedDomainConfigs().Find("OSTPD.Game")->Count(), 1u);

    std::vector<std::string> combined;
    for (const auto& [key, rule] : synchronizer.CombinationRules()) combined.push_back(key);
    // Of the asset's five rules, the one for OST.SessionCount meets a built-in rule and the one
    // for OSTPD.Game/untracked names an entry that is not tracked. Three are added to the 20 built
    // in.
    ASSERT_EQ(combined.size(), 23u);
    EXPECT_EQ(combined[11], "OST.FirstOpen");
    EXPECT_EQ(*synchronizer.CombinationRules().Find("OST.Group"), ComparisonType::First);
    EXPECT_EQ(*synchronizer.CombinationRules().Find("OST.SessionCount"), ComparisonType::Higher)
        << "the built-in rule stays";
    EXPECT_EQ(std::vector<std::string>(combined.end() - 3, combined.end()),
              (std::vector<std::string>{"level_index", "coin_count", "OSTPD.Game/stars"}))
        << "the asset's, in order; the one on an untracked store key is dropped";
    EXPECT_EQ(synchronizer.SelectionRules().Count(), 1u) << "the purchase total only; the untracked rule is dropped";
    EXPECT_EQ(*synchronizer.SelectionRules().Find("OST.TotalMoneySpent"), ComparisonType::Higher);
    // Passing false gives an empty set; the test asset, which sets SelectByIAPAmount to true, ends
    // up with the purchase-total rule.
    EXPECT_TRUE(BaseUserDataSynchronizer::GetOstrelSelectionRules(false).IsEmpty());
}

// Splitting at the last slash lets a domain contain slashes, while a key cannot: "a/b/c" is key
// "c" in domain "a/b". Without a slash the call returns false and still hands the whole text back
// as the key. A slash at either end does split and leaves that side empty.
TEST(CloudEntryKeyTest, AnEntryKeySplitsAtItsLastSlash) {
    struct Case {
        const char* entryKey;
        bool split;
        const char* domain;
        const char* key;
    };
    const Case cases[] = {
        {"OST.SessionCount", false, "", "OST.SessionCount"},
        {"OSTPD.CloudSave/LocalDataVersion", true, "OSTPD.CloudSave", "LocalDataVersion"},
        {"a/b/c", true, "a/b", "c"},
        {"/x", true, "", "x"},
        {"a/", true, "a", ""},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each row starts with empty texts. Both are strings and
        // the key is passed first, so swapped arguments would compile.
        std::string key, domain;
        EXPECT_EQ(BaseUserDataSynchronizer::TryGetDomainAndKey(c.entryKey, key, domain), c.split) << c.entryKey;
        EXPECT_EQ(domain, c.domain) << c.entryKey;
        EXPECT_EQ(key, c.key) << c.entryKey;
    }
}

}  // namespace
}  // namespace SdkTests
