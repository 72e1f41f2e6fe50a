/*
 * Simulates a platform store: Initialize builds a controller with the products the catalogue
 * prices, and purchases, fetches and restores then come back through that controller to this
 * vendor. Each of these requests is recorded, reads the outcome at once and leaves its answer to a
 * callback that runs later. The callback first compares the generation it captured with the
 * current one, so answers from before a reset, a new Initialize or a Forget are dropped.
 * Purchases, restores and redeliveries all pass through Deliver, which keeps the pending
 * transactions in step with what the listener replied.
 */
#include "platform/vendors/billing/BillingVendor.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <utility>

#include "platform/vendors/StoreCatalogue.h"

namespace Platform::Vendors {

namespace {
constexpr double PaymentSheetSeconds = 0.5;

// The payload is JSON text inside the JSON, so a reader parses twice: first the receipt, then its
// "Payload" string, which holds {"productId":...}.
std::string Receipt(const std::string& productId, const std::string& transaction) {
    return nlohmann::ordered_json{{"Store", "GooglePlay"}, {"TransactionID", transaction},
                                  {"Payload", nlohmann::ordered_json{{"productId", productId}}.dump()}}
        .dump();
}

nlohmann::ordered_json Definitions(const std::vector<ProductDefinition>& products) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const ProductDefinition& product : products)
        list.push_back({{"id", product.id}, {"type", ProductTypeName(product.type)}});
    return list;
}
}  // namespace

BillingVendor::BillingVendor() : SimulatedVendor("billing") {}

BillingVendor& BillingVendor::Instance() {
    // Never destroyed: a store listener that goes at the process's exit still forgets itself here.
    static BillingVendor* vendor = new BillingVendor();
    return *vendor;
}

void BillingVendor::OnReset() {
    _listener = nullptr;
    _controller.reset();
    _extensions.reset();
    _owned.clear();
    _pending.clear();
    _unavailable.clear();
    // Transaction ids start over, so the same calls after a reset produce the same ids.
    _transactions = 0;
    // Raised and not set back to 0: an answer still waiting from before the reset could otherwise
    // match a later generation and run.
    ++_generation;
}

void BillingVendor::RecordServicesInitialization(std::string_view environment) {
    Record("services_initialize", {{"environment", environment}});
}

// Products already owned keep their transaction, and the check also stops them from using up a
// number. Receipts are filled in by MakeProduct, so call this before Initialize for the products
// to arrive with theirs.
void BillingVendor::SetOwnedProducts(std::vector<std::string> productIds) {
    for (std::string& id : productIds)
        if (!_owned.contains(id)) _owned.emplace(std::move(id), NextTransactionId());
}

void BillingVendor::SetAvailable(std::string_view productId, bool available) {
    if (available)
        _unavailable.erase(std::string(productId));
    else
        _unavailable.emplace(productId);
    // Before initialization the id is only remembered, and MakeProduct applies it later.
    // Afterwards the product in the controller must be changed as well, since it holds its own
    // copy of the flag.
    if (!_controller) return;
    if (StoreProduct* product = _controller->Find(productId)) product->availableToPurchase = available;
}

// The first three groups are derived from the counter and the last is the counter itself, which
// keeps the ids distinct between resets. The first id is "GPA.3301-7919-4729-00001": 3300 + 1,
// 7919, 104729 % 10000 and 1. The second is "GPA.3302-5838-9458-00002".
std::string BillingVendor::NextTransactionId() {
    const int n = ++_transactions;
    return fmt::format("GPA.{0:04}-{1:04}-{2:04}-{3:05}", 3300 + n % 700, (n * 7919) % 10000, (n * 104729) % 10000, n);
}

StoreProduct BillingVendor::MakeProduct(const ProductDefinition& definition) const {
    StoreProduct product;
    product.definition = definition;
    product.availableToPurchase = !_unavailable.contains(definition.id);
    // Initialized and Fetch skip products without a price before coming here, so the 0 is only a
    // fallback.
    const double price = StoreCatalogue::Price(definition.id).value_or(0);
    const std::string currency = StoreCatalogue::Currency();
    product.metadata = ProductMetadata{price, fmt::format("{0:.2f} {1}", price, currency), currency};
    const auto owned = _owned.find(definition.id);
    const auto pending = _pending.find(definition.id);
    // An owned transaction wins over a pending one. A pending consumable is not in _owned, so this
    // is how it regains its old transaction and receipt, and the receipt is what makes Initialized
    // deliver it again.
    const std::string* transaction = owned != _owned.end() ? &owned->second
                                     : pending != _pending.end() ? &pending->second
                                                                 : nullptr;
    if (transaction) {
        product.transactionID = *transaction;
        product.receipt = Receipt(definition.id, *transaction);
    }
    return product;
}

// "owned" comes from _owned and not from the receipt, so a consumable still pending is logged as
// not owned although it carries a receipt.
nlohmann::ordered_json BillingVendor::Describe(const StoreProduct& product) const {
    return {{"id", product.definition.id},
            {"price", product.metadata ? product.metadata->localizedPrice : 0.0},
            {"currency", product.metadata ? product.metadata->isoCurrencyCode : std::string()},
            {"available", product.availableToPurchase},
            {"owned", _owned.contains(product.definition.id)}};
}

