/*
 * Checks the table of remote-configuration handles and then reads values through some of them. Two
 * plain tests walk the table without a fixture and hold its order, names and categories. The
 * lookup test loads values first and shows that a handle gives typed answers for its own key, with
 * empty results when the key is nowhere.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "sdk/gamedata/RC.h"
#include "sdk/gamedata/RemoteConfigTest.h"

namespace SdkTests {
namespace {

using Velmo::Ostrel::GameData::RC;

TEST(RC, ListsEveryKeyInTheTablesOrderUnderItsOwnName) {
    const auto fields = RC::Fields();
    ASSERT_EQ(fields.size(), 42u);
    for (const RC::Field& field : fields) EXPECT_EQ(field.Name, field.Handle->ToString());
    EXPECT_EQ(fields.front().Handle, &RC::OST_active_mediations);
    EXPECT_EQ(fields[7].Name, "OST_consent_manager");
    // The 24 OST_ keys take the places 0 to 23 and the 18 KIVO_ keys follow from 24, which makes
    // the 42 above.
    EXPECT_EQ(fields[23].Name, "OST_user_property_configs");
    EXPECT_EQ(fields[24].Name, "KIVO_asset_bundle");
    EXPECT_EQ(fields.back().Handle, &RC::KIVO_welcome_back_feature);
}

TEST(RC, TheSdksKeysAreOstrelTheGamesOthersAndAllAreUsed) {
    std::map<std::string, std::vector<std::string>> byCategory;
    for (const RC::Field& field : RC::Fields()) {
        EXPECT_TRUE(field.Handle->IsUsed()) << field.Name;
        byCategory[std::string(field.Handle->GetCategory())].push_back(std::string(field.Name));
    }
    ASSERT_EQ(byCategory.size(), 2u);
    EXPECT_EQ(byCategory["Ostrel"].size(), 24u);
    EXPECT_EQ(byCategory["Others"].size(), 18u);
    for (const std::string& key : byCategory["Ostrel"]) EXPECT_EQ(key.rfind("OST_", 0), 0u) << key;
    for (const std::string& key : byCategory["Others"]) EXPECT_EQ(key.rfind("KIVO_", 0), 0u) << key;
}

// The count starts at 1, so a record built from no value can be told from one that read a zero.
struct Settings {
    int count = 1;
    OSTREL_JSON_RECORD(Settings) { record.Field("count", &Settings::count); }
};

class RCLookupTest : public RemoteConfigTest {};

TEST_F(RCLookupTest, AHandleLooksItsKeyUp) {
    Load({{"KIVO_shop", R"({"count":3})"}, {"OST_max_ads_muted", " on "}, {"OST_force_update", "2"}});
    EXPECT_EQ(RC::KIVO_shop.GetStringValue(), R"({"count":3})");
    EXPECT_EQ(RC::KIVO_shop.GetJsonClass<Settings>().count, 3);
    EXPECT_EQ(RC::KIVO_shop.GetJsonDictionary<int>(), (std::map<std::string, int>{{"count", 3}}));
    EXPECT_TRUE(RC::OST_max_ads_muted.GetBoolValue());
    EXPECT_EQ(RC::OST_force_update.GetIntValue(), 2);
    EXPECT_TRUE(Manager::GetBoolValue(RC::OST_max_ads_muted, false)) << "a handle stands for its key";

    EXPECT_EQ(RC::KIVO_sound.GetStringValue(), std::nullopt) << "none when no place has the key";
    // These getters take no default from the caller: a missing key gives zero, false, an empty
    // array or a record as its constructor leaves it.
    EXPECT_EQ(RC::KIVO_sound.GetIntValue(), 0);
    EXPECT_FALSE(RC::KIVO_sound.GetBoolValue());
    EXPECT_EQ(RC::KIVO_sound.GetFloatValue(), 0.0f);
    EXPECT_TRUE(RC::KIVO_sound.GetJsonArray().empty());
    EXPECT_EQ(RC::KIVO_sound.GetJsonClass<Settings>().count, 1);

    // The same handle sees the new value at once, since it holds a key and not a value.
    Override("KIVO_sound", "[1,2]");
    EXPECT_EQ(RC::KIVO_sound.GetJsonArray<int>(), (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace SdkTests
