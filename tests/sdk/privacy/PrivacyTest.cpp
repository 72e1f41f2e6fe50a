#include "sdk/privacy/PrivacyTest.h"

#include <filesystem>
#include <fstream>

#include "platform/android/SharedPreferences.h"
#include "platform/lang/DateTime.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequestService.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/admin/RemoteConfigPanel.h"

namespace SdkTests {

Platform::EngineOptions PrivacyTest::MakeOptions() {
    Platform::EngineOptions options = SdkTest::MakeOptions();
    options.device.region = region;
    if (!adsAvailable) {
        const std::filesystem::path build = TempDir() / "build";
        std::filesystem::copy(SPYGLADE_ASSETS_DIR, build, std::filesystem::copy_options::recursive |
                                                              std::filesystem::copy_options::overwrite_existing);
        const std::filesystem::path resourceData = build / "Resources" / "ResourceData.json";
        nlohmann::json data = nlohmann::json::parse(std::ifstream(resourceData));
        data["AdsAvailable"] = false;
        std::ofstream(resourceData, std::ios::trunc) << data.dump(2);
        options.readOnlyDataPath = build;
    }
    return options;
}

void PrivacyTest::SetUp() {
    SdkTest::SetUp();
    Platform::PeerEndpoints::SetBaseUrl(Testing::RefusedPeerUrl);
}

void PrivacyTest::SetLocation(const SimulatedLocation& location) {
    using Velmo::Ostrel::GameData::GeoLocation;
    if (location.fresh || location.confident) {
        const Platform::DateTime refreshed(
            Platform::DateTime::Now().Ticks() - (location.fresh ? 0 : 10 * Platform::DateTime::TicksPerDay),
            Platform::DateTimeKind::Local);
        Platform::PlayerPrefs::SetString(GeoLocation::GEOLOCATION_LATEST_KEY, location.country);
        Platform::PlayerPrefs::SetString(GeoLocation::GEOLOCATION_LATEST_REGION_KEY, location.region);
        Platform::PlayerPrefs::SetString(GeoLocation::GEOLOCATION_REFRESH_KEY, std::to_string(refreshed.ToBinary()));
    }
    if (!location.requesting) return;
    peers.emplace();
    peers->Set("geo-country", location.country);
    peers->Set("geo-region", location.region);
    if (location.held) peers->Apply("fault /json/ stall 1");
    Platform::PeerEndpoints::SetBaseUrl(peers->BaseUrl());
}

void PrivacyTest::ReleaseLocation() { peers->Apply("clear /json/"); }

void PrivacyTest::SetRemoteValue(const std::string& key, const std::string& value) {
    Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[key] = value;
}

bool PrivacyTest::RunUntil(const std::function<bool()>& condition, int limit) {
    for (int frame = 0; frame < limit; ++frame) {
        if (condition()) return true;
        RunFrameKeepingPace(Frame);
    }
    return condition();
}

Platform::Vector2 PrivacyTest::ScreenCentre(const Platform::UI::Button& button) {
    const auto corners = dynamic_cast<const Platform::RectTransform&>(*button.GetTransform()).GetWorldCorners();
    return Platform::UI::RectTransformUtility::WorldToScreenPoint(nullptr, (corners[0] + corners[2]) * 0.5f);
}

Platform::UI::Button* PrivacyTest::ButtonPressedAt(Platform::Vector2 screenPoint) {
    using Platform::UI::EventSystem;
    EventSystem* events = EventSystem::Current();
    if (!events) events = Platform::GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Platform::UI::PointerEventData data(events);
    data.position = screenPoint;
    std::vector<Platform::UI::RaycastResult> hits;
    EventSystem::RaycastAll(data, hits);
    return hits.empty() ? nullptr : hits.front().gameObject->GetComponentInParent<Platform::UI::Button>();
}

std::vector<nlohmann::json> PrivacyTest::Events(std::string_view name) const {
    std::vector<nlohmann::json> events;
    for (const nlohmann::json& call : VendorCalls("analytics"))
        if (call.value("call", "") == "event" && call.value("name", "") == name) events.push_back(call["parameters"]);
    return events;
}

std::vector<std::string> PrivacyTest::ConsentCalls() const {
    std::vector<std::string> calls;
    for (const nlohmann::json& call : VendorCalls("consent")) {
        const std::string name = call.value("call", "");
        calls.push_back(name == "answer" ? "answer:" + call.value("to", "") : name);
    }
    return calls;
}

std::string PrivacyTest::StoredTCString() const {
    auto value = Platform::SharedPreferences::Default().Get("IABTCF_TCString");
    return value ? std::get<std::string>(*value) : std::string();
}

}  // namespace SdkTests
