#pragma once
// The SDK's analytics entry point: every call goes to one analytics service, made on first use and
// kept for the process: the vendor adapter (Data::FirebaseAnalyticsManager over the analytics
// vendor's SDK) when both are in the build, else AnalyticsManagerPlaceholder. Before the vendor is
// ready the service queues the calls and replays them once it is (BaseAnalyticsManager.h).
//
// The SDK's own events are operations here, each a fixed name and parameters in a fixed order
// handed to LogEvent, so sampling, attached properties and listeners apply to them all; extras
// follow the listed parameters in their order. Two of them also turn counters into milestones:
// an interstitial or rewarded impression counts "OST.ImpressionCount." + the type's name, sets the
// user property type + "Seen" and, at the counts the OstrelData lists name, sends "Inter_Reached_"
// / "Rewarded_Reached_" + count (and "inter_reached_" / "rewarded_reached_" to attribution and the
// social network); the progress the player reaches sends the "level_reached_" / "level_recurred_"
// milestones and sets "currentLevel".
//
// Main thread; a call that changes something, made on another thread (a worker reporting an
// exception), is carried to the main thread (MainThreadDispatcher) and made there.

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/gamedata/EventParam.h"
#include "sdk/gamedata/ScreenInternal.h"
#include "sdk/gamedata/internal/BaseAnalyticsManager.h"
#include "sdk/iap/IAPAttemptResult.h"
#include "sdk/monetization/AdAttemptResult.h"
#include "sdk/monetization/AdType.h"
#include "sdk/monetization/RewardedAttemptResult.h"

class CommonEventBase;

namespace Velmo::Ostrel::GameData {

class Analytics {
public:
    using Service = Internal::BaseAnalyticsManager;
    using EventParams = std::vector<EventParam>;

    static constexpr std::string_view LEVEL_DURATION_PARAM_KEY = "dur";

    Analytics() = delete;

    // Throws NullReferenceException when what the build gives is no analytics service.
    static Service& Instance();

    // The early start-up step.
    static void Init();

    static void AddEventSentListener(const std::string& eventName, const Service::EventSentListener& listener) {
        Service::AddEventSentListener(eventName, listener);
    }
    static void RemoveEventSentListener(const std::string& eventName, const Service::EventSentListener& listener) {
        Service::RemoveEventSentListener(eventName, listener);
    }
    static void AddUserPropertyChangeListener(const Tools::Internal::Listener<std::string>& listener) {
        Instance().OnUserPropertyChanged.Add(listener);
    }
    static void RemoveUserPropertyChangeListener(const Tools::Internal::Listener<std::string>& listener) {
        Instance().OnUserPropertyChanged.Remove(listener);
    }

    static void SetUserProperty(const std::string& name, const std::string& value);
    // Decimal text.
    static void SetUserProperty(const std::string& name, std::int64_t value);
    // Invariant text.
    static void SetUserProperty(const std::string& name, double value);
    // The value this run knows; none when absent.
    static std::optional<std::string> GetUserProperty(std::string_view name);
    static void SetCustomKey(const std::string& key, const std::string& value);
    // Reports a caught exception as a non-fatal error.
    static void LogException(std::exception_ptr exception);
    static void CrashlyticsLog(const std::string& message);
    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const EventParams& parameters);
    // The parameters' overload when they are given, else the name-only one.
    static void LogEvent(const Service::QueuedEvent& event);
    // A shared event (sdk/commonevents/CommonEvents.h): its compact JSON read back, the members in
    // order as parameters (numbers, texts, booleans, lists as the reader gives them), then the
    // extras, sent by LogEvent under the record's name.
    static void LogCommonEvent(const CommonEventBase& commonEvent, const EventParams& extraParameters = {});
    static void LogIAPEvent(const std::string& transactionId, const std::string& name, float localRevenue,
                            const std::string& localCurrency, float usdRevenue, std::int32_t purchaseCount);
    static void LogAdImpressionEvent(const std::string& platform, const std::string& source,
                                     const std::string& adUnitName, const std::string& format,
                                     std::optional<double> value, const std::string& currency);
    static std::string GetServiceLog() { return Instance().GetServiceLog(); }
    static std::string GetAppId() { return Instance().GetAppId(); }
    // Replays what was queued before the vendor was ready (its start-up calls it).
    static void SubmitQueuedObjects();
    static std::int32_t GetImpressionCount(Monetization::AdType adType) {
        return Service::GetImpressionCount(adType);
    }

