/*
 * Turns static calls into calls on one service object, made on demand and published through an
 * atomic pointer. The basic setters and loggers test the thread first: off the main thread they
 * queue a copy of the call and return, and the queued call passes the test when the main thread
 * runs it. The named events build a parameter list and end in LogEvent, so they share that path.
 * Impressions also raise a counter and set a user property from it, and for two ad types the new
 * count is compared with configured milestone lists.
 */
#include "sdk/gamedata/Analytics.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/app/Engine.h"
#include "platform/object/Exceptions.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/ReflectionHelper.h"
#include "sdk/core/tools/misc/MainThreadDispatcher.h"
#include "sdk/gamedata/AnalyticsManagerPlaceholder.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"
#include "sdk/gamedata/data/FirebaseAnalyticsManager.h"
#include "sdk/commonevents/CommonEventBase.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData {

namespace {
using Monetization::AdType;
using Monetization::AdTypeName;

std::unique_ptr<Internal::BaseAnalyticsManager> ChooseService() {
    using Data::FirebaseAnalyticsManager;
    auto service = Core::Internal::ReflectionHelper::CreateVendorAdapter<Internal::BaseAnalyticsManager,
                                                                         AnalyticsManagerPlaceholder>(
        FirebaseAnalyticsManager::VendorType(), FirebaseAnalyticsManager::AdapterType());
    // A null result becomes an exception before anything is stored, so Instance can dereference
    // what it gets, and a later call tries the choice again.
    if (!service) throw Platform::NullReferenceException("The analytics service of this build is not one.");
    return service;
}

// A member of a shared event's JSON as the reader gives it.
EventParam::Value CommonEventValue(const Tools::JsonObject& value) {
    switch (value.Kind()) {
        // An empty value becomes std::monostate, so the member keeps its key and its place among
        // the parameters instead of being dropped.
        case Tools::JsonKind::Empty: return std::monostate();
        case Tools::JsonKind::Boolean: return value.BoolValue();
        case Tools::JsonKind::Integer: return value.LongValue();
        case Tools::JsonKind::Real: return value.DoubleValue();
        case Tools::JsonKind::Text: return value.StringValue();
        // The remaining kinds, such as lists, travel on as the JSON object itself.
        default: return value;
    }
}

// Whether the call comes from another thread than the running engine's main thread.
bool OffMainThread() {
    // With no engine instance the answer is false, so the call is made at once on the caller's
    // thread instead of waiting in a queue.
    const Platform::Engine* engine = Platform::Engine::TryInstance();
    return engine && !engine->IsMainThread();
}

// The call made on the main thread instead, in the order such calls came.
template <typename Call>
void OnMainThread(const char* name, Call call) {
    // The caller does not wait for the call. The closure outlives the caller's arguments, so it
    // has to own what it uses, which is why the lambdas passed here capture by value.
    Tools::Misc::MainThreadDispatcher::Enqueue(Tools::Internal::Action(name, std::move(call)));
}

// Keys are not compared: an extra named "id" does not replace a listed "id" but follows it as a
// second parameter.
Analytics::EventParams WithExtras(Analytics::EventParams parameters, const Analytics::EventParams& extras) {
    parameters.insert(parameters.end(), extras.begin(), extras.end());
    return parameters;
}

// A linear search, so the list need not be sorted, and an empty list has no milestones.
bool Contains(const std::vector<int>& levels, int value) {
    return std::find(levels.begin(), levels.end(), value) != levels.end();
}

// The milestones of one ad type's impression count: analytics, social network, attribution.
struct ImpressionMilestones {
    // The lists are references into the OstrelData, so an instance must not be kept beyond them;
    // it is built as a temporary for one call.
    const std::vector<int>& analytics;
    const std::vector<int>& social;
    const std::vector<int>& attribution;
    // Analytics has its own spelling of the prefix, while the social network and attribution share
    // the other one.
    const char* analyticsPrefix;
    const char* prefix;
};

// Milestones match exactly, not "at least": with 10 in the analytics list, count 10 sends
// "Rewarded_Reached_10" and count 11 sends nothing there. The three lists are checked
// independently, so one count may reach several services or none.
void LogImpressionMilestones(const ImpressionMilestones& milestones, int count) {
    const std::string number = std::to_string(count);
    if (Contains(milestones.analytics, count)) Analytics::LogEvent(milestones.analyticsPrefix + number);
    if (Contains(milestones.social, count)) FacebookSDK::LogEvent(milestones.prefix + number);
    if (Contains(milestones.attribution, count)) AppsFlyer::LogEvent(milestones.prefix + number);
}

// Kept for the life of the process (failures may be reported until it ends, from any thread).
std::atomic<Internal::BaseAnalyticsManager*> service{nullptr};
// Guards making and deleting the service; a reader that finds the pointer set does not take it.
std::mutex creation;
}  // namespace

