/*
 * Adds each ad impression or purchase to three running totals: plain, zeroth-day equalized and
 * third-day equalized. AddAdRevenue and AddIAPRevenue follow the same path: load the stored totals
 * if needed, store the new ones, compare the totals before and after with the configured levels to
 * send milestone events, then tell the listeners. PlayerPrefs holds the lasting totals and the
 * static fields mirror them, so an addition has to update both. Milestones are not remembered
 * anywhere; they are worked out from the span an addition covers, which is why the exact amount
 * added travels along with each total.
 */
#include "sdk/gamedata/RevenueTracker.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "platform/lang/FloatText.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/AppsFlyer.h"
#include "sdk/gamedata/FacebookSDK.h"

namespace Velmo::Ostrel::GameData {

namespace {

using Core::OstrelData;
using Monetization::AdType;
using Platform::PlayerPrefs;

// The types that EnsureLoaded reads back and Sum adds up. Revenue of another type is stored under
// its own key but stays out of the totals.
constexpr std::array<AdType, 3> CountedAdTypes{AdType::Banner, AdType::Inter, AdType::Rewarded};
// The order is a contract: index 0 is plain, 1 zeroth-day and 2 third-day wherever the key arrays
// are used.
constexpr std::array<const char*, 3> Suffixes{RevenueTracker::DEFAULT_REVENUE_TYPE,
                                              RevenueTracker::EQUALIZED_ZEROTH_DAY_REVENUE_TYPE,
                                              RevenueTracker::EQUALIZED_THIRD_DAY_REVENUE_TYPE};

// The three stored keys of an ad type (plain, zeroth-day, third-day), made once per type.
const std::array<std::string, 3>& AdRevenueKeys(AdType type) {
    // Map nodes do not move when others are inserted, so the returned reference stays valid after
    // later calls for other types.
    static std::map<AdType, std::array<std::string, 3>> keys;
    auto found = keys.find(type);
    if (found != keys.end()) return found->second;
    const std::string prefix = RevenueTracker::AD_REVENUE_PREFIX + Monetization::AdTypeName(type);
    return keys.emplace(type, std::array<std::string, 3>{prefix + Suffixes[0], prefix + Suffixes[1], prefix + Suffixes[2]})
        .first->second;
}

const std::array<std::string, 3>& PurchaseKeys() {
    static const std::array<std::string, 3> keys{std::string(RevenueTracker::TOTAL_MONEY_SPENT_KEY) + Suffixes[0],
                                                 std::string(RevenueTracker::TOTAL_MONEY_SPENT_KEY) + Suffixes[1],
                                                 std::string(RevenueTracker::TOTAL_MONEY_SPENT_KEY) + Suffixes[2]};
    return keys;
}

// The factor of today in the list; 1 past its end.
float Factor(const std::vector<float>& factors) {
    // A negative day is raised to 0 first, since casting it to size_t would give a huge index.
    // With factors {1.5, 1.2}, days 0, 1 and 2 give 1.5, 1.2 and 1.
    const int day = std::max(Core::SessionTracker::DaysSinceFirstOpen(), 0);
    return static_cast<std::size_t>(day) < factors.size() ? factors[static_cast<std::size_t>(day)] : 1.0f;
}
float ZerothDayFactor() { return Factor(OstrelData::Instance().RevenueEqualizerFactors); }
float ThirdDayFactor() { return Factor(OstrelData::Instance().FilteredRevenueEqualizerFactors); }

// The level in cents: level x 100 in single precision, halves to even.
std::string Cents(float level) {
    const float cents = level * 100.0f;
    return fmt::format("{:.0f}", std::nearbyint(static_cast<double>(cents)));
}

// Open below and closed above, so landing exactly on a level fires once: for level 5, going from 4
// to 5 fires and going on from 5 to 6 does not.
bool Reached(float level, float previous, float total) { return previous < level && level <= total; }

// Compares how many whole multiples of the level fit before and after. For level 10, going from 19
// to 21 moves from 1 to 2 and fires; 21 to 29 stays at 2 and does not. A level of 0 makes the
// quotient infinite or NaN, and the finite check turns that into no event.
bool Recurred(float level, float previous, float total) {
    const float now = total / level;
    if (!std::isfinite(now)) return false;
    return std::trunc(previous / level) < std::trunc(now);
}

// One addition may pass several levels, and each sends its own event: with levels 1, 5 and 10,
// going from 0.5 to 6 sends "Revenue_Reached_100" and "Revenue_Reached_500", each followed by the
// suffix.
template <typename Send>
void ForReached(const std::vector<float>& levels, float previous, float total, const char* suffix, Send send) {
    for (float level : levels)
        if (Reached(level, previous, total)) send("Revenue_Reached_" + Cents(level) + suffix);
}

template <typename Send>
void ForRecurred(const std::vector<float>& levels, float previous, float total, Send send) {
    for (float level : levels)
        if (Recurred(level, previous, total)) send("Revenue_Recurred_" + Cents(level));
}

void SendAnalytics(const std::string& name) { Analytics::LogEvent(name); }
void SendAttribution(const std::string& name) { AppsFlyer::LogEvent(name); }
void SendSocial(const std::string& name) { FacebookSDK::LogEvent(name); }

// Only the number is compared; the map key serves as the name. An entry "10" with the suffix
// "_Eq0" becomes "Revenue_Reached_10_Eq0".
template <typename Send>
void ForEqualized(const OstrelData::StrFloatDict& levels, float previous, float total, const char* suffix, Send send) {
    for (const auto& [key, level] : levels.Entries)
        if (Reached(level, previous, total)) send("Revenue_Reached_" + key + suffix);
}

}  // namespace

// Others keep what is stored, and a missing entry reads as not eligible, so a user who was never
// new here does not produce the first-purchase event.
void RevenueTracker::Init() {
    if (Core::UserData::IsNewUser()) SetFirstPurchaseEligibility(1);
}

// Runs its body once until ResetForTests lowers the flag. Methods that read the static totals call
// it first, as the fields hold zeros or nothing before that.
void RevenueTracker::EnsureLoaded() {
    if (_loaded) return;
    _loaded = true;
    for (RevenueDict* dict : {&_AdRevenueDict, &_ZerothDayEqualizedAdRevenueDict, &_ThirdDayEqualizedAdRevenueDict})
        dict->clear();
    for (AdType type : CountedAdTypes) {
        const std::array<std::string, 3>& keys = AdRevenueKeys(type);
        _AdRevenueDict[type] = Stored(keys[0]);
        _ZerothDayEqualizedAdRevenueDict[type] = Stored(keys[1]);
        _ThirdDayEqualizedAdRevenueDict[type] = Stored(keys[2]);
    }
    for (RevenueDict* dict : {&_AdRevenueDict, &_ZerothDayEqualizedAdRevenueDict, &_ThirdDayEqualizedAdRevenueDict})
        (*dict)[AdType::Unknown] = 0;
    _IAPRevenue = Stored(PurchaseKeys()[0]);
    _ZerothDayEqualizedIAPRevenue = Stored(PurchaseKeys()[1]);
    _ThirdDayEqualizedIAPRevenue = Stored(PurchaseKeys()[2]);
}

float RevenueTracker::Stored(const std::string& key) {
    const float stored = PlayerPrefs::GetFloat(key, 0.0f);
    // A damaged value that is no number counts as none too.
    return stored >= 0 ? stored : 0.0f;
}

// Starts from the stored total, not the one in memory. Callers assign the result to the matching
// field, which keeps the two in step.
float RevenueTracker::AddStored(const std::string& key, float amount) {
    const float total = Stored(key) + amount;
    PlayerPrefs::SetFloat(key, total);
    return total;
}

void RevenueTracker::AddAdRevenue(float ecpm, AdType adType) {
    if (ecpm < 0) return;
    EnsureLoaded();
    // An eCPM is the price of a thousand impressions, so an eCPM of 2.5 adds 0.0025 for this one.
    const float revenue = ecpm / 1000.0f;
    const float zeroth = revenue * ZerothDayFactor();
    const float third = revenue * ThirdDayFactor();
    const std::array<std::string, 3>& keys = AdRevenueKeys(adType);
    // All three forms are stored before the first check below, so the checks and the listeners
    // already see this impression in each total.
    _AdRevenueDict[adType] = AddStored(keys[0], revenue);
    _ZerothDayEqualizedAdRevenueDict[adType] = AddStored(keys[1], zeroth);
    _ThirdDayEqualizedAdRevenueDict[adType] = AddStored(keys[2], third);
    CheckPlainMilestones(GetTotalRevenue(), revenue);
    CheckEqualizedMilestones(EQUALIZED_ZEROTH_DAY_REVENUE_TYPE, GetTotalRevenueZerothDayEqualized(), zeroth);
    CheckEqualizedMilestones(EQUALIZED_THIRD_DAY_REVENUE_TYPE, GetTotalRevenueThirdDayEqualized(), third);
    // The cast goes by number, so RevenueType has to give the ad types the same values as AdType.
    Announce(static_cast<RevenueType>(adType), revenue);
}

void RevenueTracker::AddIAPRevenue(float revenue) {
    EnsureLoaded();
    // Has to come before the purchase is stored: IsFirstPurchase looks at the stored total, which
    // would already include this purchase afterwards.
    if (IsFirstPurchase() && GetFirstPurchaseEligibility()) {
        // Active time is turned into hours with two decimals: 5400 seconds is sent as "1.50".
        const double hours = static_cast<double>(Core::SessionTracker::TotalTimeSpent()) / 3600.0;
        Analytics::LogEvent("time_to_first_purchase", {{"SinceFirstOpen", Core::SessionTracker::DaysSinceFirstOpen()},
                                                       {"SinceFirstOpenActive", fmt::format("{:.2f}", hours)}});
    }
    const float zeroth = revenue * ZerothDayFactor();
    const float third = revenue * ThirdDayFactor();
    _IAPRevenue = AddStored(PurchaseKeys()[0], revenue);
    _ZerothDayEqualizedIAPRevenue = AddStored(PurchaseKeys()[1], zeroth);
    _ThirdDayEqualizedIAPRevenue = AddStored(PurchaseKeys()[2], third);
    CheckPlainMilestones(GetTotalRevenue(), revenue);
    CheckEqualizedMilestones(EQUALIZED_ZEROTH_DAY_REVENUE_TYPE, GetTotalRevenueZerothDayEqualized(), zeroth);
    CheckEqualizedMilestones(EQUALIZED_THIRD_DAY_REVENUE_TYPE, GetTotalRevenueThirdDayEqualized(), third);
    Analytics::SetUserProperty("totalPurchased", Platform::FloatText::ToString(static_cast<double>(_IAPRevenue)));
    Announce(RevenueType::IAP, revenue);
}

void RevenueTracker::CheckPlainMilestones(float total, float added) {
    const OstrelData& data = OstrelData::Instance();
    // Recovers the total before this addition, so added must be the very amount that went into
    // total, in the same form; a plain amount with an equalized total would shift the span.
    const float previous = total - added;
    ForReached(data.FirebaseRevenueEventLevels, previous, total, "", SendAnalytics);
    ForReached(data.FacebookRevenueEventLevels, previous, total, "", SendSocial);
    ForReached(data.AppsflyerRevenueEventLevels, previous, total, "", SendAttribution);
    ForRecurred(data.FirebaseRecurringRevenueEventLevels, previous, total,
                [total](const std::string& name) { Analytics::LogEvent(name, {{"revenue", total}}); });
    ForRecurred(data.AppsflyerRecurringRevenueEventLevels, previous, total, SendAttribution);
    // The rewarded total already includes the current addition, so a first rewarded ad can itself
    // trigger a "_Rwd" event. A level passed while that total was 0 is not made up later, because
    // the span has moved beyond it. Checks placed after this return depend on rewarded revenue
    // too.
    if (!(GetRewardedRevenue() > 0)) return;
    ForReached(data.FirebaseRevenueWithRewardedEventLevels, previous, total, "_Rwd", SendAnalytics);
    ForReached(data.AppsflyerRevenueWithRewardedEventLevels, previous, total, "_Rwd", SendAttribution);
}

void RevenueTracker::CheckEqualizedMilestones(const char* suffix, float total, float added) {
    const OstrelData& data = OstrelData::Instance();
    const float previous = total - added;
    // The suffix both selects the level lists and ends the event names. It is compared by its
    // characters, not by pointer, and anything other than the zeroth-day suffix takes the filtered
    // lists.
    const bool zeroth = std::string_view(suffix) == EQUALIZED_ZEROTH_DAY_REVENUE_TYPE;
    ForEqualized(zeroth ? data.FirebaseEqualizedRevenueEventLevels : data.FirebaseEqualizedFilteredRevenueEventLevels,
                 previous, total, suffix, SendAnalytics);
    ForEqualized(zeroth ? data.AppsflyerEqualizedRevenueEventLevels : data.AppsflyerEqualizedFilteredRevenueEventLevels,
                 previous, total, suffix, SendAttribution);
}

void RevenueTracker::Announce(RevenueType type, float added) {
    // The total handed out is the plain one, ads and purchases together, whatever type was added;
    // equalized totals are not announced.
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnRevenueChangedEvent, type, GetTotalRevenue(), added);
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnRevenueAddedEvent, type, added);
}

