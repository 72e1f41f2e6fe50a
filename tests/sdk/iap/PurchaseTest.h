#pragma once
// A fixture for in-app purchases: the test's own copies of the SDK's settings assets (the build's
// store, purchases in the build), the SDK's services a purchase reaches started as the SDK's
// phases start them, a catalogue whose completion actions log what they get, and the store's
// answers awaited in realtime.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/Store.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/AnalyticsTest.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/iap/Purchaser.h"
#include "sdk/iap/VelmoProduct.h"

namespace SdkTests {

class PurchaseTest : public AnalyticsTest {
protected:
    using IAPAttemptResult = Velmo::Ostrel::IAP::IAPAttemptResult;
    using ProductType = Velmo::Ostrel::IAP::ProductType;
    using Purchaser = Velmo::Ostrel::IAP::Purchaser;
    using RestorePurchasesResult = Velmo::Ostrel::IAP::RestorePurchasesResult;
    using Transaction = Velmo::Ostrel::IAP::Transaction;
    using VelmoProduct = Velmo::Ostrel::IAP::VelmoProduct;

    PurchaseTest() { ownResources = true; }

    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = AnalyticsTest::MakeOptions();
        // The store's own list of the app's products, beside the test's copies of the settings.
        const std::filesystem::path vendors = TempDir() / "build" / "Resources" / "Vendors";
        std::filesystem::create_directories(vendors);
        std::filesystem::copy_file(std::filesystem::path(SPYGLADE_ASSETS_DIR) / "Resources" / "Vendors" / "StoreProducts.json",
                                   vendors / "StoreProducts.json", std::filesystem::copy_options::overwrite_existing);
        options.device.region = region;
        options.device.storePrices = storePrices;
        options.device.storeCurrency = storeCurrency;
        return options;
    }

    // The build's store (before the SDK's first read of its resource).
    void SetStore(Velmo::Ostrel::Core::Store store) const {
        PatchResource("ResourceData.json", {{"BuildStore", static_cast<int>(store)}});
    }
    // The deployment's keys file with the REST payment service's shop account.
    void WriteShopKeys(const std::string& shopId, const std::string& secretKey) const {
        std::ofstream(TempDir() / "build" / "Resources" / "OstrelData.keys.json")
            << nlohmann::json{{"RussianStoreShopID", shopId}, {"RussianStoreSecretKey", secretKey}}.dump();
    }

    // What a purchase reaches, as the SDK's early phase starts it.
    void Start() {
        ShowInfo();
        // The purchases' user properties are sent as the remote configuration allows.
        Serve("OST_user_property_configs", R"({"iap_count":{"isProperty":true},"iap_session":{"isProperty":true}})");
        StartAnalytics();
        Velmo::Ostrel::Tools::Misc::MainThreadDispatcher::Init();
        Velmo::Ostrel::Core::AppPauseTracker::Init();
        Velmo::Ostrel::Core::ConnectionListener::Init();
        Velmo::Ostrel::Core::SessionTracker::Init();
        Velmo::Ostrel::GameData::AppsFlyer::EarlyInit();
        Velmo::Ostrel::GameData::FacebookSDK::Init();
        Velmo::Ostrel::GameData::RevenueTracker::Init();
        RunFrames(2);
    }

    // Products whose actions log "<id> granted", or "<id> <result> restored|new" for the
    // transaction form.
    VelmoProduct Granting(const std::string& id, ProductType type, float price) {
        return VelmoProduct(id, type, price, [this, id] { log.push_back(id + " granted"); });
    }
    VelmoProduct Told(const std::string& id, ProductType type, float price) {
        return VelmoProduct(id, type, price, [this, id](const Transaction& t) {
            log.push_back(id + " " + Velmo::Ostrel::IAP::IAPAttemptResultName(t.Result) + (t.IsRestored ? " restored" : " new"));
        });
    }
    VelmoProduct Subscription(const std::string& id, float price) {
        return VelmoProduct(id, ProductType::Subscription, price, [this, id] { log.push_back(id + " granted"); },
                            [] {});
    }
    // The shipped store's products: remove-ads 4.99, the small coins 1.99.
    std::vector<VelmoProduct> Catalogue() {
        return {Granting("com.spyglade.coins.small", ProductType::Consumable, 1.99f),
                Granting("com.spyglade.removeads", ProductType::NonConsumable, 4.99f)};
    }
    // A purchase whose result is logged as "result <name>".
    void Buy(const std::string& id) {
        Purchaser::BuyProduct(id, [this](IAPAttemptResult result) {
            log.push_back("result " + Velmo::Ostrel::IAP::IAPAttemptResultName(result));
        });
    }
    // Frames until the store has answered its start: the online services end on a worker.
    void StoreFrames(int count = 5) {
        for (int i = 0; i < count; ++i) {
            WaitForThreadPool();
            RunFrames(1);
        }
    }
    // Frames covering that much realtime (a store's payment sheet takes 0.5 s).
    void Realtime(double seconds) { RunFrames(static_cast<int>(seconds * 60) + 2); }

    static bool BlockerShown() {
        return Velmo::Ostrel::Core::Internal::UIElements::LoadingBlocker().ActiveSelf();
    }
    static bool PausedForPurchase() {
        return HasAny(Velmo::Ostrel::Core::AppPauseTracker::PauseReason(), Velmo::Ostrel::Core::PauseReason::Purchase);
    }
    // The crash reporter's newest step.
    std::string LastEvent() const {
        std::string last;
        for (const json& call : Calls("analytics", "custom_key"))
            if (call["key"] == "last_ostrel_event_1") last = call["value"];
        return last;
    }

    std::string region = "DE";
    std::map<std::string, double> storePrices;
    std::string storeCurrency = "USD";
    std::vector<std::string> log;
};

}  // namespace SdkTests
