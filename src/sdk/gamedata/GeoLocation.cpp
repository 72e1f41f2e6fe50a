/*
 * Finds the player's location with routines and keeps it in two places: _SessionLocation for this
 * run and PlayerPrefs across runs. RequestCountryCodeAsync starts Request when neither holds a
 * usable answer; Request fills both, while InvokeCallback watches _IsRequesting and then reads
 * GetLocationData. The proxy and mobile questions take their own path, where AskFlag queues
 * callbacks and RequestFlag answers the whole queue with one result. Both paths build their
 * address with FieldsUrl and download with Fetch.
 */
#include "sdk/gamedata/GeoLocation.h"

#include <cctype>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/lang/DateTime.h"
#include "platform/lang/IntegerParse.h"
#include "platform/loop/Time.h"
#include "platform/net/BaseUrlRule.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/WebRequest.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/Log.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/tools/JsonDictionary.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData {

namespace {

using Core::Internal::Tag;
using Platform::DateTime;
using Platform::PlayerPrefs;

// GetLocationData returns this without keeping it as the session's location, so a later call looks
// at the stored answer again.
const LocationData Fallback{"US", std::nullopt, "", false};

void Answer(const GeoLocation::Callback& callback, const LocationData& location) {
    if (!callback) return;
    Tools::Internal::ListenerControlExtensions::SafeInvoke(
        Tools::Internal::Listener<const LocationData&>("GeoLocation.RequestCountryCodeAsync callback", callback),
        location);
}

// The cast matters because std::isalnum is undefined for negative char values. FieldsUrl relies on
// this test to put the key into the query unescaped: an "&" in it would begin another parameter.
bool IsLettersAndDigits(std::string_view text) {
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
    return true;
}

// Clears the flag however the routine ends: at its end, or when its host goes and takes it along.
class RunningFlag {
public:
    explicit RunningFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~RunningFlag() { _flag = false; }
    // A copy's destructor would clear the flag while the routine still runs.
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;

private:
    bool& _flag;
};

// The answer's body when the request succeeded; none otherwise.
struct Fetched {
    // None also covers a refused address and a request that threw; a successful but empty body is
    // still a value.
    std::optional<std::string> body;
};

// Waits for the network, then GETs the URL with the time-out; the body of a successful answer.
Platform::Routine Fetch(std::string url, Fetched& fetched) {
    while (!Core::ConnectionListener::Reachable()) co_yield nullptr;
    // FieldsUrl gives the empty text when it refuses to ask; the body then stays none and the
    // caller takes its failure path.
    if (url.empty()) co_return;
    // Optional so that both can be made inside the try and still outlive it: the loop below polls
    // the operation, and the request is read last.
    std::optional<Platform::WebRequest> request;
    std::optional<Platform::WebRequestAsyncOperation> operation;
    try {
        request.emplace(Platform::WebRequest::Get(std::move(url)));
        request->SetTimeout(GeoLocation::RequestTimeoutSeconds);
        operation.emplace(request->SendWebRequest());
    } catch (const std::exception&) {
        co_return;
    }
    while (!operation->IsDone()) co_yield nullptr;
    if (request->Result() == Platform::WebRequestResult::Success) fetched.body = request->Text();
}

// The member's text; throws when the answer lacks it.
std::string Member(const Tools::JsonDictionary& answer, std::string_view name) {
    const Tools::JsonObject* member = answer.Find(name);
    if (!member || member->IsEmpty()) throw std::runtime_error("the answer has no " + std::string(name));
    return member->StringValue();
}

}  // namespace

// AskFlag hands these to a routine by reference, so they must outlive it, as statics do. Their
// requesting and pending members start from the defaults, false and empty.
GeoLocation::FlagRequest GeoLocation::_proxyRequest{PROXY_DATA_FIELD_ID, "proxy"};
GeoLocation::FlagRequest GeoLocation::_mobileDataRequest{MOBILE_DATA_FIELD_ID, "mobile"};

