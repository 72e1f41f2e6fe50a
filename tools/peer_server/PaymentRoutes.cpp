/*
 * Makes payments and lets each one move through its statuses as it is queried. Create stores a
 * record with a copy of the current script, and Query works out the next status from that script
 * and the number of queries so far, then writes it back into the record. Two maps tie this
 * together: payments by id, and ids by idempotence key. Both maps, the settings and the counter
 * are guarded by one mutex.
 */
#include "peer_server/PaymentRoutes.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

#include "platform/io/Base64.h"

namespace Spyglade::Tools {

namespace {

using Testing::LoopbackHttpServer;

LoopbackHttpServer::Response Json(int status, const nlohmann::ordered_json& body) {
    return LoopbackHttpServer::Response{status, body.dump(), "application/json", {}};
}

LoopbackHttpServer::Response Error(int status, const char* code, const char* description) {
    return Json(status, {{"type", "error"}, {"code", code}, {"description", description}});
}

}  // namespace

void PaymentRoutes::Install(LoopbackHttpServer& server) {
    {
        // Set before the routes exist, because Create builds the confirmation address from it. The
        // block releases the lock before the server is called again.
        std::lock_guard lock(_mutex);
        _baseUrl = server.Url("");
    }
    server.Respond(std::string(CreatePath), [this](const LoopbackHttpServer::Request& request) { return Create(request); });
    server.RespondUnder(std::string(QueryPrefix), [this](const LoopbackHttpServer::Request& request) { return Query(request); });
    server.Respond(std::string(PagePath), [](const LoopbackHttpServer::Request&) {
        return LoopbackHttpServer::Response{200, "<html><body><h1>Payment</h1><p>Pay in the app's test shop.</p></body></html>",
                                            "text/html", {}};
    });
}

// "pending 3" gives a count of 3. "pending" alone, "pending -1" and "pending 2x" fall through to
// the throw.
PaymentRoutes::Script PaymentRoutes::ParseScript(std::string_view text) {
    if (text == "paid") return {Script::Kind::Paid, 0};
    if (text == "canceled") return {Script::Kind::Canceled, 0};
    if (text == "waiting") return {Script::Kind::Waiting, 0};
    if (text.starts_with("pending ")) {
        const std::string_view count = text.substr(8);
        int n = 0;
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), n);
        if (error == std::errc() && end == count.data() + count.size() && n >= 0) return {Script::Kind::Pending, n};
    }
    throw std::invalid_argument("payment is paid, canceled, waiting or pending N, not '" + std::string(text) + "'");
}

bool PaymentRoutes::Set(std::string_view name, std::string_view value) {
    std::lock_guard lock(_mutex);
    if (name == "shop-id") {
        _shopId = std::string(value);
    } else if (name == "shop-key") {
        _shopKey = std::string(value);
    } else if (name == "payment") {
        _script = ParseScript(value);
    } else if (name == "pending-payments") {
        // Parsed once before the loop, so a bad script throws before any payment has changed.
        const Script script = ParseScript(value);
        for (auto& [id, payment] : _payments) {
            if (payment.settled) continue;
            payment.script = script;
            // Restarts the count. A payment already queried 5 times and given "pending 2" would
            // otherwise succeed at once, as 5 is not below 2.
            payment.answered = 0;
        }
    } else {
        return false;
    }
    return true;
}

// Reads the credentials without locking, so the caller must hold _mutex.
bool PaymentRoutes::Authorized(const LoopbackHttpServer::Request& request) const {
    if (!_shopId && !_shopKey) return true;
    const std::optional<std::string> header = request.Header("Authorization");
    if (!header || !header->starts_with("Basic ")) return false;
    try {
        // A credential that is not set counts as empty: with only the shop id "12" set, the
        // decoded text must be "12:". Text that cannot be decoded is refused like a wrong one.
        return Platform::IO::Base64::Decode(header->substr(6)) == _shopId.value_or("") + ":" + _shopKey.value_or("");
    } catch (const std::exception&) {
        return false;
    }
}

LoopbackHttpServer::Response PaymentRoutes::Create(const LoopbackHttpServer::Request& request) {
    if (request.method != "POST") return Error(405, "method_not_allowed", "Payments are made with POST");
    std::lock_guard lock(_mutex);
    if (!Authorized(request)) return Error(401, "invalid_credentials", "Shop id or secret key is wrong");
    const std::optional<std::string> key = request.Header("Idempotence-Key");
    if (!key || key->empty()) return Error(400, "invalid_request", "Idempotence-Key header is required");
    // Looked up before the body is read, so a repeated key gets its first payment whatever the new
    // body holds, with the status the last query left in the record.
    if (auto seen = _byIdempotenceKey.find(*key); seen != _byIdempotenceKey.end())
        return Json(200, _payments.at(seen->second).record);
    const nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (!body.is_object()) return Error(400, "invalid_request", "The body is no JSON object");
    const int n = ++_made;
    // The counter appears in the first and last groups, which keeps ids distinct: payment 26 is
    // "2f00001a-000f-5000-8000-1a2b3c00001a".
    const std::string id = fmt::format("2f{0:06x}-000f-5000-8000-{1:012x}", n, 0x1a2b3c000000ULL + n);
    nlohmann::ordered_json record{{"id", id},
                                  {"status", "pending"},
                                  {"paid", false},
                                  {"amount", body.value("amount", nlohmann::json::object())},
                                  {"confirmation",
                                   {{"type", "redirect"}, {"confirmation_url", _baseUrl + std::string(PagePath) + "?orderId=" + id}}},
                                  {"description", body.value("description", std::string())},
                                  {"metadata", body.value("metadata", nlohmann::json::object())}};
    // The script is copied, so a later "payment" setting does not touch this payment.
    _payments.emplace(id, Payment{record, _script, 0, false});
    _byIdempotenceKey.emplace(*key, id);
    return Json(200, record);
}

LoopbackHttpServer::Response PaymentRoutes::Query(const LoopbackHttpServer::Request& request) {
    if (request.method != "GET") return Error(405, "method_not_allowed", "Payments are queried with GET");
    std::lock_guard lock(_mutex);
    if (!Authorized(request)) return Error(401, "invalid_credentials", "Shop id or secret key is wrong");
    const auto found = _payments.find(std::string_view(request.path).substr(QueryPrefix.size()));
    if (found == _payments.end()) return Error(404, "not_found", "No payment of that id");
    Payment& payment = found->second;
    const char* status = "succeeded";
    switch (payment.script.kind) {
        case Script::Kind::Paid: break;
        case Script::Kind::Canceled: status = "canceled"; break;
        case Script::Kind::Waiting: status = "waiting_for_capture"; break;
        case Script::Kind::Pending:
            // With "pending 2", the queries that find answered at 0 and 1 say pending and the
            // third succeeds. With 0, the first query succeeds.
            if (payment.answered < payment.script.pending) status = "pending";
            break;
    }
    ++payment.answered;
    payment.record["status"] = status;
    payment.record["paid"] = std::string_view(status) == "succeeded";
    // Follows the status last answered, not the script: a payment scripted as paid but not yet
    // queried can still get a new script, and so can one waiting for capture.
    payment.settled = std::string_view(status) == "succeeded" || std::string_view(status) == "canceled";
    return Json(200, payment.record);
}

}  // namespace Spyglade::Tools