// The old controller and extensions are destroyed at once, so references to them from an earlier
// OnInitialized must not be used after this call. The listener is kept as a plain pointer and has
// to stay alive until Forget.
void BillingVendor::Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) {
    Record("initialize", {{"products", Definitions(builder.Products())}});
    _listener = &listener;
    _controller.reset();
    _extensions.reset();
    const std::uint64_t generation = ++_generation;
    const std::string outcome = Outcome();
    if (outcome == "uninitialized") return;
    Answer([this, generation, failed = outcome == "init-failed", products = builder.Products()]() mutable {
        // If Initialize is called twice before the first answer runs, that answer holds the older
        // number and stops here; only the second one reaches the listener.
        if (generation != _generation || !_listener) return;
        if (failed) {
            Record("answer", {{"to", "initialize"}, {"failure", "PurchasingUnavailable"}});
            _listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                          "The store is not available");
            return;
        }
        Initialized(std::move(products));
    });
}

void BillingVendor::Initialized(std::vector<ProductDefinition> definitions) {
    _controller.reset(new StoreController(*this));
    _extensions.reset(new StoreExtensionProvider(*this));
    nlohmann::ordered_json sold = nlohmann::ordered_json::array();
    for (const ProductDefinition& definition : definitions) {
        // A registered product without a catalogue price is left out without an error; the app
        // notices only that WithID returns null for it.
        if (!StoreCatalogue::Price(definition.id)) continue;
        _controller->_products.push_back(MakeProduct(definition));
        sold.push_back(Describe(_controller->_products.back()));
    }
    Record("answer", {{"to", "initialize"}, {"products", std::move(sold)}});
    // Taken before calling the listener, because a listener that calls Forget from its callback
    // raises the generation, and the check in the loop then ends the deliveries.
    const std::uint64_t generation = _generation;
    _listener->OnInitialized(*_controller, *_extensions);
    // What the account owns, and what was left pending, comes again.
    for (std::size_t i = 0; i < _controller->_products.size(); ++i) {
        if (generation != _generation || !_listener) return;
        StoreProduct& product = _controller->_products[i];
        if (product.hasReceipt()) Deliver(product, "deliver");
    }
}

// Hands one product to the listener and files the reply: Pending stores the transaction under the
// product id, replacing an earlier one, and Complete removes it. The call is "answer" for a fresh
// purchase, which adds "to" and "result" to the record, and "deliver" for a repeat.
void BillingVendor::Deliver(StoreProduct& product, std::string_view call) {
    // Copied first, because the code after ProcessPurchase must not depend on what the listener
    // did to the product meanwhile.
    const std::string id = product.definition.id;
    const std::string transaction = product.transactionID;
    const PurchaseProcessingResult result = _listener->ProcessPurchase(product);
    const bool pending = result == PurchaseProcessingResult::Pending;
    if (pending)
        _pending.insert_or_assign(id, transaction);
    else
        _pending.erase(id);
    nlohmann::ordered_json fields{{"product", id}};
    if (call == "answer") fields = {{"to", "purchase"}, {"product", id}, {"result", "Succeeded"}};
    fields["transaction"] = transaction;
    fields["processing"] = pending ? "Pending" : "Complete";
    Record(call, fields);
    // A consumable is used up once its purchase is complete.
    if (!pending && !_owned.contains(id) && _controller) {
        // Looked up again by id instead of through the reference, which the listener's callback
        // may have outdated. Only the receipt goes; the transaction id stays. Purchase puts other
        // product types into _owned before delivering, so they keep their receipt.
        if (StoreProduct* kept = _controller->Find(id)) kept->receipt.clear();
    }
}

void BillingVendor::Purchase(std::string productId) {
    Record("purchase", {{"product", productId}});
    // The outcome is fixed when the purchase begins, but the product is looked up when the payment
    // sheet ends, so a SetAvailable call in between still counts.
    AnswerAfterRealtime(PaymentSheetSeconds, [this, generation = _generation, id = std::move(productId),
                                              outcome = Outcome()] {
        if (generation != _generation || !_listener || !_controller) return;
        StoreProduct* product = _controller->Find(id);
        PurchaseFailureDescription failure{id, PurchaseFailureReason::Unknown, {}};
        // Tested before the outcome, so an unavailable product fails with ProductUnavailable even
        // when the outcome is "user-cancelled".
        if (!product || !product->availableToPurchase) {
            failure.reason = PurchaseFailureReason::ProductUnavailable;
            failure.message = "The store does not sell the product now";
        } else if (outcome == "user-cancelled") {
            failure.reason = PurchaseFailureReason::UserCancelled;
            failure.message = "The player closed the payment sheet";
        } else if (outcome == "payment-declined") {
            failure.reason = PurchaseFailureReason::PaymentDeclined;
            failure.message = "The payment was declined";
        } else if (outcome == "no-connection") {
            failure.reason = PurchaseFailureReason::PurchasingUnavailable;
            failure.message = "The store cannot be reached";
        } else {
            product->transactionID = NextTransactionId();
            product->receipt = Receipt(id, product->transactionID);
            // Must come before Deliver, which takes a completed product missing from _owned for a
            // used-up consumable and clears its receipt. Buying an owned product again replaces
            // its transaction.
            if (product->definition.type != ProductType::Consumable) _owned.insert_or_assign(id, product->transactionID);
            Deliver(*product, "answer");
            return;
        }
        Record("answer", {{"to", "purchase"}, {"product", id}, {"result", PurchaseFailureReasonName(failure.reason)}});
        // The listener is always passed a product, so an id the controller does not know gets a
        // bare one: not available, without metadata, and typed Consumable for want of a known
        // type.
        const StoreProduct unknown{{id, ProductType::Consumable}, false, std::nullopt, {}, {}};
        _listener->OnPurchaseFailed(product ? *product : unknown, failure);
    });
}

