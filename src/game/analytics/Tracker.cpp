/*
 * Turns game events into analytics events and user properties for the adapter given to Initialize.
 * An event method packs its arguments into one value and hands it to TrySendEvent with a lambda
 * that captures nothing. Unless sending is switched off, the lambda runs at once, builds the
 * parameters and calls the adapter, through LogNamed for events sent by name. Failures inside it
 * are logged and do not reach the game. Mode, level offset and balances are read while sending,
 * and long texts are split into numbered parameters.
 */
#include "game/analytics/Tracker.h"

#include <fmt/format.h>

#include <exception>
#include <tuple>

#include "game/ingame/data/LevelData.h"
#include "game/ingame/session/GameSession.h"
#include "game/ingame/session/GameSessionAdmin.h"
#include "game/main/Game.h"
#include "game/meta/eliterounds/EliteRoundsEvent.h"
#include "game/persistentdata/PersistentDataHandler.h"
#include "game/utilities/MiscUtilities.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/ostrel/interfaces/IOstrelAnalytics.h"
#include "kivo/systems/ostrel/interfaces/IOstrelUserData.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"
#include "platform/lang/Utf16.h"
#include "platform/object/Exceptions.h"

namespace ZuvodoRazidav::Analytics {

using Kivo::Core::Logging::KivoLogger;
using Meta::EliteRounds::EliteRoundsEvent;

namespace {

// Turns a missing handler into an exception. Inside a send action TrySendEvent logs it and the
// event is lost; from Initialize or a direct call to a utility it reaches the caller.
PersistentData::PersistentDataHandler& Data() {
    PersistentData::PersistentDataHandler* handler = Main::Game::PersistentDataHandler();
    if (!handler) throw Platform::NullReferenceException("The game's stored values are not made yet.");
    return *handler;
}

// A null level throws, so an event that needs a level id is dropped as a whole and not sent
// without the id.
const std::string& LevelIdOf(const InGame::Data::LevelData* levelData) {
    if (!levelData) throw Platform::NullReferenceException("The event has no level.");
    return levelData->Id();
}

// Length limits are counted in UTF-16 units, not in the bytes of the std::string. An "é" takes two
// bytes in UTF-8 but counts as one.
std::size_t Length(std::string_view text) { return Platform::Utf16::Length(text); }

// The "\"key\":digits" pairs of a flat JSON object, in order.
std::vector<std::string_view> JsonPairs(std::string_view json) {
    // The views point into json, so they are valid only while the caller's text lives. In
    // {"ab":12,"c":3} the first key opens at 1 and closes at 4, and its digits run from 6 up to 8,
    // giving "ab":12. The scan goes on from 8 and finds "c":3.
    std::vector<std::string_view> pairs;
    std::size_t pos = 0;
    while (pos < json.size()) {
        if (json[pos] != '"') {
            ++pos;
            continue;
        }
        const std::size_t close = json.find('"', pos + 1);
        // For a found close, end is the position just after the colon. The order of the tests
        // below matters: a missing quote is caught first, and end is checked against the size
        // before json[close + 1] is read.
        std::size_t end = close == std::string_view::npos ? close : close + 2;
        if (close == std::string_view::npos || close == pos + 1 || end > json.size() || json[close + 1] != ':') {
            ++pos;
            continue;
        }
        const std::size_t digits = end;
        while (end < json.size() && json[end] >= '0' && json[end] <= '9') ++end;
        // A value that does not start with a digit, such as -1 or a quoted text, makes no pair.
        // Moving on by one character, not past the key, lets each later quote be tried as the
        // start of a key.
        if (end == digits) {
            ++pos;
            continue;
        }
        pairs.push_back(json.substr(pos, end - pos));
        pos = end;
    }
    return pairs;
}

}  // namespace

// ---- life cycle

void Tracker::Initialize(Kivo::Systems::Ostrel::Interfaces::IOstrelAnalytics* analytics,
                         Kivo::Systems::Ostrel::Interfaces::IOstrelUserData* userData) {
    // A null adapter is accepted here, but Analytics() then throws at the first use.
    _analytics = analytics;
    // The listener holds userData as a plain pointer, so the object must live as long as the
    // listener can be called. Without userData no progress is forwarded. The stored values must
    // already exist here, because Data() throws otherwise and nothing in this method catches it.
    if (userData)
        Data().CurrentLevel.ValueChanged.Add([userData](const int& index) { userData->SetProgress(index); });
    // Once, however often the game starts.
    Kivo::Systems::UISystem::UIAdmin::TopViewControllerDidChange.Remove(&OnUIAdminOnTopViewControllerDidChange);
    Kivo::Systems::UISystem::UIAdmin::TopViewControllerDidChange.Add(&OnUIAdminOnTopViewControllerDidChange);
}

// A screen that is null or no longer valid leaves the last reported name in place.
void Tracker::OnUIAdminOnTopViewControllerDidChange(Kivo::Systems::UISystem::ViewControllerBase* vc) {
    if (!Platform::Object::IsValid(vc)) return;
    SetUserProperty("last_screen", vc->ScreenName());
}

// The switch stops only what goes through TrySendEvent. User properties, such as the last screen,
// are still set while events are off.
void Tracker::SetIsEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    KivoLogger::Info(fmt::format("Tracker events enabled: {0}", isEnabled ? "True" : "False"));
}

