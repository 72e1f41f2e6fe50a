#pragma once
// The game's analytics vocabulary: every event the game sends, with its parameters' names, order
// and kinds, goes out through one of these operations and the SDK's analytics adapter. Each event
// operation packs its arguments into one value and hands it, with a fixed send function of its
// kind, to one guarded call: a failure while building or sending (no adapter yet, no level, the
// adapter failing) is logged as "Tracker TryInvoke" and the event dropped; the caller never sees
// it. Long texts go out split into numbered parameters of at most 99 characters, at most 10 of
// them. Main thread.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/CurrencyType.h"
#include "kivo/core/tools/OrderedDictionary.h"
#include "sdk/gamedata/EventParam.h"

namespace Kivo::Systems::Ostrel::Interfaces {
class IOstrelAnalytics;
class IOstrelUserData;
}  // namespace Kivo::Systems::Ostrel::Interfaces
namespace Kivo::Systems::UISystem {
class ViewControllerBase;
}
namespace ZuvodoRazidav::InGame::Data {
class LevelData;
}

namespace ZuvodoRazidav::Analytics {

class Tracker {
public:
    using EventParam = Velmo::Ostrel::GameData::EventParam;
    using ClickCounts = Kivo::Core::Tools::OrderedDictionary<std::string, int>;

    // The longest value of one split parameter, and how many of them an event carries.
    static constexpr std::size_t MaxParameterLength = 99;
    static constexpr std::size_t MaxParts = 10;

    Tracker() = delete;

    // Keeps the adapter; from then on every change of the stored level index goes to the SDK as
    // the player's progress (userData: the game's user-data adapter), and every top-screen change
    // sets "last_screen".
    static void Initialize(Kivo::Systems::Ostrel::Interfaces::IOstrelAnalytics* analytics,
                           Kivo::Systems::Ostrel::Interfaces::IOstrelUserData* userData);
    static void OnUIAdminOnTopViewControllerDidChange(Kivo::Systems::UISystem::ViewControllerBase* vc);

    static bool IsEnabled() { return _isEnabled; }
    static void SetIsEnabled(bool isEnabled);
    // Straight to the adapter, unguarded: only after Initialize.
    static void SetUserProperty(const std::string& key, const std::string& value);

    // ---- the SDK's standard events
    static void LevelStart(int levelOrRoundNumber, const InGame::Data::LevelData* levelData);
    static void LevelCompleted(int levelOrRoundNumber, const InGame::Data::LevelData* levelData, int elapsed,
                               const std::string& itemCollectionTimesJson, int starCount, bool isSkipped);
    // unit and extraParams may be absent (nullptr).
    static void Currency(CurrencyType currency, int value, const std::string& reason, const std::string* unit = nullptr,
                         const std::vector<EventParam>* extraParams = nullptr);

    // ---- events by name
    static void Onboarding(const std::string& tutorialAnalyticsName, bool isStart);
    static void GameSessionAverageZoom(double zoomAmount);
    static void EliteRoundsRankEvent(int rank, int leaderboardCount);
    static void BrightnessEvent(float brightness);
    static void BundleDownloadStart(const std::string& levelName, int version, const std::string& cdnName, int cdnIndex,
                                    int totalCdns);
    static void BundleDownloadComplete(const std::string& levelName, int version, bool success,
                                       const std::string& cdnName, int cdnIndex, int totalRetries,
                                       std::int64_t durationMs, const std::string& failureReason);
    static void LevelLikeEvent(const std::string& levelID);
    static void LevelSkipEvent(const std::string& levelID, int levelOrRoundNumber, std::span<const int> reasonIndices,
                               const std::string& otherText);
    static void LevelDislikeEvent(const std::string& levelID, const std::string& reason);
    static void LevelShareEvent(const std::string& levelID);
    // clicksPerItem may be absent (nullptr).
    static void LevelClickSummaryEvent(const std::string& levelId, int levelOrRoundNumber, bool isEliteRounds,
                                       int eliteRoundIndex, int failClickCount, const std::string& positions,
                                       const ClickCounts* clicksPerItem);
    static void JourneyThemeSelectEvent(int themeLevelIndex, int levelIndex);
    static void CompassCollectEvent(const std::string& levelId, int collectedCount, int duration);
    static void CollectableCoinCollectEvent(const std::string& levelID);
    static void CollectableMushroomCollectEvent(const std::string& levelID);
    static void MushroomEventCompleteEvent(int seasonIndex, int rewardIndex, int mushroomCount);
    static void CityRushEventStarted(int eventInstance);
    static void CityRushStageEnded(bool success, int progress, int rank, int stage, std::int64_t timeLeft, int tryCount);
    static void CityRushEventCompleted(int eventInstance, int finalStageReached, bool clearedAllStages);
    static void LevelIndexClamp(int fromIndex, int toIndex);

    // ---- utilities
    static std::string GetLevelMode();
    static int GetLevelOrRoundNumber();
    static int VisualLevelOffset();
    static std::string GetCurrencyString(CurrencyType currency);
    static int GetFinalValueForCurrency(CurrencyType currency);
    // Two decimals, "." and no grouping.
    static std::string FormatNumber(double value);
    // A flat JSON object of text keys and whole numbers, packed into parts of at most maxLength.
    static std::vector<std::string> SplitJsonIntoParts(const std::string& json, std::size_t maxLength);
    // A "|"-separated text packed into parts of at most maxLength (an over-long piece alone).
    static std::vector<std::string> SplitPipeSeparated(const std::string& data, std::size_t maxLength);
    // {"<short id>":count,...} in the map's order; "{}" for an absent or empty map.
    static std::string SerializeClicksPerItem(const ClickCounts* clicksPerItem);

    // Tests: back to before Initialize.
    static void ResetForTests();

private:
    template <typename TArgs>
    using SendAction = void (*)(const TArgs& args);

    template <typename TArgs>
    static void TrySendEvent(const TArgs& args, SendAction<TArgs> action);

    static Kivo::Systems::Ostrel::Interfaces::IOstrelAnalytics& Analytics();
    // Appends "<prefix><n>" parameters for the first MaxParts parts.
    static void AddParts(std::vector<EventParam>& parameters, std::string_view prefix,
                         const std::vector<std::string>& parts);
    static void LogNamed(const char* eventName, std::vector<EventParam>& parameters);

    static inline Kivo::Systems::Ostrel::Interfaces::IOstrelAnalytics* _analytics = nullptr;
    static inline bool _isEnabled = true;
};

}  // namespace ZuvodoRazidav::Analytics