float RevenueTracker::Sum(const RevenueDict& revenue, float purchased) {
    float total = 0;
    for (AdType type : CountedAdTypes) {
        // A type without an entry adds nothing, and looking it up with find leaves the map
        // unchanged.
        auto found = revenue.find(type);
        if (found != revenue.end()) total += found->second;
    }
    return total + purchased;
}

float RevenueTracker::GetTotalRevenue() {
    EnsureLoaded();
    return Sum(_AdRevenueDict, _IAPRevenue);
}
float RevenueTracker::GetTotalRevenueZerothDayEqualized() {
    EnsureLoaded();
    return Sum(_ZerothDayEqualizedAdRevenueDict, _ZerothDayEqualizedIAPRevenue);
}
float RevenueTracker::GetTotalRevenueThirdDayEqualized() {
    EnsureLoaded();
    return Sum(_ThirdDayEqualizedAdRevenueDict, _ThirdDayEqualizedIAPRevenue);
}
float RevenueTracker::GetTotalAdRevenue() {
    EnsureLoaded();
    return Sum(_AdRevenueDict, 0);
}
float RevenueTracker::GetBannerRevenue() {
    EnsureLoaded();
    return _AdRevenueDict[AdType::Banner];
}
float RevenueTracker::GetInterRevenue() {
    EnsureLoaded();
    return _AdRevenueDict[AdType::Inter];
}
float RevenueTracker::GetRewardedRevenue() {
    EnsureLoaded();
    return _AdRevenueDict[AdType::Rewarded];
}
float RevenueTracker::GetTotalPurchased() {
    EnsureLoaded();
    return _IAPRevenue;
}