// Runs outside TrySendEvent, so a missing adapter throws to the caller.
void Tracker::SetUserProperty(const std::string& key, const std::string& value) { Analytics().SetUserProperty(key, value); }

// Restores the adapter and the switch to their starting values. Listeners added by Initialize stay
// registered.
void Tracker::ResetForTests() {
    _analytics = nullptr;
    _isEnabled = true;
}

// The one access point to the adapter: a use before Initialize becomes an exception, which
// TrySendEvent logs when it comes from a send action.
Kivo::Systems::Ostrel::Interfaces::IOstrelAnalytics& Tracker::Analytics() {
    if (!_analytics) throw Platform::NullReferenceException("Tracker is not initialized: no analytics adapter.");
    return *_analytics;
}

// The action is called before this returns, which is why the event methods can put pointers to
// their string parameters in args without copying the texts. An action that kept args for later
// would be left with dangling pointers.
template <typename TArgs>
void Tracker::TrySendEvent(const TArgs& args, SendAction<TArgs> action) {
    // While events are off the action is not run at all, so its lookups of level, session and
    // stored values do not happen either.
    if (!action || !_isEnabled) return;
    // The try covers building the parameters as well as the adapter call, so a missing level or
    // session costs one event and a log line but does not interrupt play.
    try {
        action(args);
    } catch (const std::exception& exception) {
        KivoLogger::Error("Tracker TryInvoke", nullptr, std::nullopt, &exception);
    } catch (...) {
        // Catches whatever is not a std::exception; there is no object to describe, so only the
        // place is logged.
        KivoLogger::Error("Tracker TryInvoke");
    }
}

void Tracker::AddParts(std::vector<EventParam>& parameters, std::string_view prefix,
                       const std::vector<std::string>& parts) {
    // Keys are numbered from 1: with the prefix "click_positions_" the first part becomes
    // click_positions_1. Parts past MaxParts are dropped here, because the splitting functions
    // return them all.
    for (std::size_t i = 0; i < parts.size() && i < MaxParts; ++i)
        parameters.emplace_back(fmt::format("{0}{1}", prefix, i + 1), parts[i]);
}

// Throws when there is no adapter, so it is called from inside send actions.
void Tracker::LogNamed(const char* eventName, std::vector<EventParam>& parameters) {
    Analytics().LogEvent(eventName, parameters);
}

// ---- the SDK's standard events

