#pragma once
// What the privacy tests share: the SDK started on the simulated Android device (region "DE"
// unless a test sets another), frames of a tenth of a second, the events the analytics vendor
// received and the calls the consent vendor received.

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/Button.h"
#include "sdk/SdkTest.h"
#include "support/PeerServer.h"

namespace SdkTests {

// Where the player is: the stored location (fresh: refreshed now; confident only: 10 days ago;
// neither: none stored) and whether the geolocation peer answers a request with it, at once or
// once the test releases it (ReleaseLocation).
struct SimulatedLocation {
    std::string country;
    std::string region;
    bool fresh = false;
    bool confident = false;
    bool requesting = false;
    bool held = false;
};

class PrivacyTest : public SdkTest {
protected:
    static constexpr double Frame = 0.1;

    Platform::EngineOptions MakeOptions() override;
    // No geolocation peer to ask unless the test's location has one (SetLocation).
    void SetUp() override;
    void Start() { StartEngine(); }
    // A remote-configuration value, as the admin panel overrides it.
    static void SetRemoteValue(const std::string& key, const std::string& value);
    // Runs frames until the condition holds; whether it did within the limit. While a web request
    // is in flight a frame waits for it, at most a frame's length of wall time, as on a device.
    bool RunUntil(const std::function<bool()>& condition, int limit = 200);

    // The parameters of each event of that name the analytics vendor received, in order.
    std::vector<nlohmann::json> Events(std::string_view name) const;
    // The "call" of each record of the consent vendor, answers as "answer:<call answered>".
    std::vector<std::string> ConsentCalls() const;
    std::string StoredTCString() const;
    void SetLocation(const SimulatedLocation& location);
    // The held answer of the geolocation peer goes out.
    void ReleaseLocation();
    // Where a popup's button shows on the screen (the SDK canvas overlays it), and the button a
    // press there reaches: the top hit's (with an event system made when there is none), or nullptr.
    static Platform::Vector2 ScreenCentre(const Platform::UI::Button& button);
    static Platform::UI::Button* ButtonPressedAt(Platform::Vector2 screenPoint);

    std::string region = "DE";
    // The geolocation peer, once a test's location is requested.
    std::optional<Spyglade::Tools::PeerServer> peers;
    // A build without ads: the shipped settings assets with "AdsAvailable" false.
    bool adsAvailable = true;
};

}  // namespace SdkTests
