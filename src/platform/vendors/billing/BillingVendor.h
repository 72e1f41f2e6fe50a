#pragma once
// The engine's purchase package over a simulated platform store (role "billing"): the app
// registers its products (ConfigurationBuilder.h) and initializes the package with its store
// listener (IStoreListener.h); the store answers with its controller (StoreController.h): the
// registered products it sells (StoreCatalogue.h gives which and at what price and currency), each
// available to purchase unless SetAvailable says otherwise, with its receipt and transaction id
// once owned. Every answer comes on the main thread after Update of the next frame, a purchase's
// 0.5 s of realtime after the call, as the store's payment sheet takes. The outcome it plays
// (VendorSettings):
//
//   success              initialized; purchases go through; a restore delivers what the account
//                        owns (success when it owns anything)
//   user-cancelled       purchases fail UserCancelled
//   payment-declined     purchases fail PaymentDeclined
//   no-connection        purchases fail PurchasingUnavailable, restores fail
//   nothing-to-restore   restores fail whatever the account owns
//   uninitialized        the store never answers its initialization
//   init-failed          the initialization, and every fetch of more products, fails
//                        PurchasingUnavailable
//
// The account owns each non-consumable and subscription bought in this engine's run and whatever
// SetOwnedProducts says it had before (a reinstall); the store delivers each owned product again
// (ProcessPurchase) after its initialization and at a restore, and a purchase whose processing the
// app answered Pending after its next initialization. Transaction ids read "GPA.NNNN-NNNN-NNNN-NNNNN".
//
// Records ("DATA/vendors/billing.jsonl"): {"call":"initialize","products":[{"id","type"}...]},
// {"call":"answer","to":"initialize","products":[{"id","price","currency","available","owned"}...]}
// (or "failure": the reason), {"call":"purchase","product"}, {"call":"answer","to":"purchase",
// "product","result": "Succeeded" or the failure's reason,"transaction","processing"},
// {"call":"deliver","product","transaction","processing"}, {"call":"fetch","products"} with its
// answer, {"call":"restore"} with {"call":"answer","to":"restore","success","products"}, and the
// online services' {"call":"services_initialize","environment"} (OnlineServices.h). Main thread.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vendors/SimulatedVendor.h"
#include "platform/vendors/billing/ConfigurationBuilder.h"
#include "platform/vendors/billing/IStoreListener.h"
#include "platform/vendors/billing/StoreController.h"

namespace Platform::Vendors {

class BillingVendor : public SimulatedVendor {
public:
    static BillingVendor& Instance();

    // Starts the store with the builder's products; the listener is answered until Forget names it.
    // A later call starts it anew.
    void Initialize(IStoreListener& listener, const ConfigurationBuilder& builder);
    // The listener is gone: no answer reaches it any more.
    void Forget(const IStoreListener& listener);

    // What the player's store account owned before this run.
    void SetOwnedProducts(std::vector<std::string> productIds);
    // Whether the store offers the product for purchase (it does by default).
    void SetAvailable(std::string_view productId, bool available);

    // The online services' initialization (OnlineServices.h).
    void RecordServicesInitialization(std::string_view environment);

private:
    friend class StoreController;
    friend class PlayStoreExtensions;

    BillingVendor();
    void OnReset() override;

    StoreProduct MakeProduct(const ProductDefinition& definition) const;
    nlohmann::ordered_json Describe(const StoreProduct& product) const;
    void Initialized(std::vector<ProductDefinition> definitions);
    void Purchase(std::string productId);
    void Fetch(std::vector<ProductDefinition> products, std::function<void()> success,
               StoreController::FetchFailure failure);
    void Restore(std::function<void(bool, const std::string&)> callback);
    // The product goes to the listener's ProcessPurchase; a Pending answer keeps it for the next start.
    void Deliver(StoreProduct& product, std::string_view call);
    std::string NextTransactionId();

    IStoreListener* _listener = nullptr;
    std::unique_ptr<StoreController> _controller;
    std::unique_ptr<StoreExtensionProvider> _extensions;
    // Product id -> its transaction.
    std::map<std::string, std::string, std::less<>> _owned;
    std::map<std::string, std::string, std::less<>> _pending;
    std::set<std::string, std::less<>> _unavailable;
    int _transactions = 0;
    // Answers of an earlier initialization, or for a forgotten listener, reach nobody.
    std::uint64_t _generation = 0;
};

}  // namespace Platform::Vendors