LocationData GeoLocation::GetLocationData() {
    if (_SessionLocation.IsIPBased) return _SessionLocation;
    if (!IsFresh()) return Fallback;
    // The continent is not among the stored values, so it is none here. With IsIPBased set, later
    // calls return this location for the rest of the run, even once the stored answer passes 7
    // days.
    _SessionLocation = {GetLastValidCountry(), std::nullopt, GetLastValidRegion(), true};
    return _SessionLocation;
}

bool GeoLocation::IsConfident() { return RefreshedWithin(30); }
bool GeoLocation::IsFresh() { return RefreshedWithin(7); }

std::string GeoLocation::GetLastValidCountry() { return PlayerPrefs::GetString(GEOLOCATION_LATEST_KEY, "TR"); }
std::string GeoLocation::GetLastValidRegion() { return PlayerPrefs::GetString(GEOLOCATION_LATEST_REGION_KEY, ""); }

// The comparison is strict: for 7 days, an answer stored on the 1st at noon is fresh until just
// before noon on the 8th. A missing moment reads as "0", and a text that does not parse ends in
// the catch.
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

// With nothing stored, the getters' defaults are what gets compared: a first answer of "TR" with
// an empty region writes neither key, and later reads still give those values through the
// defaults. Changing a default would therefore change what such players read back.
void GeoLocation::AddGeoLocation(const std::string& country, const std::string& region) {
    // The usual answer is the one stored: a write of the same value would change nothing.
    if (GetLastValidCountry() != country) PlayerPrefs::SetString(GEOLOCATION_LATEST_KEY, country);
    if (GetLastValidRegion() != region) PlayerPrefs::SetString(GEOLOCATION_LATEST_REGION_KEY, region);
}

// RefreshedWithin reads this text back with FromBinary; the two must keep the same form, or stored
// answers stop counting as fresh.
void GeoLocation::SetLastRefreshTime() {
    PlayerPrefs::SetString(GEOLOCATION_REFRESH_KEY, std::to_string(DateTime::Now().ToBinary()));
}

void GeoLocation::RequestCountryCodeAsync(Callback callback, float timeoutSeconds) {
    if (_IsRequesting) {
        if (callback) Core::RoutineManager::Invoke(InvokeCallback(std::move(callback), timeoutSeconds));
        return;
    }
    if (_SessionLocation.IsIPBased) {
        Answer(callback, _SessionLocation);
        return;
    }
    // Request is invoked first because InvokeCallback waits only while _IsRequesting is set; in
    // the other order it could find the flag down and answer at once.
    if (!IsFresh()) {
        Core::RoutineManager::Invoke(Request());
        Core::RoutineManager::Invoke(InvokeCallback(std::move(callback), timeoutSeconds));
        return;
    }
    Answer(callback, GetLocationData());
}

// Parameters by value: the routine outlives the call.
Platform::Routine GeoLocation::InvokeCallback(Callback callback, float timeoutSeconds) {
    // With the default 4 s and frames of 0.5 s, the loop yields eight times and then stops
    // waiting. A time-out of zero or less does not wait at all.
    double waited = 0;
    while (waited < timeoutSeconds && _IsRequesting) {
        co_yield nullptr;
        waited += Platform::Time::UnscaledDeltaTime();
    }
    // After a time-out the request goes on; this caller gets what is known now, usually the
    // fallback, and the late answer serves later calls.
    if (callback) callback(GetLocationData());
}

std::string GeoLocation::FieldsUrl(std::string_view fields) {
    const std::string base = Platform::PeerEndpoints::BaseUrl(PEER);
    if (!Platform::BaseUrlRule::IsAcceptable(base)) {
        Core::Log::Error(Tag::CLOUD, "The geolocation endpoint " + base +
                                         " is refused: it must be https:// with a host or http:// to a loopback host.");
        return {};
    }
    const std::string key = Platform::PeerEndpoints::Key(PEER);
    if (!IsLettersAndDigits(key)) {
        Core::Log::Error(Tag::CLOUD, "The geolocation key holds more than letters and digits; nothing is asked.");
        return {};
    }
    // Nothing needs escaping: the field masks are digits and the key has passed the check above.
    return base + "/json/?fields=" + std::string(fields) + "&key=" + key;
}