// Applies today's factor to the given amount only. The equalized totals instead keep the factor of
// the day each amount arrived: 1 dollar at 1.5 and 1 dollar the next day at 1.2 make 2.7, not 2 x
// 1.2 = 2.4.
float RevenueTracker::GetZerothDayEqualizedRevenue(float revenue) { return revenue * ZerothDayFactor(); }
float RevenueTracker::GetThirdDayEqualizedRevenue(float revenue) { return revenue * ThirdDayFactor(); }

bool RevenueTracker::IsFirstPurchase() {
    const float spent = PlayerPrefs::GetFloat(TOTAL_MONEY_SPENT_KEY, 0.0f);
    const float magnitude = std::fabs(spent);
    // For ordinary amounts the relative bound is a millionth of the amount itself and cannot
    // exceed it, so 0.99 is not zero. Only 0 and magnitudes below eight of the smallest float
    // steps pass.
    return magnitude < std::max(1e-6f * magnitude, 8 * std::numeric_limits<float>::denorm_min());
}

// Only a stored 1 means eligible. A purchase does not reset it; the nonzero purchase total is what
// ends the first-purchase state.
bool RevenueTracker::GetFirstPurchaseEligibility() { return PlayerPrefs::GetInt(FIRST_PURCHASE_ELIGIBILITY_KEY, 0) == 1; }

