/*
 * Steers the price limits of an ad type from the fills it has seen, handing each new ceiling and
 * floor to the owner through the setters. A load registers the ad, derives both limits from the
 * best ad not yet shown and then updates the history; a failure moves the floor to another step;
 * showing an ad drops it from the candidates. Pause writes the state to the preferences, and
 * construction and resume read it back and decide whether the old visit goes on. The configuration
 * can be replaced at any time by fetch listeners, and its factors are looked up whenever a limit
 * is set.
 */
#include "sdk/monetization/FlowController.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/lang/DateTime.h"
#include "platform/lang/FloatText.h"
#include "platform/lang/NumberParse.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/BaseHostManager.h"
#include "sdk/core/Log.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/tools/JsonDictionary.h"
#include "sdk/tools/JsonObject.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Monetization {

namespace {
using Platform::PlayerPrefs;
using Platform::NumberParse::TryParseDouble;
using Platform::NumberParse::TryParseInt64;
using Tools::Internal::ListenerControlExtensions;

// Thousands separators are accepted within a number, but the history is split at its commas before
// parsing, so there a comma only parts two entries.
constexpr auto DoubleStyle = Platform::NumberStyles::Float | Platform::NumberStyles::AllowThousands;

std::string Text(double value) { return Platform::FloatText::ToString(value); }

// The stored text as a double; none when absent or not a number.
std::optional<double> StoredDouble(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    return TryParseDouble(PlayerPrefs::GetString(key), DoubleStyle);
}
}  // namespace

// The setters may already be called from inside this constructor, by SetFlowConfig and
// SetLatestData, so whatever they reach in the owner has to be ready before the controller is
// made.
FlowController::FlowController(AdType adType, ValueSetter ceilingSetter, ValueSetter floorSetter,
                               FlowSetter manualFlowSetter)
    : _adType(adType),
      _ceilingSetter(std::move(ceilingSetter)),
      _floorSetter(std::move(floorSetter)),
      _manualFlowSetter(std::move(manualFlowSetter)) {
    const std::string type = AdTypeName(adType);
    _logTag = "ADS_FLOW_" + type;
    _ecpmPrefKey = "OST.FlowECPM." + type;
    _timePrefKey = "OST.FlowTime." + type;
    _maxFillDataPrefKey = "OST.FlowFillData." + type;
    // Must come before SetLatestData, which needs the out-of-session limit and the ceiling factor.
    SetFlowConfig(adType);
    // The one-time listener is added only while FetchStatus is false. The periodic listener below
    // is added in either case.
    if (!GameData::RemoteConfigManager::FetchStatus()) {
        _fetchListener = Tools::Internal::Listener<bool>("SetFlowConfig", [this](bool succeeded) {
            if (succeeded) SetFlowConfig(_adType);
        });
        GameData::RemoteConfigManager::AddFetchListener(_fetchListener);
    }
    _periodicFetchListener = Tools::Internal::Action("SetFlowConfig", [this] { SetFlowConfig(_adType); });
    GameData::RemoteConfigManager::AddPeriodicFetchListener(_periodicFetchListener);
    SetLatestData();
    _pauseListener = Tools::Internal::Listener<bool>("OnPause", this, &FlowController::OnPause);
    Core::BaseHostManager::AddPauseListener(_pauseListener);
}

// An exception leaving a destructor would end the program, so anything thrown while removing the
// listeners is dropped.
FlowController::~FlowController() {
    // The lists outlive the controller; what it added must not call into it afterwards.
    try {
        // Empty when FetchStatus was already true at construction.
        if (_fetchListener) GameData::RemoteConfigManager::RemoveFetchListener(_fetchListener);
        GameData::RemoteConfigManager::RemovePeriodicFetchListener(_periodicFetchListener);
        Core::BaseHostManager::RemovePauseListener(_pauseListener);
    } catch (...) {
    }
}