void Tracker::LevelStart(int levelOrRoundNumber, const InGame::Data::LevelData* levelData) {
    TrySendEvent<std::tuple<int, const InGame::Data::LevelData*>>(
        {levelOrRoundNumber, levelData}, [](const auto& args) {
            const auto& [number, level] = args;
            std::vector<EventParam> extra;
            extra.reserve(2);
            // Evaluated before anything is sent, so a null level cancels the event.
            extra.emplace_back("level_id", LevelIdOf(level));
            extra.emplace_back("visual_level_offset", VisualLevelOffset());
            Analytics().LogLevelStartEvent(GetLevelMode(), number, extra);
        });
}

void Tracker::LevelCompleted(int levelOrRoundNumber, const InGame::Data::LevelData* levelData, int elapsed,
                             const std::string& itemCollectionTimesJson, int starCount, bool isSkipped) {
    using Args = std::tuple<int, const InGame::Data::LevelData*, int, const std::string*, int, bool>;
    // The JSON text travels as a pointer to the caller's string, which stays alive because the
    // action runs within this call.
    TrySendEvent<Args>({levelOrRoundNumber, levelData, elapsed, &itemCollectionTimesJson, starCount, isSkipped},
                       [](const Args& args) {
                           const auto& [number, level, seconds, times, stars, skipped] = args;
                           // A text within the limit comes back as one part, even an empty one, so
                           // item_collection_times_1 is then present with an empty value.
                           const std::vector<std::string> parts = SplitJsonIntoParts(*times, MaxParameterLength);
                           std::vector<EventParam> extra;
                           // Five is the largest number of parameters besides the parts: level id,
                           // elapsed, offset, is_skipped and star_count.
                           extra.reserve(5 + std::min(parts.size(), MaxParts));
                           extra.emplace_back("level_id", LevelIdOf(level));
                           extra.emplace_back("elapsed", seconds);
                           extra.emplace_back("visual_level_offset", VisualLevelOffset());
                           // Sent only when true, so a missing is_skipped means the level was not
                           // skipped.
                           if (skipped) extra.emplace_back("is_skipped", true);
                           AddParts(extra, "item_collection_times_", parts);
                           // Needs the leaderboard as well as the event to be active. GetLevelMode
                           // looks only at the event, so an "arena" level can go out without
                           // star_count.
                           if (EliteRoundsEvent::IsActiveAndLeaderboardActive()) extra.emplace_back("star_count", stars);
                           // The third argument is true for skipped levels too; only is_skipped
                           // tells them apart. The time goes out twice, here as a float and in
                           // extra as the integer "elapsed".
                           Analytics().LogLevelEndEvent(GetLevelMode(), number, true, static_cast<float>(seconds), extra);
                       });
}

void Tracker::Currency(CurrencyType currency, int value, const std::string& reason, const std::string* unit,
                       const std::vector<EventParam>* extraParams) {
    using Args = std::tuple<CurrencyType, int, const std::string*, const std::string*, const std::vector<EventParam>*>;
    // unit and extraParams may be null, and each then adds nothing; reason is a reference and is
    // always sent.
    TrySendEvent<Args>({currency, value, &reason, unit, extraParams}, [](const Args& args) {
        const auto& [kind, change, why, unitText, extras] = args;
        std::vector<EventParam> extra;
        extra.reserve((unitText ? 1 : 0) + (extras ? extras->size() : 0));
        if (unitText) extra.emplace_back("unit", *unitText);
        if (extras) extra.insert(extra.end(), extras->begin(), extras->end());
        // The balance is read at this moment, so it includes the change only if the caller has
        // stored the new amount before reporting it.
        Analytics().LogGameCurrencyChangeEvent(Kivo::Systems::UISystem::UIAdmin::ActiveScreenName(),
                                               GetCurrencyString(kind), change, GetFinalValueForCurrency(kind), *why,
                                               extra);
    });
}

