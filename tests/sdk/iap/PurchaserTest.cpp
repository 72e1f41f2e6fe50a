// The purchases facade: the back-end it chooses by the build's store and the player's country, the
// placeholder of a build without a store, its initialize listeners, and the catalogue's products.

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/lang/DateTime.h"
#include "platform/object/TypeName.h"
#include "platform/scene/SceneManager.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/iap/PurchaseTest.h"
#include "sdk/iap/PurchaserPlaceholder.h"

namespace SdkTests {
namespace {

using Platform::DateTime;
using Platform::PlayerPrefs;
using Velmo::Ostrel::Core::Store;
using Velmo::Ostrel::GameData::GeoLocation;

// One row of the choice table: the build's store, the shop keys, the two sources of the country,
// and the class expected to come out of them.
struct ChoiceCase {
    const char* name;
    Store store;
    const char* shopId;
    const char* secretKey;
    // A fresh stored geolocation's country; none when empty.
    const char* geoCountry;
    const char* deviceRegion;
    // Only false changes the settings; true leaves the test's copy as it is.
    bool iapAvailable;
    const char* backEnd;
};

class BackEndChoiceTest : public PurchaseTest, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    // MakeOptions copies the region into the device's options, so it has to be set before the
    // engine is made. A change in the test body would not reach the device.
    BackEndChoiceTest() { region = GetParam().deviceRegion; }
};

TEST_P(BackEndChoiceTest, TheStoreAndTheCountryChooseTheBackEnd) {
    const ChoiceCase& c = GetParam();
    // The store, the keys and the location are all written before the first call of Instance(),
    // because the back-end is already chosen when that call returns. Neither Start nor Init is
    // needed for the choice.
    SetStore(c.store);
    if (!c.iapAvailable) PatchResource("ResourceData.json", {{"IAPAvailable", false}});
    WriteShopKeys(c.shopId, c.secretKey);
    if (*c.geoCountry) {
        PlayerPrefs::SetString(GeoLocation::GEOLOCATION_LATEST_KEY, c.geoCountry);
        // The refresh time is what makes the stored country count as fresh, so both keys are
        // written together. With an empty country neither is, and the device's region decides.
        PlayerPrefs::SetString(GeoLocation::GEOLOCATION_REFRESH_KEY, std::to_string(DateTime::Now().ToBinary()));
    }
    // Instance() gives a reference to the base class, and typeid looks through it to the class of
    // the object behind it.
    EXPECT_EQ(Platform::RuntimeTypeName(typeid(Purchaser::Instance())), c.backEnd);
}

// The REST service needs a Russian player, both shop keys and a store that allows it. A fresh
// location beats the device: TR with an RU device gives the main back-end, while "ru" with a DE
// device gives the REST one, whatever the letter case. Without the secret key, or on the App
// Store, a Russian player still gets the main back-end. Amazon and Huawei get the placeholder
// here, as Samsung does once purchases are switched off.
INSTANTIATE_TEST_SUITE_P(
    Stores, BackEndChoiceTest,
    ::testing::Values(
        ChoiceCase{"RussianDevice", Store::PlayStore, "shop", "secret", "", "RU", true, "YooKassaPurchaser"},
        ChoiceCase{"FreshLocationWins", Store::PlayStore, "shop", "secret", "TR", "RU", true, "MainPurchaser"},
        ChoiceCase{"FreshRussianLocation", Store::Xiaomi, "shop", "secret", "ru", "DE", true, "YooKassaPurchaser"},
        ChoiceCase{"NoSecretKey", Store::PlayStore, "shop", "", "RU", "RU", true, "MainPurchaser"},
        ChoiceCase{"AppStore", Store::AppStore, "shop", "secret", "", "RU", true, "MainPurchaser"},
        ChoiceCase{"AmazonWithoutSubscriptions", Store::Amazon, "", "", "", "DE", true, "PurchaserPlaceholder"},
        ChoiceCase{"Samsung", Store::Samsung, "", "", "", "DE", true, "SamsungPurchaser"},
        ChoiceCase{"SamsungWithoutPurchases", Store::Samsung, "", "", "", "DE", false, "PurchaserPlaceholder"},
        ChoiceCase{"Huawei", Store::Huawei, "", "", "", "DE", true, "PurchaserPlaceholder"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

class PlaceholderPurchaserTest : public PurchaseTest {
protected:
    void SetUp() override {
        PurchaseTest::SetUp();
        // Comes before Start, whose services may read the settings; a store written after that
        // first read would go unnoticed.
        SetStore(Store::Amazon);
        Start();
    }
};

TEST_F(PlaceholderPurchaserTest, ABuildWithoutAStoreTakesTheCatalogueButSellsNothing) {
    int initialized = 0;
    Purchaser::AddPersistentInitializeListener({"Counted", [&] { ++initialized; }});
    Purchaser::Init(Catalogue());
    EXPECT_EQ(LastEvent(), "iap_init_end") << "the steps are set whatever the back-end does";
    RunFrames(3);
    EXPECT_FALSE(Purchaser::Initialized());
    EXPECT_EQ(initialized, 0);
    // The placeholder still answers questions about a product, with a fixed text and a zero price,
    // so a shop screen has something to show.
    EXPECT_EQ(Purchaser::GetProductPriceString("com.spyglade.removeads"), "Not Available");
    EXPECT_EQ(Purchaser::GetProductPrice("com.spyglade.removeads"), 0);
    EXPECT_FALSE(Purchaser::IsProductAvailable("com.spyglade.removeads"));
    // Init was called, yet the answer is NotInitialized, because the placeholder never becomes
    // ready. It comes at once, so a buyer is not left waiting as a restore is.
    Buy("com.spyglade.removeads");
    EXPECT_EQ(log, std::vector<std::string>{"result NotInitialized"});
    bool restored = false;
    Purchaser::RestorePurchases([&](RestorePurchasesResult) { restored = true; });
    RunFrames(3);
    EXPECT_FALSE(restored) << "a placeholder never answers a restore";
    EXPECT_TRUE(Testing::OrderedVendorCalls("billing").empty());
}

TEST_F(PurchaseTest, SceneScopedInitializeListenersGoWithTheSceneAndPersistentOnesStay) {
    Start();
    Engine().SetReachable(false);
    // Six seconds in half-second steps, which lets the connection listener notice the change
    // before Init is called.
    RunFrames(12, 0.5);
    std::vector<std::string> heard;
    Purchaser::Init(Catalogue());
    Purchaser::AddInitializeListener({"Scene", [&] { heard.push_back("scene"); }});
    Purchaser::AddPersistentInitializeListener({"Persistent", [&] { heard.push_back("persistent"); }});
    // The scene changes while the start still waits for a connection. Had the store become ready
    // first, both listeners would have been heard and the test would show nothing.
    Platform::SceneManager::Current().LoadScene("Next");
    RunFrames(2);
    Engine().SetReachable(true);
    RunFrames(12, 0.5);
    StoreFrames();
    ASSERT_TRUE(Purchaser::Initialized());
    EXPECT_EQ(heard, std::vector<std::string>{"persistent"});
}

TEST_F(PurchaseTest, ProductsOfEachFormKeepTheirFieldsAndASubscriptionNeedsAnExpiration) {
    const struct {
        ProductType type;
        bool withExpiration;
        bool usable;
        // The one console line expected from the constructor; null when it must stay silent.
        const char* line;
    } cases[] = {
        {ProductType::Consumable, false, true, nullptr},
        {ProductType::Subscription, false, false, "OSTREL/IAP: An expiration event is needed for purchases of subscription type"},
        {ProductType::Subscription, true, true, nullptr},
        {ProductType::NonConsumable, true, true,
         "OSTREL/IAP: An expiration event will not be called for purchases other than of subscription type"},
    };
    ShowInfo();
    for (const auto& c : cases) {
        // Each row is built with both forms of completion action, so four rows make eight
        // products.
        for (bool withTransaction : {false, true}) {
            // Counted just before the product is built, so a line left by an earlier case is not
            // taken for this one's.
            const std::size_t lines = console.Messages().size();
            VelmoProduct product;
            if (withTransaction)
                product = c.withExpiration ? VelmoProduct("p", c.type, 2.5f, [](const Transaction&) {}, [] {})
                                           : VelmoProduct("p", c.type, 2.5f, [](const Transaction&) {});
            else
                product = c.withExpiration ? VelmoProduct("p", c.type, 2.5f, [] {}, [] {}) : VelmoProduct("p", c.type, 2.5f, [] {});
            // A constructor cannot return a failure, so a refused subscription comes out with an
            // empty id, no action and a zero price. A needless expiration event only logs a line
            // and leaves the product usable.
            EXPECT_EQ(product.Id, c.usable ? "p" : "");
            EXPECT_EQ(product.HasCompletionAction(), c.usable);
            EXPECT_FLOAT_EQ(product.UsdPrice, c.usable ? 2.5f : 0);
            EXPECT_FLOAT_EQ(product.Price, product.UsdPrice);
            const auto messages = console.Messages();
            if (c.line) {
                // Has to be an ASSERT: with no message at all, back() on an empty list would be
                // undefined.
                ASSERT_EQ(messages.size(), lines + 1);
                EXPECT_EQ(Testing::FirstLine(messages.back().text), c.line);
            } else {
                EXPECT_EQ(messages.size(), lines);
            }
        }
    }
}

TEST(IAPAttemptResultTest, AStoreFailureReadsByNameAndAnyOtherNameIsUnknown) {
    using Velmo::Ostrel::IAP::IAPAttemptResult;
    using Velmo::Ostrel::IAP::ParseIAPAttemptResult;
    EXPECT_EQ(ParseIAPAttemptResult("UserCancelled"), IAPAttemptResult::UserCancelled);
    EXPECT_EQ(ParseIAPAttemptResult("DuplicateTransaction"), IAPAttemptResult::DuplicateTransaction);
    // Names match exactly, letter case included. Free text from a store therefore ends as Unknown
    // and not as an error of the parser.
    EXPECT_EQ(ParseIAPAttemptResult("usercancelled"), IAPAttemptResult::Unknown);
    EXPECT_EQ(ParseIAPAttemptResult("Payment failed: card expired"), IAPAttemptResult::Unknown);
}

}  // namespace
}  // namespace SdkTests
