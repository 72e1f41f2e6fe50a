#pragma once
// The game's purchases: it registers the catalogue at start-up, starts purchases and shows their
// result popup, grants bought products, fills price labels and restores purchases.
//
// The result popup tells what the purchase attempt answered; granting is separate and comes only
// from the product's completion callback, which the SDK runs for each completed purchase and each
// restored product (a restore grants without a popup). Price labels show the placeholder price
// until the purchase module has initialised and the store's text after. Main thread.

#include <functional>
#include <string>

#include "kivo/core/logging/DomainLogger.h"
#include "platform/object/Event.h"

namespace Kivo::Core::Tools {
class CompositeRichText;
}

namespace ZuvodoRazidav::IAP {

class IAPConfig;
struct Product;

class IAPAdmin {
public:
    IAPAdmin() = delete;

    static const Kivo::Core::Logging::DomainLogger& Logger();

    // Raised after each granted purchase and once the purchase module has initialised.
    static inline Platform::Event<> DidPurchase;
    static inline Platform::Event<> DidInitialize;

    static bool IsInitialized() { return _initialized; }

    // Once, at start-up: registers every product of the config, in order.
    static void Initialize(const IAPConfig& config);
    // callback (may be empty) goes to the result popup.
    static void Purchase(const Product& product, std::function<void(bool)> callback);
    // The label shows the price now and the store's once it is known. A label destroyed before
    // then is skipped; the update runs once either way.
    static void SetupPriceText(Kivo::Core::Tools::CompositeRichText* priceText, const Product& product);
    static std::string GetProductString(const Product& product);
    // At once when initialised, else at DidInitialize.
    static void RegisterInitialize(std::function<void()> callback);
    static void RestorePurchase();

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();
private:
    static void OnPurchaseSuccess(const Product& product);

    static inline bool _initialized = false;
};

}  // namespace ZuvodoRazidav::IAP