// ---- events by name

void Tracker::Onboarding(const std::string& tutorialAnalyticsName, bool isStart) {
    using Args = std::tuple<const std::string*, bool>;
    TrySendEvent<Args>({&tutorialAnalyticsName, isStart}, [](const Args& args) {
        std::vector<EventParam> parameters{{"tutorial_name", *std::get<0>(args)}, {"is_start", std::get<1>(args)}};
        LogNamed("onboarding", parameters);
    });
}

// The level comes from the active session and not from the caller, so this has to be called while
// the session still exists. Without one the action throws and the event is only logged as an
// error.
void Tracker::GameSessionAverageZoom(double zoomAmount) {
    TrySendEvent<double>(zoomAmount, [](const double& zoom) {
        InGame::Session::GameSession* session = InGame::Session::GameSessionAdmin::ActiveGameSession();
        if (!session) throw Platform::NullReferenceException("No active game session.");
        std::vector<EventParam> parameters{{"level_id", LevelIdOf(session->LevelData().get())},
                                           {"average_zoom", FormatNumber(zoom)}};
        LogNamed("game_session_average_zoom", parameters);
    });
}

void Tracker::EliteRoundsRankEvent(int rank, int leaderboardCount) {
    using Args = std::tuple<int, int>;
    TrySendEvent<Args>({rank, leaderboardCount}, [](const Args& args) {
        // leaderboardCount is sent under the key "event_count".
        std::vector<EventParam> parameters{{"rank", std::get<0>(args)}, {"event_count", std::get<1>(args)}};
        LogNamed("elite_rounds_rank", parameters);
    });
}

void Tracker::BrightnessEvent(float brightness) {
    TrySendEvent<float>(brightness, [](const float& value) {
        std::vector<EventParam> parameters{{"brightness", value}};
        LogNamed("brightness", parameters);
    });
}

void Tracker::BundleDownloadStart(const std::string& levelName, int version, const std::string& cdnName, int cdnIndex,
                                  int totalCdns) {
    using Args = std::tuple<const std::string*, int, const std::string*, int, int>;
    TrySendEvent<Args>({&levelName, version, &cdnName, cdnIndex, totalCdns}, [](const Args& args) {
        const auto& [name, v, cdn, index, total] = args;
        std::vector<EventParam> parameters{{"level_name", *name}, {"version", v}, {"cdn_name", *cdn},
                                           {"cdn_index", index}, {"total_cdns", total}};
        LogNamed("bundle_download_start", parameters);
    });
}

void Tracker::BundleDownloadComplete(const std::string& levelName, int version, bool success,
                                     const std::string& cdnName, int cdnIndex, int totalRetries,
                                     std::int64_t durationMs, const std::string& failureReason) {
    using Args = std::tuple<const std::string*, int, bool, const std::string*, int, int, std::int64_t, const std::string*>;
    TrySendEvent<Args>({&levelName, version, success, &cdnName, cdnIndex, totalRetries, durationMs, &failureReason},
                       [](const Args& args) {
                           const auto& [name, v, ok, cdn, index, retries, duration, reason] = args;
                           std::vector<EventParam> parameters{{"level_name", *name},      {"version", v},
                                                              {"success", ok},            {"cdn_name", *cdn},
                                                              {"cdn_index", index},       {"total_retries", retries},
                                                              {"duration_ms", duration}};
                           // Left out when empty, so a successful download does not have to carry
                           // an empty reason.
                           if (!reason->empty()) parameters.emplace_back("failure_reason", *reason);
                           LogNamed("bundle_download_complete", parameters);
                       });
}

void Tracker::LevelLikeEvent(const std::string& levelID) {
    // With a single argument the pointer itself is the args value, and no tuple is needed.
    TrySendEvent<const std::string*>(&levelID, [](const std::string* const& id) {
        std::vector<EventParam> parameters{{"level_id", *id}};
        LogNamed("level_like", parameters);
    });
}

