/*
 * Answers header bids without a network: the banner and video calls both go through Request, which
 * settles the result at once from the outcome and the device's reachability, then delivers it
 * later through Answer. Bids don't depend on _initialized, which just reports that Initialize was
 * answered.
 */
#include "platform/vendors/ads/BiddingVendor.h"

#include <string>

#include "platform/app/Engine.h"

namespace Platform::Vendors {

nlohmann::ordered_json BiddingVendor::Bid::ToJson() const {
    return {{"success", Success}, {"kind", Kind},      {"slot", Slot},    {"width", Width},
            {"height", Height},   {"network", Network}, {"detail", Detail}};
}

BiddingVendor::BiddingVendor() : SimulatedVendor("ads") {}

BiddingVendor& BiddingVendor::Instance() {
    // Never destroyed, as the SDK's statics may reach it at exit.
    static BiddingVendor* const vendor = new BiddingVendor();
    return *vendor;
}

void BiddingVendor::OnReset() { _initialized = false; }

void BiddingVendor::Log(std::string_view call, nlohmann::ordered_json fields) {
    fields["sdk"] = "bidding";
    Record(call, fields);
}

void BiddingVendor::Initialize(std::string_view appId) {
    Log("initialize", {{"app_id", appId}});
    // Leaves _initialized false for good unless Initialize is called again under another outcome.
    if (Outcome() == "never") return;
    Answer([this] {
        std::lock_guard lock(_mutex);
        _initialized = true;
    });
}

bool BiddingVendor::IsInitialized() const {
    std::lock_guard lock(_mutex);
    return _initialized;
}

void BiddingVendor::RequestBanner(std::string_view slot, int width, int height, std::string_view network,
                                  Handler success, Handler failure) {
    Request("banner", slot, width, height, network, std::move(success), std::move(failure));
}

void BiddingVendor::RequestVideo(std::string_view slot, int width, int height, std::string_view network,
                                 Handler success, Handler failure) {
    Request("video", slot, width, height, network, std::move(success), std::move(failure));
}

void BiddingVendor::Request(const char* kind, std::string_view slot, int width, int height, std::string_view network,
                            Handler success, Handler failure) {
    Log(std::string(kind) + "_bid", {{"slot", slot}, {"width", width}, {"height", height}, {"network", network}});
    const std::string outcome = Outcome();
    if (outcome == "never") return;
    const Engine* engine = Engine::TryInstance();
    const bool offline = (engine && !engine->IsReachable()) || outcome == "no-connection";
    // The bid owns copies of the slot and network, as the caller's views may be gone when the
    // answer runs. Outcomes other than "no-connection", "no-fill" and "never" succeed while
    // online.
    Bid bid{!offline && outcome != "no-fill", kind, std::string(slot), width, height, std::string(network), ""};
    // Being offline wins over "no-fill": with both, the detail is "No internet connection".
    bid.Detail = bid.Success ? "price-point-1" : offline ? "No internet connection" : "No fill";
    Answer([this, bid, success = std::move(success), failure = std::move(failure)] {
        Log(bid.Success ? "bid_response" : "bid_error", {{"slot", bid.Slot}, {"kind", bid.Kind}});
        const Handler& handler = bid.Success ? success : failure;
        // One of the two handlers is called; if it is empty, the answer is still recorded.
        if (handler) handler(bid);
    });
}

}  // namespace Platform::Vendors
