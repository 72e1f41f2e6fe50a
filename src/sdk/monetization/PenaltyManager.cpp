/*
 * Tracks how many interstitials were watched and missed in the latest sessions and turns a low
 * watched share into a heavier offline penalty. Init loads two count lists from PlayerPrefs, one
 * number per session with the newest last. The Register methods raise the last number, and
 * HandleData writes the lists back on pause. SetStatus works out the level while the connection is
 * down; ChangeStatus stores and announces it. Init has to come first, because it sets the session
 * limit, and at limit 0 the Register methods do nothing.
 */
#include "sdk/monetization/PenaltyManager.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "platform/lang/IntegerParse.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/tools/JsonDictionary.h"

namespace Velmo::Ostrel::Monetization {

namespace {

using Platform::PlayerPrefs;
using Tools::JsonArray;
using Tools::JsonDictionary;
using Tools::JsonObject;

JsonDictionary DefaultConfig() {
    JsonDictionary config;
    config.Set("session_count", JsonObject(0));
    config.Set("session_limit", JsonObject(10));
    config.Set("minimum_progress", JsonObject(PenaltyManager::DefaultMinimumProgress));
    config.Set("thresholds", JsonObject(JsonArray{JsonObject(10), JsonObject(25), JsonObject(50), JsonObject(75)}));
    return config;
}

// "3,0,1": the counts in order; an item that is no number is skipped.
std::vector<int> ParseCounts(std::string_view text) {
    std::vector<int> counts;
    if (text.empty()) return counts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // For the last item comma is npos, and substr then takes the rest of the text.
        const std::string_view item = text.substr(start, comma == std::string_view::npos ? comma : comma - start);
        try {
            counts.push_back(Platform::IntegerParse::ParseInt32(item));
        } catch (const std::exception&) {
            // A damaged entry costs that session's count, not the whole record.
        }
        if (comma == std::string_view::npos) return counts;
        start = comma + 1;
    }
}

std::string CountsText(const std::vector<int>& counts) {
    std::string text;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(counts[i]);
    }
    return text;
}

int Sum(const std::vector<int>& counts) { return std::accumulate(counts.begin(), counts.end(), 0); }

// Erases from the front, where the oldest sessions are: {3,0,1} with 2 kept becomes {0,1}. A kept
// value of 0 or less empties the list.
void DropOldest(std::vector<int>& counts, int kept) {
    const std::size_t keep = static_cast<std::size_t>(std::max(kept, 0));
    if (counts.size() > keep) counts.erase(counts.begin(), counts.end() - static_cast<std::ptrdiff_t>(keep));
}

}  // namespace

void PenaltyManager::Init() {
    if (_Initialized) return;
    _Initialized = true;
    // A player with purchases gets no penalty: the saved counts are not loaded, no pause,
    // connection or session listener is added, and limit 0 stops the counting.
    if (GameData::RevenueTracker::GetTotalPurchased() > 0) {
        RegisterInAppPurchase();
        _SessionCount = 0;
    } else {
        const JsonDictionary config = GameData::RemoteConfigManager::GetJsonDictionary(PENALTY_CONFIG_KEY, DefaultConfig());
        const JsonObject* limit = config.Find("session_limit");
        // A missing or negative limit becomes 0, which turns counting off.
        _SessionCount = limit ? std::max(limit->IntValue(), 0) : 0;
        const JsonObject* minimum = config.Find("minimum_progress");
        _MinimumProgress = minimum ? minimum->IntValue() : DefaultMinimumProgress;
        LoadData();
        // The running session needs its own entry at the end of both lists. A restart within the
        // same session goes on with the loaded last entry instead.
        if (Core::SessionTracker::IsNewSession() || _MissedInterstitialData.empty() || _WatchedInterstitialData.empty())
            AddNewSessionData();
        Core::BaseHostManager::AddPauseListener({"PenaltyManager.HandleData", &PenaltyManager::HandleData});
        Core::ConnectionListener::AddPersistentListener(
            {"PenaltyManager.HandleConnectionStatus", &PenaltyManager::HandleConnectionStatus});
        // The tracker begins a subsession a frame after the host's resume: a new session comes
        // from the tracker itself.
        Core::SessionTracker::AddSessionStartListener({"PenaltyManager.AddNewSessionData", &PenaltyManager::AddNewSessionData});
        _Thresholds.clear();
        if (const JsonObject* thresholds = config.Find("thresholds")) {
            const JsonArray& percents = thresholds->ArrayValue();
            // The percents become shares, 25 to 0.25, to compare with the watched ratio. The cap
            // also bounds the penalty level, since SetStatus uses the number of thresholds above
            // the share as the level.
            for (std::size_t i = 0; i < std::min(percents.size(), MaxThresholds); ++i)
                _Thresholds.push_back(static_cast<float>(percents[i].IntValue()) / 100.0f);
        }
        // Has to follow the loading of counts and thresholds, as SetStatus reads both.
        SetStatus();
    }
    // Listeners in _OnStatusChanged last only until a scene unloads; those in
    // _OnStatusChangedPersistent stay.
    Platform::SceneManager::Current().SceneUnloaded.Add([](Platform::Scene&) { _OnStatusChanged.Clear(); });
}