void Tracker::LevelSkipEvent(const std::string& levelID, int levelOrRoundNumber, std::span<const int> reasonIndices,
                             const std::string& otherText) {
    using Args = std::tuple<const std::string*, int, std::span<const int>, const std::string*>;
    // The span, like the string pointers, only refers to the caller's memory and is read before
    // this method returns.
    TrySendEvent<Args>({&levelID, levelOrRoundNumber, reasonIndices, &otherText}, [](const Args& args) {
        const auto& [id, number, reasons, other] = args;
        // The reason indices become one comma-separated text: 0 and 2 give "0,2", and no reasons
        // give an empty text that is still sent.
        std::vector<EventParam> parameters{{"level_id", *id},
                                           {"reasons", fmt::format("{}", fmt::join(reasons, ","))},
                                           {"mode", GetLevelMode()},
                                           {"level_index", number},
                                           {"visual_level_offset", VisualLevelOffset()}};
        // Free text is added only if the player gave some, unlike "reasons", which is always
        // there.
        if (!other->empty()) parameters.emplace_back("other_text", *other);
        LogNamed("level_skip", parameters);
    });
}

void Tracker::LevelDislikeEvent(const std::string& levelID, const std::string& reason) {
    using Args = std::tuple<const std::string*, const std::string*>;
    TrySendEvent<Args>({&levelID, &reason}, [](const Args& args) {
        std::vector<EventParam> parameters{{"level_id", *std::get<0>(args)}, {"reason", *std::get<1>(args)}};
        LogNamed("level_dislike", parameters);
    });
}

void Tracker::LevelShareEvent(const std::string& levelID) {
    TrySendEvent<const std::string*>(&levelID, [](const std::string* const& id) {
        std::vector<EventParam> parameters{{"level_id", *id}};
        // The event's name on the wire is "share_button_click", which does not follow the method's
        // name.
        LogNamed("share_button_click", parameters);
    });
}

void Tracker::LevelClickSummaryEvent(const std::string& levelId, int levelOrRoundNumber, bool isEliteRounds,
                                     int eliteRoundIndex, int failClickCount, const std::string& positions,
                                     const ClickCounts* clicksPerItem) {
    // Serialized outside the action because the action receives a pointer to the result, so the
    // text has to live in this frame. It therefore runs even while events are off, and an
    // exception from it is not caught by TrySendEvent.
    const std::string clicks = SerializeClicksPerItem(clicksPerItem);
    using Args = std::tuple<const std::string*, int, bool, int, int, const std::string*, const std::string*>;
    TrySendEvent<Args>({&levelId, levelOrRoundNumber, isEliteRounds, eliteRoundIndex, failClickCount, &positions, &clicks},
                       [](const Args& args) {
                           const auto& [id, number, elite, round, fails, where, perItem] = args;
                           // Positions are cut only at "|", so an "x,y" pair is not divided
                           // between two parameters. With no positions, one empty
                           // click_positions_1 is sent.
                           const std::vector<std::string> positionParts = SplitPipeSeparated(*where, MaxParameterLength);
                           const std::vector<std::string> clickParts = SplitJsonIntoParts(*perItem, MaxParameterLength);
                           std::vector<EventParam> parameters;
                           // Six counts the fixed parameters below, and the two minimums match the
                           // cap in AddParts. A new fixed parameter should raise the six.
                           parameters.reserve(6 + std::min(positionParts.size(), MaxParts) +
                                              std::min(clickParts.size(), MaxParts));
                           parameters.emplace_back("level_id", *id);
                           parameters.emplace_back("level_index", number);
                           parameters.emplace_back("visual_level_offset", VisualLevelOffset());
                           parameters.emplace_back("is_elite_rounds", elite);
                           // Sent whatever is_elite_rounds says, so the index has to be read
                           // together with that flag.
                           parameters.emplace_back("elite_round_index", round);
                           // Can be larger than the number of positions, because ClickRecorder
                           // stops storing positions at its maximum but goes on counting.
                           parameters.emplace_back("click_count", fails);
                           AddParts(parameters, "click_positions_", positionParts);
                           // A null or empty table arrives as "{}", so clicks_per_item_1 is sent
                           // even then.
                           AddParts(parameters, "clicks_per_item_", clickParts);
                           LogNamed("click_count", parameters);
                       });
}

