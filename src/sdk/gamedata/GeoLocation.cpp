#include "sdk/gamedata/GeoLocation.h"

#include <cstdint>
#include <exception>

#include "platform/lang/DateTime.h"
#include "platform/lang/IntegerParse.h"
#include "platform/loop/Time.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/RoutineManager.h"

namespace Velmo::Ostrel::GameData {

namespace {
using Platform::DateTime;
using Platform::PlayerPrefs;

const LocationData Fallback{"US", std::nullopt, "", false};
}  // namespace

LocationData GeoLocation::GetLocationData() {
    if (_SessionLocation.IsIPBased) return _SessionLocation;
    if (!IsFresh()) return Fallback;
    _SessionLocation = {GetLastValidCountry(), std::nullopt, GetLastValidRegion(), true};
    return _SessionLocation;
}

bool GeoLocation::IsConfident() { return RefreshedWithin(30); }
bool GeoLocation::IsFresh() { return RefreshedWithin(7); }

std::string GeoLocation::GetLastValidCountry() { return PlayerPrefs::GetString(GEOLOCATION_LATEST_KEY, "TR"); }
std::string GeoLocation::GetLastValidRegion() { return PlayerPrefs::GetString(GEOLOCATION_LATEST_REGION_KEY, ""); }

bool GeoLocation::RefreshedWithin(int days) {
    std::int64_t refresh = 0;
    try {
        refresh = DateTime::FromBinary(
                      Platform::IntegerParse::ParseInt64(PlayerPrefs::GetString(GEOLOCATION_REFRESH_KEY, "0")))
                      .Ticks();
    } catch (const std::exception&) {
        return false;
    }
    // The stored moment is a local time; so is now.
    return refresh + days * DateTime::TicksPerDay > DateTime::Now().Ticks();
}

void GeoLocation::SetRequestAnswer(std::optional<LocationData> answer, float delaySeconds) {
    _requestAnswer = std::move(answer);
    _requestDelay = delaySeconds;
}

void GeoLocation::RequestCountryCodeAsync(std::function<void(const LocationData&)> callback, float timeoutSeconds) {
    if (_SessionLocation.IsIPBased || IsFresh()) {
        if (callback) callback(GetLocationData());
        return;
    }
    if (!_IsRequesting && _requestAnswer) {
        _IsRequesting = true;
        Core::RoutineManager::Invoke(Request(*_requestAnswer, _requestDelay));
    }
    Core::RoutineManager::Invoke(CallBackWhenDone(std::move(callback), timeoutSeconds));
}

// Parameters by value: the routines outlive the call.
Platform::Routine GeoLocation::Request(LocationData answer, float delaySeconds) {
    const double start = Platform::Time::RealtimeSinceStartup();
    while (Platform::Time::RealtimeSinceStartup() - start < delaySeconds) co_yield nullptr;
    answer.IsIPBased = true;
    _SessionLocation = answer;
    PlayerPrefs::SetString(GEOLOCATION_LATEST_KEY, answer.CountryCode);
    PlayerPrefs::SetString(GEOLOCATION_LATEST_REGION_KEY, answer.Region);
    PlayerPrefs::SetString(GEOLOCATION_REFRESH_KEY, std::to_string(DateTime::Now().ToBinary()));
    _IsRequesting = false;
}

Platform::Routine GeoLocation::CallBackWhenDone(std::function<void(const LocationData&)> callback,
                                                float timeoutSeconds) {
    const double start = Platform::Time::RealtimeSinceStartup();
    while (_IsRequesting && Platform::Time::RealtimeSinceStartup() - start < timeoutSeconds) co_yield nullptr;
    if (callback) callback(GetLocationData());
}

void GeoLocation::ResetForTests() {
    _SessionLocation = {};
    _IsRequesting = false;
    _requestAnswer.reset();
    _requestDelay = 0;
}

}  // namespace Velmo::Ostrel::GameData