// Adds products to the running controller. An owned product arrives with its receipt but is not
// passed to ProcessPurchase here; a restore does that. Only "init-failed" makes a fetch fail, and
// success is called even when nothing was added.
void BillingVendor::Fetch(std::vector<ProductDefinition> products, std::function<void()> success,
                          StoreController::FetchFailure failure) {
    Record("fetch", {{"products", Definitions(products)}});
    Answer([this, generation = _generation, failed = Outcome() == "init-failed", products = std::move(products),
            success = std::move(success), failure = std::move(failure)] {
        if (generation != _generation || !_controller) return;
        if (failed) {
            Record("answer", {{"to", "fetch"}, {"failure", "PurchasingUnavailable"}});
            if (failure) failure(InitializationFailureReason::PurchasingUnavailable, "The store is not available");
            return;
        }
        nlohmann::ordered_json sold = nlohmann::ordered_json::array();
        for (const ProductDefinition& definition : products) {
            // Finding the product first also covers an id listed twice in one request: the first
            // entry adds it, the second is skipped.
            if (!StoreCatalogue::Price(definition.id) || _controller->Find(definition.id)) continue;
            _controller->_products.push_back(MakeProduct(definition));
            sold.push_back(Describe(_controller->_products.back()));
        }
        Record("answer", {{"to", "fetch"}, {"products", std::move(sold)}});
        if (success) success();
    });
}

// Delivers again the owned products the controller holds; an owned id it does not list is passed
// over, and so is a pending consumable. With two of three products owned, the log shows two
// "deliver" records and then the answer with success true.
void BillingVendor::Restore(std::function<void(bool, const std::string&)> callback) {
    Record("restore");
    Answer([this, generation = _generation, outcome = Outcome(), callback = std::move(callback)] {
        // The callback is not called at all in this case, so a caller must not wait for it after a
        // reset, a Forget or a new Initialize.
        if (generation != _generation) return;
        bool success = false;
        std::string reason = "Nothing to restore";
        nlohmann::ordered_json restored = nlohmann::ordered_json::array();
        if (!_controller) {
            reason = "The store is not initialized";
        } else if (outcome == "no-connection") {
            reason = "The store cannot be reached";
        } else if (outcome != "nothing-to-restore") {
            for (std::size_t i = 0; i < _controller->_products.size(); ++i) {
                if (generation != _generation || !_listener || !_controller) break;
                StoreProduct& product = _controller->_products[i];
                if (!_owned.contains(product.definition.id)) continue;
                restored.push_back(product.definition.id);
                Deliver(product, "deliver");
            }
            success = !restored.empty();
            if (success) reason = "Restored";
        }
        Record("answer", {{"to", "restore"}, {"success", success}, {"products", std::move(restored)}});
        if (callback) callback(success, reason);
    });
}

void BillingVendor::Forget(const IStoreListener& listener) {
    // A listener that goes away after another has taken its place must not cut off the new one, so
    // only the current listener is forgotten. The controller stays, and answers still waiting are
    // dropped, those of fetches and restores included.
    if (_listener != &listener) return;
    _listener = nullptr;
    ++_generation;
}

StoreProduct* StoreController::Find(std::string_view id) {
    for (StoreProduct& product : _products)
        if (product.definition.id == id) return &product;
    return nullptr;
}

const StoreProduct* StoreController::WithID(std::string_view id) const {
    // The cast only lets both lookups share one loop; Find changes nothing, and the result is
    // const again for the caller.
    return const_cast<StoreController*>(this)->Find(id);
}

// The id is copied into a string because the purchase is answered later, when the caller's text
// may be gone.
void StoreController::InitiatePurchase(std::string_view productId) { _store.Purchase(std::string(productId)); }

void StoreController::FetchAdditionalProducts(std::vector<ProductDefinition> products, std::function<void()> success,
                                              FetchFailure failure) {
    _store.Fetch(std::move(products), std::move(success), std::move(failure));
}

void PlayStoreExtensions::RestoreTransactions(std::function<void(bool success, const std::string& reason)> callback) {
    _store.Restore(std::move(callback));
}

}  // namespace Platform::Vendors
