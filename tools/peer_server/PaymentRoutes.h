#pragma once
// The REST payment service's peer: payments made by "POST /v3/payments" and queried by
// "GET /v3/payments/ID", both with HTTP Basic credentials, and the payment page the player is sent
// to, "GET /payments/confirm?orderId=ID" on this server.
//
// A creation needs an "Idempotence-Key" header (400 without one) and a JSON body (400 when it is
// none); a key seen before answers the payment it made, unchanged. A new payment is "pending",
// unpaid, with the body's "amount", "description" and "metadata", an id of the 8-4-4-4-12 form and
// "confirmation": {"type": "redirect", "confirmation_url": the payment page}. A query of an
// unknown id answers 404. Each query answers by the payment's script, which it takes from the
// setting "payment" when it is made (the setting "pending-payments", a control request, gives
// every payment not settled yet a new script, counted from then):
//   paid         "succeeded", paid
//   canceled     "canceled", unpaid
//   waiting      "waiting_for_capture", unpaid
//   pending N    N answers "pending", unpaid, then "succeeded", paid (the default: pending 0)
// Settings (Set; the peer server's --shop-id, --shop-key, --payment options and "set" lines):
//   shop-id ID, shop-key KEY   the credentials a request must carry, else 401 (none: any)
//   payment SCRIPT             as above, for the payments made from now on
//   pending-payments SCRIPT    as above, for every payment not paid or canceled yet
// Errors answer {"type": "error", "code": ..., "description": ...}. Thread-safe.

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "content_server/LoopbackHttpServer.h"

namespace Spyglade::Tools {

class PaymentRoutes {
public:
    static constexpr std::string_view CreatePath = "/v3/payments";
    static constexpr std::string_view QueryPrefix = "/v3/payments/";
    static constexpr std::string_view PagePath = "/payments/confirm";

    void Install(Testing::LoopbackHttpServer& server);
    bool Set(std::string_view name, std::string_view value);

    Testing::LoopbackHttpServer::Response Create(const Testing::LoopbackHttpServer::Request& request);
    Testing::LoopbackHttpServer::Response Query(const Testing::LoopbackHttpServer::Request& request);

private:
    struct Script {
        enum class Kind { Paid, Canceled, Waiting, Pending } kind = Kind::Pending;
        int pending = 0;
    };
    struct Payment {
        nlohmann::ordered_json record;
        Script script;
        int answered = 0;
        bool settled = false;
    };

    static Script ParseScript(std::string_view text);
    bool Authorized(const Testing::LoopbackHttpServer::Request& request) const;

    mutable std::mutex _mutex;
    std::string _baseUrl;
    std::optional<std::string> _shopId;
    std::optional<std::string> _shopKey;
    Script _script;
    std::map<std::string, Payment, std::less<>> _payments;
    std::map<std::string, std::string, std::less<>> _byIdempotenceKey;
    int _made = 0;
};

}  // namespace Spyglade::Tools
