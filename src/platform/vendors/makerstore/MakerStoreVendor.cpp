/*
 * Turns the requests made on MakerStore components into recorded calls and later answers from one
 * vendor that they all share. An answer is built in full when its request comes in, from the
 * outcome, the catalogue and the set of owned ids; Deliver then schedules it. On delivery the
 * answer is recorded and the callback runs. A successful payment adds to the owned set, which
 * later owned-products requests list.
 */
#include "platform/vendors/makerstore/MakerStoreVendor.h"

#include <fmt/format.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/vendors/StoreCatalogue.h"

namespace Platform::Vendors {

namespace {
constexpr double PaymentSheetSeconds = 0.5;

nlohmann::ordered_json Describe(const MakerStore::Answer& answer) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const MakerStore::Item& item : answer.items) {
        nlohmann::ordered_json entry{{"id", item.itemId}};
        // Fields a request does not fill are left out, so an owned item is written as its id
        // alone.
        if (!item.priceText.empty()) entry["price"] = item.priceText;
        if (!item.currencyCode.empty()) entry["currency"] = item.currencyCode;
        if (!item.purchaseId.empty()) entry["purchase"] = item.purchaseId;
        items.push_back(std::move(entry));
    }
    // Stays JSON null when the answer has no error information, so the record shows a null error
    // and still has the key.
    nlohmann::ordered_json error;
    if (answer.error) error = {{"code", answer.error->code}, {"text", answer.error->text}};
    return {{"error", std::move(error)}, {"items", std::move(items)}};
}

MakerStore::ErrorInfo Success() { return {0, "Success"}; }
}  // namespace

MakerStoreVendor::MakerStoreVendor() : SimulatedVendor("maker-store") {}

MakerStoreVendor& MakerStoreVendor::Instance() {
    static MakerStoreVendor vendor;
    return vendor;
}

void MakerStoreVendor::OnReset() {
    _owned.clear();
    // Purchase ids are made from this count, so they repeat from the first one after a reset.
    _purchases = 0;
}

void MakerStoreVendor::SetOwnedProducts(std::vector<std::string> itemIds) {
    // Adds to the ids already owned; the set drops duplicates.
    for (std::string& id : itemIds) _owned.insert(std::move(id));
}

void MakerStoreVendor::Deliver(std::string_view to, MakerStore::Answer answer, MakerStore::Callback callback,
                               double seconds) {
    // The request is already recorded by now; only its answer and callback are dropped.
    if (Outcome() == "never") return;
    // Runs after this call has returned, so it owns a copy of the text behind the view, the answer
    // and the callback.
    auto send = [this, to = std::string(to), answer = std::move(answer), callback = std::move(callback)] {
        nlohmann::ordered_json fields{{"to", to}};
        fields.update(Describe(answer));
        Record("answer", fields);
        // Called after the record is written, so a request made inside the callback is logged
        // after this answer.
        if (callback) callback(answer);
    };
    if (seconds > 0)
        AnswerAfterRealtime(seconds, std::move(send));
    else
        Answer(std::move(send));
}

void MakerStoreVendor::Owned(const std::string& itemType, MakerStore::Callback callback) {
    Record("owned", {{"type", itemType}});
    MakerStore::Answer answer{Success(), {}};
    // The item type is recorded but does not filter; ids come in the set's sorted order.
    for (const std::string& id : _owned) answer.items.push_back({id, {}, {}, {}});
    Deliver("owned", std::move(answer), std::move(callback));
}

void MakerStoreVendor::Details(const std::vector<std::string>& itemIds, MakerStore::Callback callback) {
    Record("details", {{"ids", itemIds}});
    MakerStore::Answer answer{Success(), {}};
    if (Outcome() == "details-error") {
        answer.error = MakerStore::ErrorInfo{100002, "Product details cannot be fetched"};
    } else {
        const std::string currency = StoreCatalogue::Currency();
        for (const auto& [id, price] : StoreCatalogue::All()) {
            // Asked-for ids that the catalogue lacks are skipped without an error, and the answer
            // keeps the catalogue's order.
            if (!itemIds.empty() && std::find(itemIds.begin(), itemIds.end(), id) == itemIds.end()) continue;
            // Two decimals in every case: a price of 5 becomes "5.00".
            answer.items.push_back({id, fmt::format("{0:.2f}", price), currency, {}});
        }
    }
    Deliver("details", std::move(answer), std::move(callback));
}

void MakerStoreVendor::SetMode(MakerStore::OperationMode mode) {
    Record("operation_mode", {{"mode", mode == MakerStore::OperationMode::Test ? "test" : "production"}});
}

void MakerStoreVendor::Payment(const std::string& itemId, const std::string& passThrough, MakerStore::Callback callback) {
    Record("payment", {{"item", itemId}, {"pass_through", passThrough}});
    const std::string outcome = Outcome();
    // The item id is sent back with failures too; the purchase id is filled only on success.
    MakerStore::Answer answer{Success(), {{itemId, {}, {}, {}}}};
    if (outcome == "user-cancelled") {
        answer.error = MakerStore::ErrorInfo{1, "UserCancelled"};
    } else if (outcome == "payment-failed") {
        answer.error = MakerStore::ErrorInfo{100001, "Payment failed: the card was declined"};
    } else if (outcome == "no-error-info") {
        answer.error.reset();
    } else {
        // The count goes up before use: the first purchase gets "5a3c00011e2d3c4b", the second
        // "5a3c00021e2d3c4b".
        answer.items.front().purchaseId = fmt::format("{0:08x}{1:08x}", 0x5a3c0000u + ++_purchases, 0x1e2d3c4bu);
        _owned.insert(itemId);
    }
    Deliver("payment", std::move(answer), std::move(callback), PaymentSheetSeconds);
}

void MakerStore::RequestOwnedProducts(const std::string& itemType, Callback callback) {
    MakerStoreVendor::Instance().Owned(itemType, std::move(callback));
}

void MakerStore::RequestProductDetails(const std::vector<std::string>& itemIds, Callback callback) {
    MakerStoreVendor::Instance().Details(itemIds, std::move(callback));
}

void MakerStore::SetOperationMode(OperationMode mode) { MakerStoreVendor::Instance().SetMode(mode); }

void MakerStore::RequestPayment(const std::string& itemId, const std::string& passThrough, Callback callback) {
    MakerStoreVendor::Instance().Payment(itemId, passThrough, std::move(callback));
}

void MakerStore::SetOwnedProducts(std::vector<std::string> itemIds) {
    MakerStoreVendor::Instance().SetOwnedProducts(std::move(itemIds));
}

}  // namespace Platform::Vendors
