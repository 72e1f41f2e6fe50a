/*
 * Turns bid requests into calls on the header-bidding SDK and wraps the caller's callback into the
 * two handlers that SDK expects. No state is kept here between requests: the ad unit and the
 * callback travel inside the handlers until the answer comes.
 */
#include "sdk/monetization/internal/AmazonInterpreterAndroid.h"

#include <memory>
#include <utility>

#include "platform/render/Screen.h"
#include "platform/vendors/ads/BiddingVendor.h"

namespace Velmo::Ostrel::Monetization::Internal {

namespace {
using Platform::Vendors::BiddingVendor;

// Mediations other than LevelPlay fall through to the primary network value, so a newly added one
// gets that value unless it is handled here.
const char* NetworkOf(Mediations mediation) {
    return mediation == Mediations::LevelPlay ? BiddingVendor::LevelPlayNetwork : BiddingVendor::PrimaryMediationNetwork;
}

// The success and failure handlers of one request: each hands the SDK's object on under its key.
std::pair<BiddingVendor::Handler, BiddingVendor::Handler> Handlers(const std::string& adUnit,
                                                                   BaseAmazonInterpreter::BidCallback callback) {
    // Both handlers need the callback, so it is moved once into shared storage and freed when the
    // last handler holding it goes.
    auto shared = std::make_shared<BaseAmazonInterpreter::BidCallback>(std::move(callback));
    auto answer = [adUnit, shared](const char* key) {
        return [adUnit, shared, key](const BiddingVendor::Bid& bid) {
            // An empty callback is skipped, since calling it would throw. The any holds a copy of
            // the bid under both keys, so a receiver must cast it to BiddingVendor::Bid for an
            // error as well as for a response.
            if (*shared) (*shared)(adUnit, key, std::any(bid));
        };
    };
    return {answer(BaseAmazonInterpreter::ResponseKey), answer(BaseAmazonInterpreter::ErrorKey)};
}
}  // namespace

void AmazonInterpreterAndroid::Initialize(const std::string& key) { BiddingVendor::Instance().Initialize(key); }

bool AmazonInterpreterAndroid::IsInitialized() const { return BiddingVendor::Instance().IsInitialized(); }

void AmazonInterpreterAndroid::RequestBanner(const std::string& adUnit, const std::string& uuid, BidCallback callback,
                                             bool isLeader, Mediations mediation) {
    auto [success, failure] = Handlers(adUnit, std::move(callback));
    BiddingVendor::Instance().RequestBanner(uuid, isLeader ? 728 : 320, isLeader ? 90 : 50, NetworkOf(mediation),
                                            std::move(success), std::move(failure));
}

void AmazonInterpreterAndroid::RequestVideoAd(const std::string& adUnit, const std::string& uuid, BidCallback callback,
                                              Mediations mediation) {
    auto [success, failure] = Handlers(adUnit, std::move(callback));
    // The screen size is read at each request and not cached here.
    BiddingVendor::Instance().RequestVideo(uuid, Platform::Screen::Width(), Platform::Screen::Height(),
                                           NetworkOf(mediation), std::move(success), std::move(failure));
}

}  // namespace Velmo::Ostrel::Monetization::Internal
