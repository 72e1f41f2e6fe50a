/*
 * Decides whether this player sends a given event, from rate maps that start empty and are filled
 * from remote configuration. Init reads them once and leaves SetRates as the fetch listener; the
 * checks then only look up the maps held at that moment. An event for analytics must pass its
 * parameter rates and then its own rate, while attribution looks at the event's rate alone. Until
 * rates have been read, the empty tables give each event the rate 100.
 */
#include "sdk/gamedata/internal/EventRate.h"

#include <map>

#include "sdk/core/UserData.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/internal/BaseRemoteConfigManager.h"
#include "sdk/gamedata/internal/RemoteJsonMembers.h"

namespace Velmo::Ostrel::GameData::Internal {

namespace {
constexpr std::int32_t RateWithoutDefault = 100;

bool GroupIncludes(std::int32_t rate) { return Core::UserData::GroupIncludes(rate); }
}  // namespace

EventRate::RateTable::RateTable(std::vector<std::pair<std::string, std::int32_t>> ordered)
    : members(std::move(ordered)) {
    // The first of two members of one name decides, as the first found in order would.
    for (const auto& [name, rate] : members) exact.emplace(name, rate);
}

bool EventRate::RateTable::Includes(std::string_view eventName) const {
    // An exact name wins even over a pattern that stands earlier: with "level_*" at 10 before
    // "level_1" at 50, the event "level_1" gets 50 and "level_2" gets 10.
    if (const auto found = exact.find(eventName); found != exact.end()) return GroupIncludes(found->second);
    for (const auto& [pattern, rate] : members)
        if (CheckMatch(eventName, pattern)) return GroupIncludes(rate);
    const auto fallback = exact.find(DEFAULT_KEY);
    return GroupIncludes(fallback != exact.end() ? fallback->second : RateWithoutDefault);
}

namespace {
// Init registers this action and ResetForTests removes the same one, so the name and function
// can't drift apart between the two.
const Tools::Internal::Action& SetRatesListener() {
    static const Tools::Internal::Action listener("SetRates", &EventRate::SetRates);
    return listener;
}
}  // namespace

void EventRate::Init() {
    SetRates();
    RemoteConfigManager::AddFetchListener(SetRatesListener());
}

void EventRate::SetRates() {
    if (auto rates = RemoteJsonMembers::Read<std::int32_t>(FIREBASE_RATE_KEY))
        _FirebaseRateDict = RateTable(std::move(*rates));
    if (auto rates = RemoteJsonMembers::Read<std::int32_t>(APPSFLYER_RATE_KEY))
        _AppsflyerRateDict = RateTable(std::move(*rates));
    using PerParameter = std::map<std::string, std::vector<ParamRate>>;
    if (auto events = RemoteJsonMembers::Read<PerParameter>(PARAM_RATE_KEY)) {
        // Built aside and moved in when complete, so the checks never meet a half-filled map. The
        // entries of a parameter keep their order, which decides between overlapping ones.
        ParamRates rates;
        for (auto& [eventName, parameters] : *events) {
            TextMap<std::vector<ParamRate>>& entry = rates[eventName];
            for (auto& [key, values] : parameters) entry.emplace(key, std::move(values));
        }
        _ParamRateDict = std::move(rates);
    }
}

bool EventRate::CheckMatch(std::string_view eventName, std::string_view match) {
    const std::size_t firstStar = match.find('*');
    if (firstStar == std::string_view::npos) return false;
    const std::string_view first = match.substr(0, firstStar);
    if (!first.empty() && eventName.find(first) != 0) return false;
    const std::size_t lastStar = match.rfind('*');
    // Each middle part on its own: its first occurrence in the whole name, at 1 or later.
    std::size_t start = firstStar + 1;
    // With a single "*" start is already past lastStar and the loop is skipped. Otherwise a "*"
    // remains at or after start, so end is always found.
    while (start <= lastStar) {
        const std::size_t end = match.find('*', start);
        const std::string_view part = match.substr(start, end - start);
        if (!part.empty()) {
            const std::size_t position = eventName.find(part);
            if (position == std::string_view::npos || position == 0) return false;
        }
        if (end == lastStar) break;
        start = end + 1;
    }
    const std::string_view last = match.substr(lastStar + 1);
    if (last.empty()) return true;
    const std::size_t position = eventName.find(last);
    // For "level_*_end" and "level_12_end" the last part is found at 8, and 12 - 4 = 8, a match.
    // The npos test is needed: a last part one character longer than the name makes the
    // subtraction wrap round to npos itself.
    return position != std::string_view::npos && position == eventName.size() - last.size();
}

bool EventRate::CheckFirebaseEvent(std::string_view eventName, const std::vector<EventParam>* eventParams) {
    // Both tests compare the same player group, so rates don't multiply: a parameter rate of 50
    // and an event rate of 20 leave the players of the 20.
    if (!CheckEventParams(eventName, eventParams)) return false;
    return _FirebaseRateDict.Includes(eventName);
}

bool EventRate::CheckAppsflyerEvent(std::string_view eventName) { return _AppsflyerRateDict.Includes(eventName); }

bool EventRate::CheckEventParams(std::string_view eventName, const std::vector<EventParam>* eventParams) {
    if (!eventParams || eventParams->empty() || !_ParamRateDict) return true;
    const auto event = _ParamRateDict->find(eventName);
    if (event == _ParamRateDict->end()) return true;
    for (const EventParam& parameter : *eventParams) {
        const auto rates = event->second.find(parameter.Key());
        if (rates == event->second.end()) continue;
        const std::string text = parameter.ToInvariantString();
        for (const ParamRate& entry : rates->second) {
            // The first entry that fits the value decides and the rest are passed over, so "gold"
            // at 50 before "*" at 10 gives "gold" 50. One excluding parameter is enough to drop
            // the event.
            if (entry.value != text && !CheckMatch(text, entry.value)) continue;
            if (!GroupIncludes(entry.rate)) return false;
            break;
        }
    }
    return true;
}

void EventRate::ResetForTests() {
    BaseRemoteConfigManager::OnFetchSucceeded.Remove(SetRatesListener());
    _FirebaseRateDict = RateTable();
    _AppsflyerRateDict = RateTable();
    _ParamRateDict.reset();
}

}  // namespace Velmo::Ostrel::GameData::Internal
