#pragma once
// The attribution service behind the AppsFlyer facade. A concrete service queues the events logged
// before its EarlyInit and replays them in order (SubmitQueuedObjects); it takes the install's
// conversion data the SDK delivers, and the conversion listeners hear an accepted record once:
// one added after a record was stored hears it at once and is not kept.
//
// The state below belongs to the process, shared by every instance. Main thread.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/core/internal/ReflectedObject.h"
#include "sdk/core/tools/internal/Listener.h"
#include "sdk/core/tools/internal/ListenerList.h"
#include "sdk/gamedata/ConversionData.h"
#include "sdk/gamedata/EventParam.h"
#include "sdk/monetization/Mediations.h"

namespace Velmo::Ostrel::GameData::Internal {

class BaseAttributionManager : public Core::Internal::ReflectedObject {
public:
    static constexpr std::string_view OST_CONVERSION_DATA = "OST.Appsflyer.Conversion";

    // The conversion data as the SDK parses its callback: text keys to any value.
    using ConversionDictionary = std::map<std::string, EventParam::Value, std::less<>>;
    using ConversionListener = Tools::Internal::Listener<const ConversionData&>;
    using ExtraParams = std::vector<std::pair<std::string, std::string>>;
    using QueuedEvent = std::pair<std::string, std::optional<std::vector<EventParam>>>;

    // ---- slots

    // Prepares the SDK (late start-up).
    virtual void EarlyInit() = 0;
    // Starts it (after consent).
    virtual void Init() = 0;
    virtual std::string GetInstallID() = 0;
    // A null map is ignored.
    virtual void SetConversionData(const ConversionDictionary* conversionDict) = 0;
    virtual void LogPurchaseEvent(const std::string& transactionId, const std::string& name, float revenue,
                                  const std::string& currency) = 0;
    virtual void LogEvent(const std::string& eventName) = 0;
    virtual void LogEvent(const std::string& eventName, const std::vector<EventParam>& parameters) = 0;
    virtual void LogAdRevenue(const std::string& adNetwork, Monetization::Mediations mediation, double revenue,
                              const std::string& currency, const ExtraParams& extraParams) = 0;

    // ---- what every service shares

    static bool IsInitialized() { return _isInitializedInternal; }
    // The cached record; when none is cached, the stored one (an empty record when none is stored
    // or it does not read), which is then cached.
    static const ConversionData& ConversionRecord();
    static void AddConversionDataListener(const ConversionListener& listener);
    // Only while no conversion data is stored.
    static void RemoveConversionListener(const ConversionListener& listener);
    // The parameters' overload when they are given, else the name-only one.
    void LogEvent(const QueuedEvent& event);
    // Logs every queued event in order.
    void SubmitQueuedObjects();

    // "OST.Appsflyer.Conversion" directly.
    static void SetConversionData(const std::string& json);
    static std::string GetConversionData();
    static bool HasConversionData();

    // A fresh process's state (tests that share one process).
    static void ResetForTests();

protected:
    BaseAttributionManager() = default;

    static inline bool _isInitializedInternal = false;
    static inline std::deque<QueuedEvent> _EventQueue;
    static inline Tools::Internal::ListenerList<const ConversionData&> _OnConversionDataReceived;
    static inline std::optional<ConversionData> _ConversionData;
};

}  // namespace Velmo::Ostrel::GameData::Internal