Internal::BaseAnalyticsManager& Analytics::Instance() {
    // The usual path, without the lock. The acquire load pairs with the release store below, so a
    // thread that sees the pointer also sees the finished object.
    if (Internal::BaseAnalyticsManager* made = service.load(std::memory_order_acquire)) return *made;
    std::lock_guard lock(creation);
    // Another thread may have made the service while this one waited for the lock; without this
    // second test a second service would be made.
    if (Internal::BaseAnalyticsManager* made = service.load(std::memory_order_acquire)) return *made;
    // Ownership passes to the raw atomic pointer, so no static destructor deletes the service at
    // exit while other threads may still report failures.
    Internal::BaseAnalyticsManager* chosen = ChooseService().release();
    service.store(chosen, std::memory_order_release);
    return *chosen;
}

void Analytics::ResetForTests() {
    {
        // The inner scope releases the lock before the shared state of the base class is reset.
        std::lock_guard lock(creation);
        // The pointer is cleared before the object is deleted. References obtained from Instance
        // earlier dangle from here on; deleting null, when no service was made, does nothing.
        delete service.exchange(nullptr, std::memory_order_acq_rel);
    }
    Internal::BaseAnalyticsManager::ResetForTests();
}

// As the first use this also makes the service, so an exception from ChooseService comes out here.
void Analytics::Init() { Instance().Init(); }

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    // Name and value are captured as copies, since the references end with the caller's statement.
    if (OffMainThread()) return OnMainThread("SetUserProperty", [name, value] { SetUserProperty(name, value); });
    Instance().SetUserProperty(name, value);
}

void Analytics::SetUserProperty(const std::string& name, std::int64_t value) {
    // Goes through the text overload, which does the thread test for it.
    SetUserProperty(name, std::to_string(value));
}

void Analytics::SetUserProperty(const std::string& name, double value) {
    // The number reaches the service unconverted, so this overload cannot go through the text one
    // and tests the thread itself.
    if (OffMainThread()) return OnMainThread("SetUserProperty", [name, value] { SetUserProperty(name, value); });
    Instance().SetUserProperty(name, value);
}

std::optional<std::string> Analytics::GetUserProperty(std::string_view name) {
    // A static lookup that makes no service; the result is a copy, so the caller holds no pointer
    // into the service's storage.
    const std::string* value = Service::GetUserProperty(name);
    return value ? std::optional<std::string>(*value) : std::nullopt;
}

void Analytics::SetCustomKey(const std::string& key, const std::string& value) {
    if (OffMainThread()) return OnMainThread("SetCustomKey", [key, value] { SetCustomKey(key, value); });
    Instance().SetCustomKey(std::pair(key, value));
}

void Analytics::LogException(std::exception_ptr exception) {
    // The captured std::exception_ptr shares ownership and keeps the exception alive until the
    // main thread reports it.
    if (OffMainThread()) return OnMainThread("LogException", [exception] { LogException(exception); });
    Instance().LogException(exception);
}

void Analytics::CrashlyticsLog(const std::string& message) {
    if (OffMainThread()) return OnMainThread("CrashlyticsLog", [message] { CrashlyticsLog(message); });
    Instance().CrashlyticsLog(message);
}

void Analytics::LogEvent(const std::string& eventName) {
    if (OffMainThread()) return OnMainThread("LogEvent", [eventName] { LogEvent(eventName); });
    Instance().LogEvent(eventName);
}

void Analytics::LogEvent(const std::string& eventName, const EventParams& parameters) {
    if (OffMainThread())
        return OnMainThread("LogEvent", [eventName, parameters] { LogEvent(eventName, parameters); });
    Instance().LogEvent(eventName, parameters);
}

void Analytics::LogCommonEvent(const CommonEventBase& commonEvent, const EventParams& extraParameters) {
    // The tree has to stay alive through the loop below, which reads its members in place.
    const Tools::JsonObject tree = Tools::OstrelJson::Deserialize(commonEvent.ToJson());
    EventParams parameters;
    parameters.reserve(tree.DictValue().Count() + extraParameters.size());
    for (const auto& [key, value] : tree.DictValue()) parameters.emplace_back(key, CommonEventValue(value));
    parameters.insert(parameters.end(), extraParameters.begin(), extraParameters.end());
    // The conversion has been done on the caller's thread, and LogEvent copies the parameters if
    // it must change threads, so the record itself is not needed after this call.
    LogEvent(commonEvent.eventName(), parameters);
}

