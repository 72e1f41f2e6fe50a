/*
 * Sorts the player into an early class and an eCPM class from what reaches it through listeners:
 * first ad fills, revenue, session starts, campaign data and pauses. Init chooses the listeners by
 * what is already stored, and stops early for a payer. The handlers change the classes through two
 * setters that do nothing when the class stays the same. The early class, the first fills and the
 * daily lists are stored in PlayerPrefs, the eCPM class is held in memory only. _Days and
 * _Revenues are parallel lists, grown and trimmed together, with the newest day last.
 */
#include "sdk/gamedata/UserClassification.h"

#include <algorithm>
#include <limits>

#include "platform/lang/AsciiText.h"
#include "platform/lang/FloatText.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/AppPauseTracker.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/PreciseLocale.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/GeoLocation.h"
#include "sdk/gamedata/RevenueTracker.h"
#include "sdk/iap/Purchaser.h"
#include "sdk/monetization/AdCallbacks.h"
#include "sdk/monetization/AdType.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::GameData {

namespace {
using Core::SessionTracker;
using Monetization::AdCallbacks;
using Monetization::AdType;
using Platform::PlayerPrefs;

// Not seen yet: the lowest float.
constexpr float Unseen = std::numeric_limits<float>::lowest();

const char* EarlyClassName(EarlyUserClass earlyClass) {
    switch (earlyClass) {
        case EarlyUserClass::None: return "None";
        case EarlyUserClass::Normal: return "Normal";
        case EarlyUserClass::Potential: return "Potential";
        case EarlyUserClass::Buyer: return "Buyer";
        case EarlyUserClass::Subscriber: return "Subscriber";
    }
    // Reached for a number outside the enum, which is possible because Init casts the stored
    // integer without a check.
    return "None";
}

void SendFirstFill(float revenue, AdType type) {
    Analytics::LogEvent(UserClassification::FIRST_AD_FILL_EVENT,
                        {EventParam("value", revenue), EventParam("type", Monetization::AdTypeName(type))});
}

template <typename T>
std::vector<T> ReadList(const char* key) {
    // A missing key reads as empty text and gives an empty list without parsing. Text that cannot
    // be parsed may throw, which LoadDays catches.
    const std::string text = PlayerPrefs::GetString(key, "");
    if (text.empty()) return {};
    return Tools::OstrelJson::Deserialize<std::vector<T>>(text);
}

std::string PlayerCountry() {
    // The located country is used only while it is fresh; otherwise the device's region stands in.
    // Both are lowered so that the levels are looked up by one form of the code.
    const std::string country =
        GeoLocation::IsFresh() ? GeoLocation::GetLocationData().CountryCode : Tools::PreciseLocale::GetRegion();
    return Platform::AsciiText::ToLower(country);
}
}  // namespace

void UserClassification::Init() {
    // A missing key reads as Unseen, which is below 0, so the listener is added only until a fill
    // is stored. A first fill with revenue 0 is stored as 0 and counts as seen.
    if (PlayerPrefs::GetFloat(FIRST_REWARDED_REVENUE_KEY, Unseen) < 0)
        AdCallbacks::AddPersistentRewardedAdLoadListener(
            {"UserClassification.EvaluateFirstRewardedFill", &EvaluateFirstRewardedFill});
    if (PlayerPrefs::GetFloat(FIRST_INTER_REVENUE_KEY, Unseen) < 0)
        AdCallbacks::AddPersistentInterstitialAdLoadListener(
            {"UserClassification.EvaluateFirstInterFill", &EvaluateFirstInterFill});
    if (RevenueTracker::GetTotalPurchased() > 0) {
        // A payer keeps the class in memory only, set anew at every start.
        _EarlyClass = PayerClass();
        // Published directly because SetEarlyClass would also write the class to PlayerPrefs.
        Analytics::SetUserProperty(EARLY_CLASS_PROPERTY, static_cast<std::int64_t>(_EarlyClass));
        return;
    }
    // The stored lists must be in place before EvaluateNewDay below compares today with their last
    // day.
    LoadDays();
    _EarlyClass = static_cast<EarlyUserClass>(PlayerPrefs::GetInt(EARLY_CLASS_KEY, 0));
    RevenueTracker::AddRevenueAddedListener({"UserClassification.AddRevenue", &AddRevenue});
    Core::AppPauseTracker::AddPersistentPauseStateChangedListener(
        {"UserClassification.SaveDataOrEvaluateNewDay", &SaveDataOrEvaluateNewDay});
    if (SessionTracker::GetSessionCount() < SESSION_LIMIT) {
        AppsFlyer::AddConversionListener({"UserClassification.CheckCampaign", &CheckCampaign});
        SessionTracker::AddSessionStartListener({"UserClassification.CheckSessionLimit", &CheckSessionLimit});
    } else {
        // Replaces a stored Potential as well: at the limit the player has had the sessions and
        // has still bought nothing.
        SetEarlyClass(EarlyUserClass::Normal);
    }
    // Opens today's entry if there is none, which gives AddRevenue an entry to add to.
    EvaluateNewDay();
}

