/*
 * Checks how the active level order is chosen, first as plain list logic and then through the
 * handler that joins remote config, bundle manifest and stored data. The resolver tests call
 * static functions on literal lists and need no fixture. The handler tests share one setup that
 * puts a game config and a manifest in place; a test then sets remote values if it wants them,
 * creates the remote config manager, applies the order and reads the result from persistent data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/StoredValuesTest.h"
#include "game/assetbundles/manifest/BundleManifestManager.h"
#include "game/config/GameConfig.h"
#include "game/main/Game.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/remoteconfig/levelorder/LevelOrderRcHandler.h"
#include "game/remoteconfig/levelorder/LevelOrderResolver.h"

namespace GameTests {
namespace {

using ZuvodoRazidav::AssetBundles::Manifest::BundleEntry;
using ZuvodoRazidav::AssetBundles::Manifest::BundleManifest;
using ZuvodoRazidav::AssetBundles::Manifest::BundleManifestManager;
using ZuvodoRazidav::RemoteConfig::LevelOrder::LevelOrderRcHandler;
using ZuvodoRazidav::RemoteConfig::LevelOrder::LevelOrderResolver;
using Ids = std::vector<std::string>;
using Order = LevelOrderResolver::Order;

TEST(LevelOrderResolver, ANewOrderWinsOnlyWhenItKeepsTheProtectedHead) {
    const Ids known{"a", "b", "c"};
    const struct {
        const char* name;
        Order active, candidate;
        // Levels missing from the winning order are appended from here, in this order. An id this
        // list does not hold, such as d in the first case, still stays.
        Ids known;
        // An index, not a count: the level at it and those before it form the protected head, so 4
        // protects five levels. The candidate in "head kept" first differs at index 5 and wins;
        // the one in "head changed" swaps indices 2 and 3 and loses.
        int reached;
        Ids expected;
    } cases[] = {
        {"first start takes the manifest order", std::nullopt, Ids{"a", "c", "b", "d"}, known, 3, {"a", "c", "b", "d"}},
        {"no candidate keeps the active order, completed", Ids{"b", "a"}, std::nullopt, known, 3, {"b", "a", "c"}},
        {"nothing at all: the known levels", std::nullopt, Ids{}, known, 3, known},
        {"head kept: the new order", Ids{"a", "b", "c", "d", "e", "f"}, Ids{"a", "b", "c", "d", "e", "x", "f"}, known, 4,
         {"a", "b", "c", "d", "e", "x", "f"}},
        {"head changed: the active order", Ids{"a", "b", "c", "d", "e", "f"}, Ids{"a", "b", "d", "c", "e", "f"}, known, 4,
         {"a", "b", "c", "d", "e", "f"}},
        {"a short active order is all head", Ids{"a", "b", "c"}, Ids{"a", "b", "c", "z"}, known, 4, {"a", "b", "c", "z"}},
        {"index 0 protects one level", Ids{"a", "b", "c"}, Ids{"a", "c", "b"}, known, 0, {"a", "c", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LevelOrderResolver::Resolve(c.active, c.candidate, c.known, c.reached), c.expected) << c.name;
}

TEST(LevelOrderResolver, PopulateAndEncasingFollowTheirListRules) {
    // Items already present are skipped, but repeats within the second list are not merged, hence
    // c twice.
    EXPECT_EQ(LevelOrderResolver::Populate<std::string>(Ids{"a", "b"}, Ids{"b", "c", "c"}), (Ids{"a", "b", "c", "c"}));
    EXPECT_EQ(LevelOrderResolver::Populate<std::string>(std::nullopt, Ids{"x"}), (Ids{"x"}));
    // One listed item takes out one occurrence, so one of the two a's stays.
    EXPECT_EQ(LevelOrderResolver::RemoveListItemsFromList<std::string>({"a", "a", "b"}, {"a"}), (Ids{"a", "b"}));
    EXPECT_TRUE(LevelOrderResolver::IsListEncasedOrSame<std::string>(Ids{}, Ids{"a"}));
    EXPECT_TRUE(LevelOrderResolver::IsListEncasedOrSame<std::string>(std::nullopt, std::nullopt));
    EXPECT_FALSE(LevelOrderResolver::IsListEncasedOrSame<std::string>(Ids{"a"}, std::nullopt));
    EXPECT_FALSE(LevelOrderResolver::IsListEncasedOrSame<std::string>(Ids{"a", "b"}, Ids{"a"}));
    EXPECT_TRUE(LevelOrderResolver::IsListEncasedOrSame<std::string>(Ids{"a", "b"}, Ids{"a", "b", "c"}));
}

class LevelOrderRcHandlerTest : public StoredValuesTest {
protected:
    void SetUp() override {
        StoredValuesTest::SetUp();
        data = &MakeHandler();
        auto config = std::make_shared<ZuvodoRazidav::Config::GameConfig>();
        config->LevelConfig_ = ZuvodoRazidav::Config::LevelConfig::LoadByName("Config/Levels");
        SetGameConfig(config);
        std::vector<BundleEntry> entries;
        for (const char* id : {"level01", "level02", "level03", "level04", "level09"}) entries.emplace_back(id, 1, 1, "", "", std::nullopt);
        // The order text has padding, a capital and an empty entry, and is read as level01,
        // level04, level02, level09. level03 is a manifest entry that the text leaves out, so it
        // can reach the active order through the completion alone.
        BundleManifestManager::SetManifestForTests(BundleManifest("1.0.0", 1, entries, std::string("level01,level04, Level02 ,,level09")));
    }
    // Dereferences the stored order, so an order must have been applied before the call. Returns a
    // copy.
    Ids Active() { return *data->ActiveLevelOrder.Value(); }

    ZuvodoRazidav::PersistentData::PersistentDataHandler* data = nullptr;
};

TEST_F(LevelOrderRcHandlerTest, FirstStartTakesTheManifestOrderCompletedWithTheKnownLevels) {
    CreateRemoteConfigManager();
    LevelOrderRcHandler::ApplyRemoteConfigLevelOrder();
    EXPECT_EQ(Active(), (Ids{"level01", "level04", "level02", "level09", "level03", "level05", "level06", "level07", "level08"}));
}

TEST_F(LevelOrderRcHandlerTest, ARemoteOrderNamingALevelTheManifestLacksIsRejectedWhole) {
    SetRemoteValues({{"KIVO_level_order", R"({"LevelIdOrder": "level02,level01,nowhere"})"}});
    CreateRemoteConfigManager();
    LevelOrderRcHandler::ApplyRemoteConfigLevelOrder();
    EXPECT_EQ(ErrorsContaining("RC Level Order contains invalid levels not in manifest: nowhere. Rejecting RC order."), 1u);
    // Had the two valid ids been kept, level02 would come first; level01 shows that the manifest
    // order was used instead.
    EXPECT_EQ(Active().front(), "level01");
}

TEST_F(LevelOrderRcHandlerTest, AValidRemoteOrderIsAdoptedOnAFirstStart) {
    SetRemoteValues({{"KIVO_level_order", R"({"LevelIdOrder": "level02,level01"})"}});
    CreateRemoteConfigManager();
    LevelOrderRcHandler::ApplyRemoteConfigLevelOrder();
    // One copy is kept because iterators taken from two calls of Active() would belong to
    // different vectors.
    const Ids active = Active();
    EXPECT_EQ(Ids(active.begin(), active.begin() + 3), (Ids{"level02", "level01", "level03"}));
    // RC counts the two ids as sent, while ACTIVE counts the order after its completion, nine
    // levels in this setup.
    EXPECT_NE(LevelOrderRcHandler::Dev_LogLevelOrder().find("Total: EMBED=8, RC=2, ACTIVE=9"), std::string::npos);
}

}  // namespace
}  // namespace GameTests
