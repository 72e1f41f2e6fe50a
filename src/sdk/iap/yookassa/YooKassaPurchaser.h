#pragma once
// The purchase back-end over the REST payment service (the peer "payments" of
// platform/net/PeerEndpoints.h), for Play Store and Xiaomi builds in Russia: a purchase creates a
// payment ("POST /v3/payments", the shop's Basic credentials from the deployment keys, a fresh
// "Idempotence-Key", 3 s), keeps its id in "OST.Pending.Purchases" and opens the service's payment
// page in the browser; when the app regains focus, at every start and at a restore the pending
// payments are queried ("GET /v3/payments/ID"). Prices are the catalogue's dollar prices times 100,
// in roubles ("499.00 RUB").
//
// The service is an outside peer: its address must be https:// (or http:// to a loopback host),
// so must the payment page; a payment is granted only when the answer names the payment queried, a
// product of the catalogue and, where it says them, this player and the product's amount in
// roubles. A query answered "pending" (or with no status) is asked again 1 s later, 4 times at
// most; "paid" grants; any other final status fails the purchase (Unknown) and drops the id;
// "waiting_for_capture", a missing status and a time-out keep it. Granted payments are not
// reported to analytics or revenue. Log lines under "IAP". Main thread.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/task/Routine.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/iap/BasePurchaserController.h"

namespace Platform {
class WebRequest;
}

namespace Velmo::Ostrel::IAP {

class YooKassaPurchaser : public BasePurchaserController {
public:
    static constexpr std::string_view Module = "Ostrel.IAP.Core";
    static constexpr std::string_view PEER = "payments";
    static constexpr double ROUBLE_COEFFICIENT = 100.0;
    static constexpr int REQUEST_TIMEOUT = 3;
    static constexpr const char* PENDING_PURCHASES_KEY = "OST.Pending.Purchases";
    static constexpr int MAX_PENDING_ANSWERS = 3;

    YooKassaPurchaser() = default;
    ~YooKassaPurchaser() override;

    void RestorePurchases(RestoreCallback callback) override;
    std::string GetProductPriceString(const std::string& id) override;
    float GetProductPrice(const std::string& id) override;
    bool IsProductPurchased(const std::string&) override { return false; }
    std::vector<std::string> GetPurchasedProducts() override { return {}; }

    // "499.00": the price in roubles, to whole kopecks, two invariant decimals.
    static std::string AmountText(float usdPrice);

    static std::vector<std::string> ReadPendingList();

protected:
    void InitInternal() override;
    void RegisterNewProductsInternal(const std::vector<std::string>&) override {}
    void BuyProductInternal(const std::string& id, const ExtraCallback& extraCallback) override;
    bool IsProductAvailableInternal(const std::string&) override { return true; }

private:
    // What a payment query said.
    struct Answer {
        std::string id;
        std::optional<bool> paid;
        std::optional<std::string> status;
        std::string description;
        bool matches = false;
    };

    void BecomeReady();
    void CheckPendingPayments();
    Platform::Routine CreatePayment(std::string productId);
    Platform::Routine CheckPayment(std::string paymentId);
    Platform::WebRequest QueryRequest(const std::string& paymentId) const;
    // The answer's fields, and whether it may grant: it names the payment, a product of the
    // catalogue and (where it says them) this player and the product's amount; a mismatch is logged.
    Answer Read(const Platform::WebRequest& request, const std::string& paymentId) const;
    IAPAttemptResult BlockingCheck(const std::string& paymentId);
    void FailCreation(const std::string& productId, const char* title, const char* text, const char* description);
    std::string Authorization() const;
    std::string BaseUrl() const;

    static void StorePendingList(const std::vector<std::string>& ids);
    static void AddPending(const std::string& id);
    static void RemovePending(const std::string& id);

    std::string _lastPaymentId;
    std::string _product;
    bool _redirectedToStore = false;
    Tools::Internal::Listener<bool> _connectionListener;
    Tools::Internal::Listener<bool> _focusListener;
};

}  // namespace Velmo::Ostrel::IAP