void Analytics::LogEvent(const Service::QueuedEvent& event) {
    // Presence decides, not content: a list that is given but empty still takes the overload with
    // parameters.
    if (event.second)
        LogEvent(event.first, *event.second);
    else
        LogEvent(event.first);
}

void Analytics::LogIAPEvent(const std::string& transactionId, const std::string& name, float localRevenue,
                            const std::string& localCurrency, float usdRevenue, std::int32_t purchaseCount) {
    Instance().LogIAPEvent(transactionId, name, localRevenue, localCurrency, usdRevenue, purchaseCount);
}

void Analytics::LogAdImpressionEvent(const std::string& platform, const std::string& source,
                                     const std::string& adUnitName, const std::string& format,
                                     std::optional<double> value, const std::string& currency) {
    // An absent value is handed on as absent, not turned into 0.
    Instance().LogAdImpressionEvent(platform, source, adUnitName, format, value, currency);
}

void Analytics::SubmitQueuedObjects() { Instance().SubmitQueuedObjects(); }

// ---- the SDK's events

void Analytics::LogLevelStartEvent(const std::string& mode, int levelId, const EventParams& extraParams) {
    LogEvent("level_start", WithExtras({{"mode", mode}, {"id", levelId}}, extraParams));
}

void Analytics::LogLevelEndEvent(const std::string& mode, int levelId, bool success, float duration,
                                 const EventParams& extraParams) {
    // The key constant is a std::string_view, which does not convert to std::string implicitly,
    // hence the explicit construction.
    LogEvent("level_advanced", WithExtras({{"mode", mode},
                                           {"id", levelId},
                                           {"status", success ? 1 : -1},
                                           {std::string(LEVEL_DURATION_PARAM_KEY), duration}},
                                          extraParams));
}

void Analytics::LogLevelEndEvent(int levelId, bool success, float duration, const EventParams& extraParams) {
    LogEvent("level_advanced",
             WithExtras({{"id", levelId}, {"status", success ? 1 : -1}, {std::string(LEVEL_DURATION_PARAM_KEY), duration}},
                        extraParams));
}

void Analytics::LogLastLevelPlayedEvent(const EventParams& extraParams) {
    // The level is the progress stored at the moment of this call, not an argument.
    LogEvent("last_level_played", WithExtras({{"level", Core::UserData::GetProgress()}}, extraParams));
    // Attribution gets the bare name, without the level or the extras.
    AppsFlyer::LogEvent("Last_Level_Played");
}

void Analytics::LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int value,
                                           const std::string& reason, const EventParams& extraParams) {
    LogEvent("game_currency_change",
             WithExtras({{"screen", screen}, {"cur", currency}, {"value", value}, {"reason", reason}}, extraParams));
}

// The fourth argument picks the overload: text is the reason, an int is the final amount. Both
// send the same event name, so whoever reads the events must expect "final" to be absent in some.
void Analytics::LogGameCurrencyChangeEvent(const std::string& screen, const std::string& currency, int diffValue,
                                           int finalValue, const std::string& reason,
                                           const EventParams& extraParams) {
    LogEvent("game_currency_change", WithExtras({{"screen", screen},
                                                 {"cur", currency},
                                                 {"value", diffValue},
                                                 {"final", finalValue},
                                                 {"reason", reason}},
                                                extraParams));
}

void Analytics::LogIAPAttemptEvent(const std::string& productId, IAP::IAPAttemptResult result) {
    // The status is the enum's numeric value, so renumbering IAPAttemptResult changes the meaning
    // of the reported data.
    LogEvent("IAP_Attempt", {{"productId", productId},
                             {"status", static_cast<int>(result)},
                             {"store", Core::StoreName(Core::ResourceData::GetStore())}});
}

void Analytics::LogUserIdSetEvent(const std::string& id, const std::string& source) {
    LogEvent("user_id_set", {{"id", id}, {"source", source}});
}

void Analytics::LogUserIdAttemptEvent(int result, const std::string& attemptType) {
    LogEvent("user_id_attempt", {{"result", result}, {"type", attemptType}});
}