void Tracker::JourneyThemeSelectEvent(int themeLevelIndex, int levelIndex) {
    using Args = std::tuple<int, int>;
    TrySendEvent<Args>({themeLevelIndex, levelIndex}, [](const Args& args) {
        std::vector<EventParam> parameters{{"theme_level_index", std::get<0>(args)}, {"level_index", std::get<1>(args)}};
        LogNamed("journey_theme_select", parameters);
    });
}

void Tracker::CompassCollectEvent(const std::string& levelId, int collectedCount, int duration) {
    using Args = std::tuple<const std::string*, int, int>;
    TrySendEvent<Args>({&levelId, collectedCount, duration}, [](const Args& args) {
        const auto& [id, count, seconds] = args;
        // The caller gives the level id, but mode and level_index are read from the current game
        // state, so send this before the game moves on to another level or round.
        std::vector<EventParam> parameters{{"level_id", *id},
                                           {"collected_count", count},
                                           {"duration", seconds},
                                           {"mode", GetLevelMode()},
                                           {"level_index", GetLevelOrRoundNumber()}};
        LogNamed("compass_collect", parameters);
    });
}

void Tracker::CollectableCoinCollectEvent(const std::string& levelID) {
    TrySendEvent<const std::string*>(&levelID, [](const std::string* const& id) {
        std::vector<EventParam> parameters{{"level_id", *id}};
        LogNamed("collectable_coin_collect", parameters);
    });
}

void Tracker::CollectableMushroomCollectEvent(const std::string& levelID) {
    TrySendEvent<const std::string*>(&levelID, [](const std::string* const& id) {
        std::vector<EventParam> parameters{{"level_id", *id}};
        LogNamed("collectable_mushroom_collect", parameters);
    });
}

void Tracker::MushroomEventCompleteEvent(int seasonIndex, int rewardIndex, int mushroomCount) {
    using Args = std::tuple<int, int, int>;
    TrySendEvent<Args>({seasonIndex, rewardIndex, mushroomCount}, [](const Args& args) {
        std::vector<EventParam> parameters{{"season_index", std::get<0>(args)},
                                           {"reward_index", std::get<1>(args)},
                                           {"mushroom_count", std::get<2>(args)}};
        LogNamed("mushroom_event_completed", parameters);
    });
}

void Tracker::CityRushEventStarted(int eventInstance) {
    TrySendEvent<int>(eventInstance, [](const int& instance) {
        std::vector<EventParam> parameters{{"event_instance", instance}};
        LogNamed("city_rush_event_started", parameters);
    });
}

void Tracker::CityRushStageEnded(bool success, int progress, int rank, int stage, std::int64_t timeLeft, int tryCount) {
    using Args = std::tuple<bool, int, int, int, std::int64_t, int>;
    TrySendEvent<Args>({success, progress, rank, stage, timeLeft, tryCount}, [](const Args& args) {
        // time_left is passed on in the caller's unit, as a 64-bit number.
        const auto& [ok, points, place, index, left, tries] = args;
        std::vector<EventParam> parameters{{"success", ok},  {"progress", points}, {"rank", place},
                                           {"stage", index}, {"time_left", left},  {"try_count", tries}};
        LogNamed("city_rush_stage_ended", parameters);
    });
}