EarlyUserClass UserClassification::PayerClass() {
    return IAP::Purchaser::IsSubscribed() ? EarlyUserClass::Subscriber : EarlyUserClass::Buyer;
}

void UserClassification::SetEarlyClass(EarlyUserClass earlyClass) {
    if (earlyClass == _EarlyClass) return;
    _EarlyClass = earlyClass;
    PlayerPrefs::SetInt(EARLY_CLASS_KEY, static_cast<int>(earlyClass));
    Analytics::SetUserProperty(EARLY_CLASS_PROPERTY, static_cast<std::int64_t>(earlyClass));
}

void UserClassification::SetEcpmClass(UserEcpmClass ecpmClass) {
    if (ecpmClass == _EcpmClass) return;
    _EcpmClass = ecpmClass;
    Analytics::SetUserProperty(ECPM_CLASS_PROPERTY, static_cast<std::int64_t>(ecpmClass));
}

float UserClassification::GetThreshold(float revenue, const std::vector<float>* levels) {
    if (!levels || levels->empty()) return DEFAULT_THRESHOLD;
    if (levels->size() == 1) return levels->front();
    if (revenue >= (*levels)[1]) {
        SetEcpmClass(UserEcpmClass::High);
        return (*levels)[1];
    }
    SetEcpmClass(revenue >= (*levels)[0] ? UserEcpmClass::Mid : UserEcpmClass::Low);
    return (*levels)[0];
}

void UserClassification::EvaluateFirstRewardedFill(float revenue) {
    const std::optional<std::vector<float>> levels = Core::OstrelData::GetEarlyClassRewardedLevels(PlayerCountry());
    // The pointer refers into the local optional, so levels must outlive this call.
    const float threshold = GetThreshold(revenue, levels ? &*levels : nullptr);
    // A revenue equal to the threshold is not above it. A high fill raises only None and Normal,
    // and a low one fills in only None, so a Potential set earlier by a campaign is not lowered
    // here.
    if (revenue > threshold) {
        if (_EarlyClass == EarlyUserClass::None || _EarlyClass == EarlyUserClass::Normal)
            SetEarlyClass(EarlyUserClass::Potential);
    } else if (_EarlyClass == EarlyUserClass::None) {
        SetEarlyClass(EarlyUserClass::Normal);
    }
    // Storing the value is what keeps Init from listening again at the next start; removing the
    // listener below ends it for this run.
    PlayerPrefs::SetFloat(FIRST_REWARDED_REVENUE_KEY, revenue);
    SendFirstFill(revenue, AdType::Rewarded);
    AdCallbacks::RemovePersistentRewardedAdLoadListener(
        {"UserClassification.EvaluateFirstRewardedFill", &EvaluateFirstRewardedFill});
}