std::int64_t FlowController::SecondsSinceEpoch() {
    // A tick is 100 nanoseconds, so ten million make a second. The division drops the fraction:
    // 25,000,000 ticks after the epoch give 2.
    return (Platform::DateTime::UtcNow().Ticks() - Platform::DateTime::UnixEpochTicks) / 10'000'000;
}

// Replaces the settings whole and reports whether the first floor factor is above 0. The ceiling
// and floor already handed out stay as they are until the next load, failure or resume sets them
// again.
void FlowController::SetFlowConfig(AdType adType) {
    _flowConfig = FlowConfig(adType);
    if (_manualFlowSetter) ListenerControlExtensions::SafeInvoke(_manualFlowSetter, FloorStepIsActive());
}

void FlowController::OnPause(bool paused) {
    if (paused)
        SaveLatestData();
    else
        SetLatestData();
}

void FlowController::SaveLatestData() const {
    // An empty history is not written, so a list stored earlier stays in the preferences.
    if (!_maxFillData.empty()) {
        std::string joined;
        for (std::size_t i = 0; i < _maxFillData.size(); ++i) {
            if (i > 0) joined += ',';
            joined += Text(_maxFillData[i]);
        }
        PlayerPrefs::SetString(_maxFillDataPrefKey, joined);
    }
    PlayerPrefs::SetString(_timePrefKey, std::to_string(_timeStamp));
    PlayerPrefs::SetString(_ecpmPrefKey, Text(_ceilingReferenceECPM));
    Core::Log::Info(_logTag, "Latest impression data is saved.");
}

// Rebuilds the history from the stored text, then compares the time since the stored stamp with
// the out-of-session limit to continue the visit or start a new one. The history in memory is
// dropped first, so on resume the stored list replaces it.
void FlowController::SetLatestData() {
    const std::int64_t now = SecondsSinceEpoch();
    _maxFillData.clear();
    std::string stored;
    if (PlayerPrefs::HasKey(_maxFillDataPrefKey)) {
        stored = PlayerPrefs::GetString(_maxFillDataPrefKey);
        double sum = 0;
        // Both views point into the stored text, which must stay unchanged during the loop. For
        // "12,,x,8" the history becomes 12 and 8, with an average of 10.
        std::string_view rest(stored);
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view part = rest.substr(0, comma);
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            if (part.empty()) continue;
            // A part that is not a number is skipped like an empty one.
            if (const std::optional<double> value = TryParseDouble(part, DoubleStyle)) {
                _maxFillData.push_back(*value);
                sum += *value;
            }
        }
        // With no readable entry the average keeps its former value, which is 1000 in a new
        // controller, and the division by zero is avoided.
        if (!_maxFillData.empty()) _averageMaxFillECPM = sum / static_cast<double>(_maxFillData.size());
    }
    // Without a readable time this stays 0, so the gap is the whole time since 1970, far above the
    // default limit of 7200 seconds, and a new visit starts.
    std::int64_t last = 0;
    if (PlayerPrefs::HasKey(_timePrefKey))
        last = TryParseInt64(PlayerPrefs::GetString(_timePrefKey), Platform::NumberStyles::Integer).value_or(0);
    // The comparison is strict: a gap exactly as long as the limit already starts a new visit.
    if (_flowConfig.GetOutSessionTimeLimit() > static_cast<float>(now - last)) {
        // A reference above 999 is at the reset value or higher, as in a new controller, so the
        // stored one is taken instead. A lower one is kept, and the in-session clock then runs on
        // through the pause.
        if (_ceilingReferenceECPM > 999) {
            SetCeilingECPM(StoredDouble(_ecpmPrefKey).value_or(CEILING_ECPM_RESET_VALUE));
            SetFloorECPM(0, 0);
            _initTime = now;
        }
        // Marks the visit as already having its history entry, so the next fill competes with the
        // last entry instead of adding one.
        _firstFillRegistered = true;
    } else {
        _initTime = now;
        _firstFillRegistered = false;
        // A new visit starts from the average of past visits: with an average of 10 and a factor
        // of 5 the ceiling is 50.
        SetCeilingECPM(_averageMaxFillECPM);
        SetFloorECPM(0, 0);
    }
    if (Core::Log::CompareLevel(Core::LogLevel::Info)) {
        Core::Log::Any(_logTag, "Time passed after last impression: " + std::to_string((now - last) / 60) + "mins");
        Core::Log::Any(_logTag, "Max fill ecpms loaded: " + stored + "(avg=" + Text(_averageMaxFillECPM) + ")");
        Core::Log::Any(_logTag, "Highest fill ecpm loaded: " + Text(_ceilingReferenceECPM));
    }
}