void Tracker::CityRushEventCompleted(int eventInstance, int finalStageReached, bool clearedAllStages) {
    using Args = std::tuple<int, int, bool>;
    TrySendEvent<Args>({eventInstance, finalStageReached, clearedAllStages}, [](const Args& args) {
        // The final stage and the cleared flag are independent inputs; nothing here derives one
        // from the other.
        std::vector<EventParam> parameters{{"event_instance", std::get<0>(args)},
                                           {"final_stage_reached", std::get<1>(args)},
                                           {"cleared_all_stages", std::get<2>(args)}};
        LogNamed("city_rush_event_completed", parameters);
    });
}

void Tracker::LevelIndexClamp(int fromIndex, int toIndex) {
    using Args = std::tuple<int, int>;
    TrySendEvent<Args>({fromIndex, toIndex}, [](const Args& args) {
        // Both indices are reported as given, so equal values would be sent too.
        std::vector<EventParam> parameters{{"from_index", std::get<0>(args)}, {"to_index", std::get<1>(args)}};
        LogNamed("debug__level_index_clamp", parameters);
    });
}

// ---- utilities

std::string Tracker::GetLevelMode() {
    // Depends on the event being active now, not on the level a caller is reporting.
    return std::string(EliteRoundsEvent::IsActive() ? "arena" : "normal");
}

int Tracker::GetLevelOrRoundNumber() {
    // The number has two meanings: the round while elite rounds are active, otherwise the visual
    // level number. Read it together with GetLevelMode. Stored values are needed only in the
    // second case.
    return EliteRoundsEvent::IsActive() ? EliteRoundsEvent::RoundNumber() : Data().CurrentVisualLevelNumber();
}

int Tracker::VisualLevelOffset() { return Data().VisualLevelOffset.Value(); }

std::string Tracker::GetCurrencyString(CurrencyType currency) {
    // These texts are the currency names in the analytics data, so renaming one starts a new
    // currency there. Invalid and any number outside the enum give "invalid" and do not throw.
    switch (currency) {
        case CurrencyType::Hint: return "hint";
        case CurrencyType::Coin: return "coin";
        case CurrencyType::Compass: return "compass";
        default: return "invalid";
    }
}

int Tracker::GetFinalValueForCurrency(CurrencyType currency) {
    switch (currency) {
        // Hints and compasses keep their count inside a state record, while coins are stored as a
        // plain number.
        case CurrencyType::Hint: return Data().HintState.Value().Count;
        case CurrencyType::Coin: return Data().CoinCount.Value();
        case CurrencyType::Compass: return Data().CompassState.Value().Count;
        // An unknown currency reports 0 without touching the stored values.
        default: return 0;
    }
}

// Rounds to two decimals and keeps trailing zeros, so 2 becomes "2.00".
std::string Tracker::FormatNumber(double value) { return fmt::format("{:.2f}", value); }