    // ---- the SDK's events

    // "level_start": "mode", "id", extras.
    static void LogLevelStartEvent(const std::string& mode, int levelId, const EventParams& extraParams = {});
    // "level_advanced": "mode", "id", "status" (1 or -1), "dur", extras; the other overload
    // without "mode".
    static void LogLevelEndEvent(const std::string& mode, int levelId, bool success, float duration,
                                 const EventParams& extraParams = {});
    static void LogLevelEndEvent(int levelId, bool success, float duration, const EventParams& extraParams = {});
    // "last_level_played": "level" (the stored progress), extras; then "Last_Level_Played" to
    // attribution.
    static void LogLastLevelPlayedEvent(const EventParams& extraParams = {});
    // "game_currency_change": "screen", "cur", "value", "reason", extras; the other overload adds
    // "final" after "value".
    static void LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int value,
                                           const std::string& reason, const EventParams& extraParams = {});
    static void LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int diffValue,
                                           int finalValue, const std::string& reason,
                                           const EventParams& extraParams = {});
    // "IAP_Attempt": "productId", "status", "store".
    static void LogIAPAttemptEvent(const std::string& productId, IAP::IAPAttemptResult result);
    // "user_id_set": "id", "source".
    static void LogUserIdSetEvent(const std::string& id, const std::string& source);
    // "user_id_attempt" / "user_data_attempt": "result", "type".
    static void LogUserIdAttemptEvent(int result, const std::string& attemptType);
    static void LogUserDataAttemptEvent(int result, const std::string& attemptType);
    // Type name + "_Attempt": "screen", "reason", "status".
    static void LogFullscreenAdAttemptEvent(Monetization::AdType adType, const ScreenInternal& screenName,
                                            const std::string& reason, int adAttemptResult);
    static void LogInterAdAttemptEvent(Monetization::AdType adType, const ScreenInternal& screenName,
                                       const std::string& reason, Monetization::AdAttemptResult adAttemptResult);
    static void LogRewardedAdAttemptEvent(Monetization::AdType adType, const ScreenInternal& screenName,
                                          const std::string& reason,
                                          Monetization::RewardedAttemptResult adAttemptResult);
    // Type name + "_Impression": "cpm", "screen", "reason"; then the impression milestones.
    static void LogFullscreenAdImpressionEvent(Monetization::AdType adType, float cpm, const ScreenInternal& screen,
                                               const std::string& reason);
    // "Banner_Impression": "cpm", "revenue" (cpm / 1000), "latency"; then "BannerSeen".
    static void LogBannerImpressionEvent(float cpm, std::int64_t latencyMillis);
    // Type name + "_Loaded": "network", "revenue", "latency".
    static void LogAdLoadedEvent(Monetization::AdType adType, const std::string& network, double revenue,
                                 double latencyMillis);
    // Type name + "_Request": "ceiling".
    static void LogAdRequestEvent(Monetization::AdType adType, double ceilingRef);
    // "Banner_Clicked" / type name + "_Clicked": "network", "placement", "creative", "revenue".
    static void LogBannerClickEvent(const std::string& network, const std::string& placementName,
                                    const std::string& creativeId, double revenue);
    static void LogFullscreenAdClickEvent(Monetization::AdType adType, const std::string& network,
                                          const std::string& placementName, const std::string& creativeId,
                                          double revenue);
    // The progress milestones (BaseAnalyticsManager::LogUserMadeProgressEvent).
    static void LogUserMadeProgressEvent(int progress) { Instance().LogUserMadeProgressEvent(progress); }

    // Drops the service and the shared state (tests that share one process).
    static void ResetForTests();
};

}  // namespace Velmo::Ostrel::GameData