// Keeps the plain eCPM as the reference, which is what gets saved, and sends only the scaled value
// out. With the default settings 3 gives 15, while 0.02 gives 0.1 and is raised to 0.25.
void FlowController::SetCeilingECPM(double ecpm) {
    _ceilingReferenceECPM = ecpm;
    const double ceiling = std::max(static_cast<double>(_flowConfig.GetCeilingFactor()) * ecpm,
                                    static_cast<double>(_flowConfig.GetMinimumCeiling()));
    if (_ceilingSetter) ListenerControlExtensions::SafeInvoke(_ceilingSetter, ceiling);
    if (Core::Log::CompareLevel(Core::LogLevel::Info)) Core::Log::Info(_logTag, "ECPM ceiling is set to " + Text(ceiling));
}

// The index picks the factor, and the plain eCPM is kept so that a later failure can scale it
// again. With factors 0.8 and 0.5 and an eCPM of 10, index 0 gives 8, index 1 gives 5 and index 2
// gives 0.
void FlowController::SetFloorECPM(double ecpm, std::int32_t index) {
    _floorReferenceECPM = ecpm;
    _floorECPMFactor = _flowConfig.GetMinimumFloorFactorForIndex(index);
    const double floor = ecpm * _floorECPMFactor;
    if (_floorSetter) ListenerControlExtensions::SafeInvoke(_floorSetter, floor);
    if (Core::Log::CompareLevel(Core::LogLevel::Info)) Core::Log::Info(_logTag, "ECPM floor is set to " + Text(floor));
}

void FlowController::OnAdLoaded(const std::string& adId, const std::string& network, double revenue) {
    const double ecpm = revenue * 1000.0;
    // Comes before CheckLoadData so that the new ad is among the candidates for the best fill.
    RegisterFill(FlowFillData{adId, network, ecpm});
    CheckLoadData();
    RegisterMaxFill(ecpm);
}

void FlowController::RegisterFill(FlowFillData data) {
    const auto same = std::find_if(_filledAdData.begin(), _filledAdData.end(),
                                   [&](const auto& entry) { return entry.first == data.ID; });
    // A repeated ID overwrites its entry in place, so an ad has one entry and keeps its position.
    if (same != _filledAdData.end())
        same->second = std::move(data);
    else
        _filledAdData.emplace_back(data.ID, std::move(data));
    _timeStamp = SecondsSinceEpoch();
}

// Returns null when nothing is loaded. On a tie the ad loaded first wins. The pointer leads into
// _filledAdData and holds only until that list changes.
const FlowFillData* FlowController::GetFillDataWithBestECPM() const {
    const FlowFillData* best = nullptr;
    for (const auto& [id, data] : _filledAdData)
        if (!best || data.ECPM > best->ECPM) best = &data;
    return best;
}

void FlowController::CheckLoadData() {
    const FlowFillData* best = GetFillDataWithBestECPM();
    if (!best) return;
    const double bestEcpm = best->ECPM;
    // A successful load takes the floor back to step 0. The best fill may be an older ad still
    // waiting to be shown, not the one just loaded.
    SetFloorECPM(bestEcpm, 0);
    const std::int64_t now = SecondsSinceEpoch();
    // Checked only when an ad loads, so the reset comes with the first load after the limit has
    // passed. With the default of 3600 seconds, 3600 still keeps the ceiling and 3601 resets it.
    if (_flowConfig.GetInSessionTimeLimit() < now - _initTime) {
        _initTime = now;
        Core::Log::Info(_logTag, "Reset max ecpm limits due to in session time limit.");
        SetCeilingECPM(CEILING_ECPM_RESET_VALUE);
    } else {
        if (Core::Log::CompareLevel(Core::LogLevel::Info))
            Core::Log::Info(_logTag, "Filled max ecpm is: " + Text(bestEcpm) + " (" + best->Network + ")");
        SetCeilingECPM(bestEcpm);
    }
}