void PenaltyManager::LoadData() {
    _MissedInterstitialData = ParseCounts(PlayerPrefs::GetString(MISSED_INTERSTITIAL_DATA_KEY, ""));
    _WatchedInterstitialData = ParseCounts(PlayerPrefs::GetString(WATCHED_INTERSTITIAL_DATA_KEY, ""));
}

void PenaltyManager::HandleData(bool paused) {
    if (!paused) {
        if (_MissedInterstitialData.empty() || _WatchedInterstitialData.empty()) AddNewSessionData();
        return;
    }
    if (!_DataChanged) return;
    PlayerPrefs::SetString(MISSED_INTERSTITIAL_DATA_KEY, CountsText(_MissedInterstitialData));
    PlayerPrefs::SetString(WATCHED_INTERSTITIAL_DATA_KEY, CountsText(_WatchedInterstitialData));
}

// Both lists grow and shrink together, so the same position means the same session in each. At
// limit 0 the new entries are dropped at once and the lists stay empty.
void PenaltyManager::AddNewSessionData() {
    _MissedInterstitialData.push_back(0);
    _WatchedInterstitialData.push_back(0);
    DropOldest(_MissedInterstitialData, _SessionCount);
    DropOldest(_WatchedInterstitialData, _SessionCount);
    _DataChanged = true;
}

void PenaltyManager::RegisterInterstitialWatched() { Register(_WatchedInterstitialData); }
void PenaltyManager::RegisterInterstitialMissed() { Register(_MissedInterstitialData); }

void PenaltyManager::Register(std::vector<int>& counts) {
    // At limit 0 AddNewSessionData leaves the lists empty, and back() below would have no element
    // to raise.
    if (_SessionCount == 0) return;
    if (counts.empty()) AddNewSessionData();
    ++counts.back();
    _DataChanged = true;
    SetStatus();
}

void PenaltyManager::RegisterInAppPurchase() {
    // Without thresholds SetStatus stops before working out a level, so later counts cannot bring
    // a penalty back in this run.
    _Thresholds.clear();
    ChangeStatus(Penalty::None);
}

float PenaltyManager::GetWatchedInterstitialRatio() {
    const int missed = Sum(_MissedInterstitialData);
    // Nothing missed counts as everything watched, which also avoids dividing 0 by 0 when both
    // lists are empty.
    if (missed == 0) return 1.0f;
    const int watched = Sum(_WatchedInterstitialData);
    return static_cast<float>(watched) / static_cast<float>(missed + watched);
}

// Applies at once, even while online. SetStatus then prefers the forced level to the computed one
// until None is forced.
void PenaltyManager::ForcePenaltyStatus(Penalty penalty) {
    _ForcedStatus = penalty;
    ChangeStatus(penalty);
}

// Being online lifts any penalty, a forced one included; losing the connection brings the forced
// or computed level back.
void PenaltyManager::HandleConnectionStatus(bool reachable) {
    if (reachable)
        ChangeStatus(Penalty::None);
    else
        SetStatus();
}

void PenaltyManager::SetStatus() {
    if (Core::ConnectionListener::Reachable()) return;
    if (_ForcedStatus != Penalty::None) {
        ChangeStatus(_ForcedStatus);
        return;
    }
    // No level is computed before the list holds as many sessions as the limit, so with limit 10
    // the first nine sessions leave the status as it is.
    if (_Thresholds.empty() || _MissedInterstitialData.size() < static_cast<std::size_t>(std::max(_SessionCount, 0)) ||
        Core::UserData::GetProgress() < _MinimumProgress)
        return;
    const float share = GetWatchedInterstitialRatio();
    // The level is the number of thresholds the share falls below, whatever their order. With
    // 0.10, 0.25, 0.50 and 0.75, 3 watched and 7 missed give 0.3; two thresholds lie above it, so
    // the level is 2, Yellow.
    const auto above = std::count_if(_Thresholds.begin(), _Thresholds.end(), [share](float t) { return t > share; });
    ChangeStatus(static_cast<Penalty>(above));
}

void PenaltyManager::ChangeStatus(Penalty penalty) {
    // Listeners hear only real changes; SetStatus runs after every count and often finds the same
    // level.
    if (penalty == _Status) return;
    // Stored before the calls, so a listener that reads the status sees the new level.
    _Status = penalty;
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnStatusChanged, penalty);
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnStatusChangedPersistent, penalty);
}

void PenaltyManager::ResetForTests() {
    _Status = _ForcedStatus = Penalty::None;
    _DataChanged = _Initialized = false;
    _SessionCount = 0;
    _MinimumProgress = DefaultMinimumProgress;
    _Thresholds.clear();
    _MissedInterstitialData.clear();
    _WatchedInterstitialData.clear();
    _OnStatusChanged.Clear();
    _OnStatusChangedPersistent.Clear();
}

}  // namespace Velmo::Ostrel::Monetization
