#pragma once
// The simulated store billing SDK (role "billing"): a catalogue registered once, a store that
// initialises, localised price texts, purchases and restores. Every answer comes on the main
// thread after Update of the next frame. The outcome the vendor plays (VendorSettings):
//
//   success              initialised at once; purchases succeed; a restore gives back what the
//                        account owns (Succeeded), or NothingToRestore when it owns nothing
//   user-cancelled       purchases end UserCancelled
//   payment-declined     purchases end PaymentDeclined
//   no-connection        purchases end PurchasingUnavailable, restores NoConnection
//   nothing-to-restore   restores end NothingToRestore whatever the account owns
//   uninitialized        the store never initialises: no initialise answer, purchases end
//                        NotInitialized, restores NoConnection, no price texts
//
// The completion listener hears every completed purchase and every product a restore gives back,
// before the purchase's own answer. The account owns each non-consumable and subscription bought
// in this engine's run and whatever SetOwnedProducts says it had before (a reinstall).
//
// Records: {"call":"initialize","products":[{"id","type","price"}...]}, {"call":"answer","to":
// "initialize"}, {"call":"purchase","product":...}, {"call":"answer","to":"purchase","product":
// ...,"result":...}, {"call":"restore"}, {"call":"answer","to":"restore","result":...,"products":
// [...]}. Thread-safe; answers run on the main thread.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class BillingVendor : public SimulatedVendor {
public:
    // The numbers the store's results carry.
    enum class PurchaseResult {
        Succeeded = 1,
        NotInitialized = -10,
        Unregistered = -30,
        PurchasingUnavailable = -100,
        UserCancelled = -104,
        PaymentDeclined = -105,
    };
    enum class RestoreResult { NoConnection = 0, NothingToRestore = 1, Succeeded = 2 };
    enum class ProductKind { Consumable = 0, NonConsumable = 1, Subscription = 2 };

    struct Product {
        std::string id;
        ProductKind kind = ProductKind::Consumable;
        // In US dollars.
        float price = 0;
    };
    // A completed purchase (restored false) or a product a restore gave back (restored true).
    using CompletionListener = std::function<void(const std::string& productId, bool restored)>;

    static BillingVendor& Instance();
    static const char* PurchaseResultName(PurchaseResult result);
    static const char* RestoreResultName(RestoreResult result);

    // Registers the catalogue (a later call replaces it) and starts the store; initialized runs
    // once it is ready, unless the store never initialises.
    void Initialize(std::vector<Product> catalogue, std::function<void()> initialized);
    bool IsInitialized() const;
    void SetCompletionListener(CompletionListener listener);

    // The store's localised text ("$4.99") of a registered product once initialised; else empty.
    std::string PriceText(std::string_view productId) const;

    // Answered exactly once. An id outside the catalogue ends Unregistered.
    void Purchase(std::string_view productId, std::function<void(PurchaseResult)> answer);
    // Answered exactly once; the completion listener hears each restored product first.
    void Restore(std::function<void(RestoreResult)> answer);

    // What the player's store account owned before this run.
    void SetOwnedProducts(std::vector<std::string> productIds);

private:
    BillingVendor();
    void OnReset() override;
    const Product* Find(std::string_view productId) const;
    PurchaseResult PlayPurchase(const std::string& outcome, std::string_view productId) const;
    void CompletePurchase(const std::string& productId, PurchaseResult result,
                          const std::function<void(PurchaseResult)>& answer);
    void CompleteRestore(RestoreResult result, const std::vector<std::string>& restored,
                         const std::function<void(RestoreResult)>& answer);
    void NotifyCompleted(const std::string& productId, bool restored);

    std::vector<Product> _catalogue;
    std::set<std::string> _owned;
    bool _initialized = false;
    CompletionListener _completion;
};

}  // namespace Platform::Vendors