void UserClassification::EvaluateFirstInterFill(float revenue) {
    PlayerPrefs::SetFloat(FIRST_INTER_REVENUE_KEY, revenue);
    SendFirstFill(revenue, AdType::Inter);
    AdCallbacks::RemovePersistentInterstitialAdLoadListener(
        {"UserClassification.EvaluateFirstInterFill", &EvaluateFirstInterFill});
}

void UserClassification::AddRevenue(RevenueType type, float revenue) {
    if (type == RevenueType::IAP) {
        SetEarlyClass(PayerClass());
        return;
    }
    // Ad revenue goes to the newest day. The check is needed because back() on an empty vector is
    // undefined.
    if (!_Revenues.empty()) _Revenues.back() += revenue;
}

void UserClassification::SaveDataOrEvaluateNewDay(bool paused) {
    if (paused)
        SaveDays();
    else
        EvaluateNewDay();
}

void UserClassification::EvaluateNewDay() {
    const int today = SessionTracker::DaysSinceFirstOpen();
    // Keeps the days strictly rising: a second call on the same day, or a clock set back, adds
    // nothing.
    if (!_Days.empty() && _Days.back() >= today) return;
    _Days.push_back(today);
    _Revenues.push_back(0);
    // Runs from the end so that an erase does not shift the entries still to be visited. With
    // today 10, day 1 is dropped (1 < 2) and day 2 stays, so at most nine days remain. Days on
    // which this never ran have no entry.
    for (std::size_t i = _Days.size(); i-- > 0;)
        if (_Days[i] < today - KEPT_DAYS) {
            _Days.erase(_Days.begin() + static_cast<std::ptrdiff_t>(i));
            _Revenues.erase(_Revenues.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

void UserClassification::CheckSessionLimit() {
    if (SessionTracker::GetSessionCount() > SESSION_LIMIT) SetEarlyClass(EarlyUserClass::Normal);
}

void UserClassification::CheckCampaign(const ConversionData& conversionData) {
    // The search is case-sensitive and matches anywhere in the name: "us_purchase_1" counts,
    // "Purchase" does not.
    if (conversionData.CampaignName.find("purchase") != std::string::npos) SetEarlyClass(EarlyUserClass::Potential);
}

void UserClassification::LoadDays() {
    try {
        _Days = ReadList<int>(DAYS_KEY);
        _Revenues = ReadList<float>(REVENUE_KEY);
    } catch (...) {
        // Clearing the days is enough: if any revenues are held, the length check below finds the
        // mismatch and clears them too.
        _Days.clear();
    }
    if (_Days.size() != _Revenues.size()) {
        // The revenue of a day lies at the day's index: lists that do not pair up mean nothing.
        Core::Log::Warning(Core::Internal::Tag::DATA,
                           "The stored daily revenues do not match their days; they start again empty");
        _Days.clear();
        _Revenues.clear();
    }
}

// Both lists are written in the same call because LoadDays drops them when their lengths differ.
void UserClassification::SaveDays() {
    PlayerPrefs::SetString(DAYS_KEY, Tools::OstrelJson::Serialize(_Days));
    PlayerPrefs::SetString(REVENUE_KEY, Tools::OstrelJson::Serialize(_Revenues));
}

std::string UserClassification::GetServiceLog() {
    return std::string("early class: ") + EarlyClassName(_EarlyClass) + "\nfirst rewarded fill: " +
           Platform::FloatText::ToString(PlayerPrefs::GetFloat(FIRST_REWARDED_REVENUE_KEY, Unseen)) +
           "\nfirst interstitial fill: " +
           Platform::FloatText::ToString(PlayerPrefs::GetFloat(FIRST_INTER_REVENUE_KEY, Unseen)) +
           "\ndaily revenues: " + Tools::OstrelJson::Serialize(_Revenues);
}

// Resets only the fields in memory; stored values and added listeners stay.
void UserClassification::ResetForTests() {
    _EarlyClass = EarlyUserClass::None;
    _EcpmClass = UserEcpmClass::Low;
    _Days.clear();
    _Revenues.clear();
}

}  // namespace Velmo::Ostrel::GameData