void RevenueTracker::SetFirstPurchaseEligibility(int value) { PlayerPrefs::SetInt(FIRST_PURCHASE_ELIGIBILITY_KEY, value); }

std::string RevenueTracker::GetServiceLog() {
    using Platform::FloatText::ToString;
    const std::array<std::string, 11> lines{
        "total revenue: " + ToString(GetTotalRevenue()),
        "ad revenue: " + ToString(GetTotalAdRevenue()),
        "iap revenue: " + ToString(GetTotalPurchased()),
        "banner revenue: " + ToString(GetBannerRevenue()),
        "inter revenue: " + ToString(GetInterRevenue()),
        "rewarded revenue: " + ToString(GetRewardedRevenue()),
        std::string("first purchase eligibility: ") + (GetFirstPurchaseEligibility() ? "True" : "False"),
        "zeroth day equalized revenue: " + ToString(GetTotalRevenueZerothDayEqualized()),
        "third day equalized revenue: " + ToString(GetTotalRevenueThirdDayEqualized()),
        "current zeroth day factor: " + ToString(ZerothDayFactor()),
        "current third day factor: " + ToString(ThirdDayFactor())};
    std::string log;
    for (const std::string& line : lines) {
        // The separator goes before every line but the first, so the text has no trailing newline.
        if (!log.empty()) log += '\n';
        log += line;
    }
    return log;
}

void RevenueTracker::ResetForTests() {
    // The stored preferences are left alone, so the next use loads them again; a test that needs
    // zero totals has to clear those as well.
    _loaded = false;
    _AdRevenueDict.clear();
    _ZerothDayEqualizedAdRevenueDict.clear();
    _ThirdDayEqualizedAdRevenueDict.clear();
    _IAPRevenue = _ZerothDayEqualizedIAPRevenue = _ThirdDayEqualizedIAPRevenue = 0;
    _OnRevenueChangedEvent.Clear();
    _OnRevenueAddedEvent.Clear();
}

}  // namespace Velmo::Ostrel::GameData