std::vector<std::string> Tracker::SplitJsonIntoParts(const std::string& json, std::size_t maxLength) {
    // A text that fits is returned as it is, without being parsed. Only longer ones are taken
    // apart and rebuilt from their "key":digits pairs, which drops anything else between them.
    if (Length(json) <= maxLength) return {json};
    std::vector<std::string> parts;
    std::string current = "{";
    bool hasPair = false;
    // Counts the length of the open part with both braces, hence 2. With a limit of 20 and pairs
    // of 5, such as "a":1, it goes 7, 13, 19; a fourth pair would make 25, so the part closes with
    // three pairs and the count restarts at 7.
    std::size_t running = 2;
    // Finishes the open part and starts the next. It does not reset running, so a caller that goes
    // on adding pairs must do that itself.
    const auto close = [&] {
        current.push_back('}');
        parts.push_back(std::move(current));
        current = "{";
        hasPair = false;
    };
    for (std::string_view pair : JsonPairs(json)) {
        const std::size_t n = Length(pair);
        // A pair that cannot fit even alone between braces is left out. The test comes before
        // running is changed, so a skipped pair takes no room in the open part.
        if (n + 2 > maxLength) {
            KivoLogger::Warning(fmt::format("Tracker SplitJsonIntoParts: Single item exceeds max length ({0} > {1}), "
                                            "skipping: {2}",
                                            n, maxLength - 2, pair));
            continue;
        }
        // The extra 1 is the comma, needed only when the part already holds a pair.
        running += n + (hasPair ? 1 : 0);
        // hasPair keeps an empty "{}" from being closed. A pair that opens a part is known to fit,
        // thanks to the test above.
        if (hasPair && running > maxLength) {
            close();
            // The pair that did not fit opens the new part, so it is counted again with two braces
            // and no comma.
            running = n + 2;
        }
        if (hasPair) current.push_back(',');
        current.append(pair);
        hasPair = true;
    }
    // Closes the last part. If no pair was found or all were too long, the result is empty and
    // AddParts adds no parameter.
    if (hasPair) close();
    // Only warns, since the cut itself happens in AddParts. The 10 in the message is written out
    // and does not follow MaxParts.
    if (parts.size() > MaxParts)
        KivoLogger::Warning(fmt::format("Tracker SplitJsonIntoParts: JSON split into {0} parts, but only first 10 will "
                                        "be sent to analytics. Consider reducing data size.",
                                        parts.size()));
    return parts;
}

std::vector<std::string> Tracker::SplitPipeSeparated(const std::string& data, std::size_t maxLength) {
    // A text that fits, the empty one included, comes back as a single part.
    if (Length(data) <= maxLength) return {data};
    std::vector<std::string> parts;
    std::string current;
    // pieces counts what the open part holds, and running is its length with separators. With a
    // limit of 8, "1,2|3,4|5,6" counts 3, then 7, then 11, so the parts are "1,2|3,4" and "5,6".
    std::size_t pieces = 0, running = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = data.find('|', start);
        const std::string_view piece =
            std::string_view(data).substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        const std::size_t n = Length(piece);
        // Testing pieces and not whether current is empty keeps the separator after an empty
        // piece.
        running += n + (pieces > 0 ? 1 : 0);
        // A part is closed only if it holds something, so a single piece longer than the limit is
        // not dropped, as the JSON split does, but becomes a part of its own that exceeds
        // maxLength.
        if (running > maxLength && pieces > 0) {
            parts.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before it is filled
            // again.
            current.clear();
            pieces = 0;
            running = n;
        }
        if (pieces > 0) current.push_back('|');
        current.append(piece);
        ++pieces;
        // Checked after the piece is added, so the text behind the last separator is included.
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    if (pieces > 0) parts.push_back(std::move(current));
    // All parts are returned; the warning only announces that AddParts will drop the later ones.
    if (parts.size() > MaxParts)
        KivoLogger::Warning(fmt::format("Tracker SplitPipeSeparated: Data split into {0} parts, but only first 10 will "
                                        "be sent.",
                                        parts.size()));
    return parts;
}

std::string Tracker::SerializeClicksPerItem(const ClickCounts* clicksPerItem) {
    // Null and empty give the same valid JSON object, so callers need no check of their own.
    if (!clicksPerItem || clicksPerItem->Count() == 0) return "{}";
    std::string text = "{";
    bool first = true;
    for (const auto& [key, count] : *clicksPerItem) {
        if (!first) text.push_back(',');
        first = false;
        // Writes the form JsonPairs can read back: a quoted key, a colon and digits, without
        // spaces, as in {"ab12":3,"cd34":0}. Changing this format would make SplitJsonIntoParts
        // lose pairs from long texts. Keys are not escaped, so a segment must not contain a quote.
        fmt::format_to(std::back_inserter(text), "\"{0}\":{1}", Utilities::MiscUtilities::GetShortGuidSegment(key),
                       count);
    }
    text.push_back('}');
    return text;
}

}  // namespace ZuvodoRazidav::Analytics