void Analytics::LogUserDataAttemptEvent(int result, const std::string& attemptType) {
    LogEvent("user_data_attempt", {{"result", result}, {"type", attemptType}});
}

void Analytics::LogFullscreenAdAttemptEvent(AdType adType, const ScreenInternal& screenName, const std::string& reason,
                                            int adAttemptResult) {
    // Interstitial and rewarded results come from two different enums and are plain numbers by
    // now, so a status has to be read together with the ad type in the event's name.
    LogEvent(AdTypeName(adType) + "_Attempt",
             {{"screen", screenName.ToString()}, {"reason", reason}, {"status", adAttemptResult}});
}

void Analytics::LogInterAdAttemptEvent(AdType adType, const ScreenInternal& screenName, const std::string& reason,
                                       Monetization::AdAttemptResult adAttemptResult) {
    LogFullscreenAdAttemptEvent(adType, screenName, reason, static_cast<int>(adAttemptResult));
}

void Analytics::LogRewardedAdAttemptEvent(AdType adType, const ScreenInternal& screenName, const std::string& reason,
                                          Monetization::RewardedAttemptResult adAttemptResult) {
    LogFullscreenAdAttemptEvent(adType, screenName, reason, static_cast<int>(adAttemptResult));
}

void Analytics::LogFullscreenAdImpressionEvent(AdType adType, float cpm, const ScreenInternal& screen,
                                               const std::string& reason) {
    const std::string typeName = AdTypeName(adType);
    LogEvent(typeName + "_Impression", {{"cpm", cpm}, {"screen", screen.ToString()}, {"reason", reason}});
    // The counter is raised once per impression, and this one result feeds both the property and
    // the milestones; a second call would count the impression twice.
    const int count = Service::IncreaseImpressionCount(typeName);
    SetUserProperty(typeName + "Seen", std::to_string(count));
    const Core::OstrelData& data = Core::OstrelData::Instance();
    // Other ad types stop after the event, the counter and the property: they have no milestone
    // lists here.
    if (adType == AdType::Rewarded)
        LogImpressionMilestones({data.FirebaseRewardedEventLevels, data.FacebookRewardedEventLevels,
                                 data.AppsflyerRewardedEventLevels, "Rewarded_Reached_", "rewarded_reached_"},
                                count);
    else if (adType == AdType::Inter)
        LogImpressionMilestones({data.FirebaseInterstitialEventLevels, data.FacebookInterstitialEventLevels,
                                 data.AppsflyerInterstitialEventLevels, "Inter_Reached_", "inter_reached_"},
                                count);
}

void Analytics::LogBannerImpressionEvent(float cpm, std::int64_t latencyMillis) {
    // The cpm is a price per thousand impressions, so one impression earns a thousandth: a cpm of
    // 2.5 gives a revenue of 0.0025.
    LogEvent("Banner_Impression", {{"cpm", cpm}, {"revenue", cpm / 1000.0f}, {"latency", latencyMillis}});
    // The counter is raised inside the argument, so the property holds the count including this
    // impression.
    SetUserProperty("BannerSeen", std::to_string(Service::IncreaseImpressionCount(AdTypeName(AdType::Banner))));
}

void Analytics::LogAdLoadedEvent(AdType adType, const std::string& network, double revenue, double latencyMillis) {
    // Revenue is sent as given, without the division by 1000 that the banner impression applies to
    // its cpm.
    LogEvent(AdTypeName(adType) + "_Loaded", {{"network", network}, {"revenue", revenue}, {"latency", latencyMillis}});
}

void Analytics::LogAdRequestEvent(AdType adType, double ceilingRef) {
    LogEvent(AdTypeName(adType) + "_Request", {{"ceiling", ceilingRef}});
}

void Analytics::LogBannerClickEvent(const std::string& network, const std::string& placementName,
                                    const std::string& creativeId, double revenue) {
    LogEvent("Banner_Clicked",
             {{"network", network}, {"placement", placementName}, {"creative", creativeId}, {"revenue", revenue}});
}

void Analytics::LogFullscreenAdClickEvent(AdType adType, const std::string& network, const std::string& placementName,
                                          const std::string& creativeId, double revenue) {
    // The same four parameters as the banner click, but with the event's name taken from the ad
    // type.
    LogEvent(AdTypeName(adType) + "_Clicked",
             {{"network", network}, {"placement", placementName}, {"creative", creativeId}, {"revenue", revenue}});
}

}  // namespace Velmo::Ostrel::GameData
