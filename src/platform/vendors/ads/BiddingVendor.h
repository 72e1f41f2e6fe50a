#pragma once
// The simulated header-bidding SDK (role "ads", records marked "sdk":"bidding"): initialized a
// frame after Initialize (app id), then banner and video bids for a slot, each answered once on
// the next frame with a response (success) or an error (no-fill; no-connection, as every bid is
// while the device is offline). With the outcome "never" it never initializes and never answers.
// The answer's object is handed to the caller as it is (a Bid), for the mediation to read.
//
// Records: initialize (app_id), banner_bid and video_bid (slot, width, height, network), and the
// answers bid_response and bid_error (slot, kind).

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <string_view>

#include "platform/vendors/SimulatedVendor.h"

namespace Platform::Vendors {

class BiddingVendor : public SimulatedVendor {
public:
    // The SDK's network values for the mediations it bids through.
    static constexpr const char* PrimaryMediationNetwork = "primary_mediation";
    static constexpr const char* LevelPlayNetwork = "level_play";

    // One answer: a response (Success) or an error.
    struct Bid {
        bool Success = false;
        std::string Kind;  // "banner" or "video"
        std::string Slot;
        int Width = 0;
        int Height = 0;
        std::string Network;
        // The response's price point, or the error's text.
        std::string Detail;

        nlohmann::ordered_json ToJson() const;
    };
    using Handler = std::function<void(const Bid&)>;

    static BiddingVendor& Instance();

    void Initialize(std::string_view appId);
    bool IsInitialized() const;
    void RequestBanner(std::string_view slot, int width, int height, std::string_view network, Handler success,
                       Handler failure);
    void RequestVideo(std::string_view slot, int width, int height, std::string_view network, Handler success,
                      Handler failure);

private:
    BiddingVendor();
    void OnReset() override;
    void Log(std::string_view call, nlohmann::ordered_json fields);
    void Request(const char* kind, std::string_view slot, int width, int height, std::string_view network,
                 Handler success, Handler failure);

    bool _initialized = false;
};

}  // namespace Platform::Vendors
