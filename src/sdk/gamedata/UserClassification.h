#pragma once
// Every player's early class (how likely they are to pay) and eCPM class (how valuable their ad
// traffic is), published as the analytics user properties "e_class" and "ecpm_class" (the classes'
// numbers), and a short history of daily ad revenue (today and the 8 days before). The first
// rewarded fill's revenue, against the country's levels of OstrelData (0.072 when it has none),
// makes a player Potential or Normal; a campaign whose name holds "purchase" makes them Potential;
// 20 sessions without a purchase make them Normal; any purchase makes them a Buyer (a Subscriber
// while subscribed). The first rewarded and interstitial fills are also sent as "first_ad_fill".
// Main thread.

#include <string>
#include <vector>

#include "sdk/core/tools/internal/Listener.h"
#include "sdk/gamedata/ConversionData.h"
#include "sdk/gamedata/RevenueType.h"

namespace Velmo::Ostrel::GameData {

enum class EarlyUserClass { None = 0, Normal = 1, Potential = 2, Buyer = 3, Subscriber = 4 };
enum class UserEcpmClass { Low = 0, Mid = 1, High = 2 };

class UserClassification {
public:
    static constexpr const char* EARLY_CLASS_KEY = "OST.UserClass.EarlyClass";
    static constexpr const char* DAYS_KEY = "OST.UserClass.Days";
    static constexpr const char* REVENUE_KEY = "OST.UserClass.Revenue";
    static constexpr const char* FIRST_REWARDED_REVENUE_KEY = "OST.UserClass.FirstRwdRevenue";
    static constexpr const char* FIRST_INTER_REVENUE_KEY = "OST.UserClass.FirstIntRevenue";
    static constexpr const char* EARLY_CLASS_PROPERTY = "e_class";
    static constexpr const char* ECPM_CLASS_PROPERTY = "ecpm_class";
    static constexpr const char* FIRST_AD_FILL_EVENT = "first_ad_fill";
    static constexpr float DEFAULT_THRESHOLD = 0.072f;
    static constexpr int SESSION_LIMIT = 20;
    // The days kept before today.
    static constexpr int KEPT_DAYS = 8;

    UserClassification() = delete;

    // The late start-up step.
    static void Init();

    static EarlyUserClass EarlyClass() { return _EarlyClass; }
    static UserEcpmClass EcpmClass() { return _EcpmClass; }
    static const std::vector<int>& Days() { return _Days; }
    static const std::vector<float>& Revenues() { return _Revenues; }

    // The admin panel's text.
    static std::string GetServiceLog();

    // The threshold the first rewarded fill is weighed against, from the country's levels; with
    // two or more levels it also sets the eCPM class.
    static float GetThreshold(float revenue, const std::vector<float>* levels);

    // Back to a fresh process's state (tests run many in one process).
    static void ResetForTests();

private:
    static void SetEarlyClass(EarlyUserClass earlyClass);
    static void SetEcpmClass(UserEcpmClass ecpmClass);
    static void EvaluateFirstRewardedFill(float revenue);
    static void EvaluateFirstInterFill(float revenue);
    static void AddRevenue(RevenueType type, float revenue);
    static void SaveDataOrEvaluateNewDay(bool paused);
    static void EvaluateNewDay();
    static void CheckSessionLimit();
    static void CheckCampaign(const ConversionData& conversionData);
    // The stored day and revenue lists; both empty unless they read as two lists of one length.
    static void LoadDays();
    static void SaveDays();
    static EarlyUserClass PayerClass();

    static inline EarlyUserClass _EarlyClass = EarlyUserClass::None;
    static inline UserEcpmClass _EcpmClass = UserEcpmClass::Low;
    static inline std::vector<int> _Days;
    static inline std::vector<float> _Revenues;
};

}  // namespace Velmo::Ostrel::GameData