Platform::Routine GeoLocation::Request() {
    // Lives in the routine's frame, so the flag stays up across the yields and comes down at
    // whichever co_return is taken.
    RunningFlag running(_IsRequesting);
    while (!Core::ConnectionListener::Reachable()) co_yield nullptr;
    if (Core::ResourceData::GetStore() == Core::Store::Arcade) {
        _SessionLocation = {"US", std::nullopt, "", false};
        AddGeoLocation("US", "");
        // The refresh time makes the stored "US" fresh, so the next call finds an answer and
        // starts no request.
        SetLastRefreshTime();
        co_return;
    }
    // Fetch writes into this variable by reference; it stays alive because this routine is
    // suspended, not ended, while Fetch runs.
    Fetched fetched;
    co_yield Fetch(FieldsUrl(LOCATION_FIELDS), fetched);
    try {
        if (!fetched.body) throw std::runtime_error("no answer");
        const Tools::JsonObject tree = Tools::OstrelJson::Deserialize(*fetched.body);
        const Tools::JsonDictionary& answer = tree.DictValue();
        if (Member(answer, "status") != "success") co_return;
        // All three members are read before anything is stored, so an answer lacking one leaves
        // the session's and the stored location as they were.
        const std::string country = Member(answer, "countryCode");
        const std::string region = Member(answer, "region");
        const std::string continent = Member(answer, "continentCode");
        _SessionLocation = {country, continent, region, true};
        AddGeoLocation(country, region);
        SetLastRefreshTime();
        Core::Log::Info(Tag::CLOUD, "Geolocation received: " + country + " - " + region);
    } catch (const std::exception&) {
        Core::Log::Warning(Tag::CLOUD, "Failed to get geolocation");
    }
}

void GeoLocation::IsUsingProxyAsync(FlagCallback callback) { AskFlag(_proxyRequest, std::move(callback)); }
void GeoLocation::IsUsingMobileDataAsync(FlagCallback callback) { AskFlag(_mobileDataRequest, std::move(callback)); }

void GeoLocation::AskFlag(FlagRequest& request, FlagCallback callback) {
    // Queued before the test, so the callback is served whether or not a request already runs:
    // three calls during one request make one GET and three answers.
    request.pending.push_back(std::move(callback));
    if (request.requesting) return;
    // Set here rather than in the routine, so a second call cannot start another request before
    // the routine's first step.
    request.requesting = true;
    Core::RoutineManager::Invoke(RequestFlag(request));
}

Platform::Routine GeoLocation::RequestFlag(FlagRequest& request) {
    // Stays false when the fetch, the parse or the member lookup fails, so the waiting callbacks
    // are still answered.
    bool result = false;
    {
        Fetched fetched;
        co_yield Fetch(FieldsUrl(request.fields), fetched);
        try {
            if (!fetched.body) throw std::runtime_error("no answer");
            const Tools::JsonObject tree = Tools::OstrelJson::Deserialize(*fetched.body);
            const Tools::JsonObject* member = tree.DictValue().Find(request.member);
            if (!member || member->IsEmpty()) throw std::runtime_error("no member");
            result = member->BoolValue();
        } catch (const std::exception&) {
            Core::Log::Warning(Tag::CLOUD, std::string("Failed to get ") + request.member + " status");
        }
    }
    // The queue is taken over and the flag cleared before any callback runs. A callback that asks
    // again then starts a new request and joins the new queue, instead of growing the list this
    // loop walks.
    std::vector<FlagCallback> waiting = std::move(request.pending);
    request.pending.clear();
    request.requesting = false;
    for (const FlagCallback& callback : waiting)
        if (callback)
            Tools::Internal::ListenerControlExtensions::SafeInvoke(
                Tools::Internal::Listener<bool>(std::string("GeoLocation.") + request.member + " callback", callback),
                result);
}

// Resets only the members in memory: the answers in PlayerPrefs stay, and routines already invoked
// are not stopped.
void GeoLocation::ResetForTests() {
    _SessionLocation = {};
    _IsRequesting = false;
    _proxyRequest.requesting = _mobileDataRequest.requesting = false;
    _proxyRequest.pending.clear();
    _mobileDataRequest.pending.clear();
}

}  // namespace Velmo::Ostrel::GameData