// Serves the log lines only; the average that starts a visit is computed in SetLatestData.
double FlowController::HistoryMean() const {
    if (_maxFillData.empty()) return 0;
    double sum = 0;
    for (const double value : _maxFillData) sum += value;
    return sum / static_cast<double>(_maxFillData.size());
}

void FlowController::RegisterMaxFill(double ecpm) {
    const bool logs = Core::Log::CompareLevel(Core::LogLevel::Info);
    // Within a visit the last entry can only rise: with 12 stored, a fill of 9 changes nothing and
    // 15 replaces it. The check for an empty history matters when a continued visit had no entry
    // stored.
    if (_firstFillRegistered && !_maxFillData.empty()) {
        const double old = _maxFillData.back();
        if (ecpm < old) return;
        _maxFillData.back() = ecpm;
        if (logs) {
            Core::Log::Info(_logTag, "Updated latest max fill ecpm: " + Text(ecpm) + " vs " + Text(old));
            Core::Log::Info(_logTag, "New average ecpm of max fills: " + Text(HistoryMean()));
        }
        return;
    }
    _firstFillRegistered = true;
    while (_maxFillData.size() >= MaxHistory) _maxFillData.erase(_maxFillData.begin());
    // The loop has left at most 10 entries, dropping the oldest first, so the list ends at 11 or
    // fewer even if a longer one was stored.
    _maxFillData.push_back(ecpm);
    if (logs) {
        Core::Log::Info(_logTag, "Registered a new max fill ecpm: " + Text(ecpm));
        Core::Log::Info(_logTag, "New max fill ecpm array length: " + std::to_string(_maxFillData.size()));
        Core::Log::Info(_logTag, "New average ecpm of max fills: " + Text(HistoryMean()));
    }
}

void FlowController::OnAdFailedToLoad(std::int32_t failCount) {
    // Tests the factor of the previous step, so it must run before SetFloorECPM overwrites it.
    // With factors 0.8 and 0.5 the first failure uses 0.5, the second runs past the list and gets
    // 0, and the third finds that 0 and resets the ceiling.
    if (_floorECPMFactor == 0) SetCeilingECPM(CEILING_ECPM_RESET_VALUE);
    SetFloorECPM(_floorReferenceECPM, failCount);
}

void FlowController::OnAdShown(const std::string& adId) {
    const auto found = std::find_if(_filledAdData.begin(), _filledAdData.end(),
                                    [&](const auto& entry) { return entry.first == adId; });
    if (found != _filledAdData.end()) {
        // From here on the ad no longer counts as best fill, but the limits move only with the
        // next load or failure.
        _filledAdData.erase(found);
        return;
    }
    Core::Log::Error(_logTag, "An ad with unregistered ID is being shown: " + adId +
                                  ". Registered ad data: " + FilledAdDataJson());
}

std::string FlowController::FilledAdDataJson() const {
    Tools::JsonDictionary all;
    for (const auto& [id, data] : _filledAdData) {
        Tools::JsonDictionary entry;
        entry.Set("ID", Tools::JsonObject(data.ID));
        entry.Set("Network", Tools::JsonObject(data.Network));
        entry.Set("ECPM", Tools::JsonObject(data.ECPM));
        all.Set(id, Tools::JsonObject(std::move(entry)));
    }
    return Tools::OstrelJson::Serialize(Tools::JsonObject(std::move(all)));
}

}  // namespace Velmo::Ostrel::Monetization
