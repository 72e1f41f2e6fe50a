/*
 * Keeps one list of rule wrappers per ad type and the ad managers they point to. EarlyInit fills
 * the lists with placeholders, so the getters have something to choose from before Init reads the
 * configuration. InitAdManagers then turns the remote rules into usable ones, builds new wrappers,
 * swaps the lists and loads the components, and does so again on every remote fetch. Progress, day
 * and purchase listeners trigger further loads when a gate may have opened. Managers are created
 * on first request and kept, so rebuilt wrappers reuse them.
 */
#include "sdk/monetization/Ads.h"

#include <algorithm>
#include <functional>

#include "platform/lang/AsciiText.h"
#include "sdk/core/Log.h"
#include "sdk/core/OstrelData.h"
#include "sdk/core/SessionTracker.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/monetization/internal/AdManagerPlaceholder.h"
#include "sdk/monetization/internal/BannerPlaceholder.h"
#include "sdk/tools/OstrelJson.h"

namespace Velmo::Ostrel::Monetization {

namespace {
using Core::Internal::Tag;
using Core::Internal::TypeRegistry;
using Rules = MediationRule::Rules;

constexpr std::string_view ManagerNamespace = "Velmo.Ostrel.Monetization.Internal";

// "max" gives "Max", "ADMOB" gives "Admob"; "Placeholder" stays.
std::string ManagerKey(std::string_view mediation) { return Platform::AsciiText::Capitalized(mediation); }

bool Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// One unlimited rule of the default mediation.
Rules DefaultRules() {
    auto rule = std::make_shared<MediationRule>();
    rule->mediationName = std::string(Ads::MediationOrder.front());
    return {rule};
}

// A rule the wrappers can be built from: a mediation name and two intervals that read.
bool IsBuildable(const MediationRule& rule) {
    // The same parser runs in the wrapper's constructor, where an unreadable interval throws;
    // checking here keeps that exception out of InitAdManagers.
    return !rule.mediationName.empty() && AdTypeWrapper::TryParseInterval(rule.levelInterval) &&
           AdTypeWrapper::TryParseInterval(rule.daysInterval);
}

// A type with a rule that cannot be built runs on the default rules.
void ReplaceUnbuildable(Rules& rules, const char* typeName) {
    auto unbuildable = std::find_if(rules.begin(), rules.end(), [](const std::shared_ptr<MediationRule>& rule) {
        // Null entries are still in the list at this point, so they are passed over before the
        // dereference.
        return rule && !IsBuildable(*rule);
    });
    if (unbuildable == rules.end()) return;
    // The line is written before the assignment below, which destroys the elements the iterator
    // points to.
    Core::Log::Error(Tag::ADS, std::string(typeName) +
                                   " mediation rule cannot be used, running on the default rules: " +
                                   Tools::OstrelJson::Serialize(**unbuildable));
    rules = DefaultRules();
}

// Null entries are no rules.
void DropNull(Rules& rules) { std::erase(rules, nullptr); }

// Leaves exactly one rule: the main one, or the default when there is none. Banners therefore
// never choose between several rules.
void NormalizeBanner(Rules& rules) {
    std::shared_ptr<MediationRule> main = MediationRule::GetMainRule(rules);
    if (!main)
        rules = DefaultRules();
    else if (rules.size() > 1)
        rules = {main};
}

// Keeps the whole list, unlike the banner version, and makes sure it holds a main rule. The
// default goes last, so an earlier active rule wins when both weigh the same.
void NormalizeFullscreen(Rules& rules) {
    if (rules.empty())
        rules = DefaultRules();
    else if (!MediationRule::GetMainRule(rules))
        rules.push_back(DefaultRules().front());
}

// What ValidateType needs for one ad type. The flag refers to the Ads member itself, so the
// check's result is stored there directly.
struct AdUnits {
    const char* typeName;
    const char* lowerName;
    bool& flag;
    std::string (*maxMultiMediation)();
    std::string (*admobMultiMediation)();
    std::string (*admobPlain)();
};

// Decides whether the list may use several mediations. More than one needs both "max" and "admob"
// named, each with a multi-mediation ad unit; if either lacks it, the whole list falls back to the
// default rule.
void ValidateType(Rules& rules, const AdUnits& units) {
    const std::vector<std::string> names = MediationRule::GetUniqueMediations(rules);
    if (names.size() > 1) {
        const bool maxReady = Contains(names, "max") && !units.maxMultiMediation().empty();
        const bool admobReady = Contains(names, "admob") && !units.admobMultiMediation().empty();
        units.flag = maxReady && admobReady;
        if (units.flag) return;
        Core::Log::Verbose(Tag::ADS, [&] {
            return std::string(units.typeName) +
                   " multi mediation ad units not properly configured, reverting to default mediation. Max ready: " +
                   (maxReady ? "True" : "False") + ", AdMob ready: " + (admobReady ? "True" : "False");
        });
        rules = DefaultRules();
        return;
    }
    units.flag = false;
    // A list of AdMob alone uses the plain ad unit, not the multi-mediation one, so only that text
    // is checked.
    if (names.size() == 1 && names.front() == "admob" && units.admobPlain().empty()) {
        Core::Log::Verbose(Tag::ADS, [&] {
            return std::string("AdMob ") + units.lowerName +
                   " ad units not configured, reverting to default mediation.";
        });
        rules = DefaultRules();
    }
}

template <typename Wrapper>
std::vector<Wrapper> Wrappers(const Rules& rules) {
    std::vector<Wrapper> wrappers;
    wrappers.reserve(rules.size());
    // Each entry is dereferenced unchecked, so the nulls must be gone by now. Building a wrapper
    // can also create its manager.
    for (const std::shared_ptr<MediationRule>& rule : rules) wrappers.emplace_back(*rule);
    return wrappers;
}

template <typename Wrapper>
typename Wrapper::Controller* Best(const std::vector<Wrapper>& wrappers) {
    return Wrapper::GetBestAdController(wrappers);
}
}  // namespace

// ---- Getters ----

IBannerController* Ads::Banner() { return Best(_BannerAdAlternatives); }
// The choice is made anew at every call, so a change of progress or a newly loaded ad can bring
// another manager's controller. Null when no rule is active.
IInterstitialController* Ads::Interstitial() { return Best(_InterstitialAdAlternatives); }
IRewardedController* Ads::RewardedVideo() { return Best(_RewardedAdAlternatives); }

int Ads::BannerMinimumLevel() { return BannerConfig::BannerMinLevel(); }
int Ads::BannerMinimumDays() { return BannerConfig::BannerMinDays(); }
bool Ads::IsBannerConstraintLogicOr() {
    return Platform::AsciiText::EqualsIgnoringCase(BannerConfig::ConstraintConfig(), "OR");
}
int Ads::InterstitialMinimumLevel() { return FullscreenAdConfig::InterstitialConfig::MinLevel(); }
int Ads::InterstitialMinimumDays() { return FullscreenAdConfig::InterstitialConfig::MinRequiredDays(); }
bool Ads::IsInterConstraintLogicOr() {
    return Platform::AsciiText::EqualsIgnoringCase(FullscreenAdConfig::InterstitialConfig::ConstraintLogic(), "OR");
}

// ---- Start-up ----

void Ads::InitPlaceholderAdManager() {
    // The multiplier 0 makes these entries weigh nothing whatever ad is ready. They stay until
    // InitAdManagers replaces the lists.
    const MediationRule rule{.mediationName = std::string(DEFAULT_MEDIATION), .multiplier = 0};
    _BannerAdAlternatives.emplace_back(rule);
    _InterstitialAdAlternatives.emplace_back(rule);
    _RewardedAdAlternatives.emplace_back(rule);
}

void Ads::EarlyInit() {
    InitPlaceholderAdManager();
    ReloadAdComponents();
    GameData::Analytics::SetCustomKey("last_ostrel_event", "ads_early_init");
}

void Ads::Init() {
    using Tools::Internal::Action;
    using Tools::Internal::Listener;
    // Both configs are refreshed first because the level and day gates further down read them. The
    // fetch listeners are added in the same order, configs before managers.
    BannerConfig::Refresh();
    FullscreenAdConfig::Refresh();
    InitAdManagers();
    GameData::RemoteConfigManager::AddFetchListener(Action("BannerConfig.Refresh", &BannerConfig::Refresh));
    GameData::RemoteConfigManager::AddFetchListener(Action("FullscreenAdConfig.Refresh", &FullscreenAdConfig::Refresh));
    GameData::RemoteConfigManager::AddFetchListener(Action("InitAdManagers", &Ads::InitAdManagers));
    const int progress = Core::UserData::GetProgress();
    const int days = Core::SessionTracker::DaysSinceFirstOpen();
    // With a minimum of 5, progress 4 still needs the listener (5 - 4 = 1) and progress 5 does
    // not.
    if (BannerMinimumLevel() - progress >= 1)
        Core::UserData::AddProgressListener(Listener<int>("BannerLowLevelCheck", &Ads::BannerLowLevelCheck));
    if (BannerMinimumDays() - days >= 1)
        Core::SessionTracker::AddNewDayListener(Action("BannerNewDayCheck", &Ads::BannerNewDayCheck));
    // Interstitials are loaded one level early: with a minimum of 5, progress 3 needs the listener
    // and progress 4 no longer does. After PrepareForLowLevelInterstitial there is nothing left to
    // wait for.
    if (InterstitialMinimumLevel() - progress >= 2 && !LowLevelInterstitialPreparation)
        Core::UserData::AddProgressListener(
            Listener<int>("InterstitialLowLevelCheck", &Ads::InterstitialLowLevelCheck));
    if (InterstitialMinimumDays() - days >= 1)
        Core::SessionTracker::AddNewDayListener(Action("InterstitialNewDayCheck", &Ads::InterstitialNewDayCheck));
    Core::UserData::AddNoAdsStatusListener(Listener<bool>("NoAdsOrProCheck", &Ads::NoAdsOrProCheck));
    Core::UserData::AddProStatusListener(Listener<bool>("NoAdsOrProCheck", &Ads::NoAdsOrProCheck));
    GameData::Analytics::SetCustomKey("last_ostrel_event", "ads_init");
}

// ---- Reload triggers ----

void Ads::NoAdsOrProCheck(bool) { ReloadAdComponents(); }

void Ads::BannerLowLevelCheck(int progress) {
    // The minimum is asked for again at each progress change rather than kept from Init. Once it
    // is reached, the components reload and the listener takes itself off, naming the same text
    // and function as Init did.
    if (BannerMinimumLevel() - progress >= 1) return;
    ReloadAdComponents();
    Core::UserData::RemoveProgressListener(
        Tools::Internal::Listener<int>("BannerLowLevelCheck", &Ads::BannerLowLevelCheck));
}

void Ads::InterstitialLowLevelCheck(int progress) {
    // Passes one level before the minimum, matching the condition in Init: with a minimum of 5,
    // the reload comes at progress 4.
    if (InterstitialMinimumLevel() - progress > 1) return;
    ReloadAdComponents();
    Core::UserData::RemoveProgressListener(
        Tools::Internal::Listener<int>("InterstitialLowLevelCheck", &Ads::InterstitialLowLevelCheck));
}

void Ads::BannerNewDayCheck() {
    if (BannerMinimumDays() - Core::SessionTracker::DaysSinceFirstOpen() >= 1) return;
    ReloadAdComponents();
    Core::SessionTracker::RemoveNewDayListener(Tools::Internal::Action("BannerNewDayCheck", &Ads::BannerNewDayCheck));
}

void Ads::InterstitialNewDayCheck() {
    if (InterstitialMinimumDays() - Core::SessionTracker::DaysSinceFirstOpen() >= 1) return;
    ReloadAdComponents();
    Core::SessionTracker::RemoveNewDayListener(
        Tools::Internal::Action("InterstitialNewDayCheck", &Ads::InterstitialNewDayCheck));
}

void Ads::PrepareForLowLevelInterstitial() {
    // Does its work once, and only while the player is more than one level short; nearer than
    // that, the normal check already covers the load. Called before Init, the flag keeps the
    // progress listener from being added; called later, the listener is removed here.
    if (LowLevelInterstitialPreparation || InterstitialMinimumLevel() - Core::UserData::GetProgress() <= 1) return;
    LowLevelInterstitialPreparation = true;
    Core::UserData::RemoveProgressListener(
        Tools::Internal::Listener<int>("InterstitialLowLevelCheck", &Ads::InterstitialLowLevelCheck));
    ReloadAdComponents();
}

void Ads::ReloadAdComponents() {
    // Repeats are dropped within a list, not across lists, so a manager used by all three loads
    // its banner, interstitial and rewarded components once each.
    BannerWrapper::ReloadAllControllers(_BannerAdAlternatives);
    InterstitialWrapper::ReloadAllControllers(_InterstitialAdAlternatives);
    RewardedWrapper::ReloadAllControllers(_RewardedAdAlternatives);
}

// ---- Rules ----

void Ads::InitAdManagers() {
    MediationConfig config = GameData::RemoteConfigManager::GetJsonClass<MediationConfig>(MediationConfig::RC_KEY);
    for (auto [rules, name] :
         {std::pair{&config.BannerRules, "Banner"}, std::pair{&config.InterstitialRules, "Interstitial"},
          std::pair{&config.RewardedRules, "Rewarded"}}) {
        // Unbuildable rules are handled before nulls are dropped. Either step may leave a list
        // that still lacks a main rule or is empty, which the normalizing below fills.
        ReplaceUnbuildable(*rules, name);
        DropNull(*rules);
    }
    NormalizeBanner(config.BannerRules);
    NormalizeFullscreen(config.InterstitialRules);
    NormalizeFullscreen(config.RewardedRules);
    // Runs on the normalized lists, so a default rule appended to a fullscreen list counts among
    // its mediations and can make the multi-mediation ad units necessary.
    ValidateAdUnitIds(config);
    // All three made before any list changes.
    std::vector<BannerWrapper> banners = Wrappers<BannerWrapper>(config.BannerRules);
    std::vector<InterstitialWrapper> interstitials = Wrappers<InterstitialWrapper>(config.InterstitialRules);
    std::vector<RewardedWrapper> rewarded = Wrappers<RewardedWrapper>(config.RewardedRules);
    // The old wrappers go away here, but they only point to their managers; _AdManagers owns
    // those, so they outlive the swap.
    _BannerAdAlternatives = std::move(banners);
    _InterstitialAdAlternatives = std::move(interstitials);
    _RewardedAdAlternatives = std::move(rewarded);
    ReloadAdComponents();
}

void Ads::ValidateAdUnitIds(MediationConfig& config) {
    using Core::OstrelData;
    // The initializers follow the field order of AdUnits: multi-mediation units of AppLovin, then
    // AdMob, then plain AdMob. All three have the same signature, so a swapped pair would still
    // compile.
    ValidateType(config.BannerRules,
                 {"Banner", "banner", BannerMultipleMediation, &OstrelData::GetApplovinBannerMultiMediationAdUnit,
                  &OstrelData::GetAdMobBannerMultiMediationAdUnit, &OstrelData::GetAdMobBannerAdUnit});
    ValidateType(config.InterstitialRules,
                 {"Interstitial", "interstitial", InterstitialMultipleMediation,
                  &OstrelData::GetApplovinInterstitialMultiMediationAdUnit,
                  &OstrelData::GetAdMobInterstitialMultiMediationAdUnit, &OstrelData::GetAdMobInterstitialAdUnit});
    ValidateType(
        config.RewardedRules,
        {"Rewarded", "rewarded", RewardedMultipleMediation, &OstrelData::GetApplovinRewardedMultiMediationAdUnit,
         &OstrelData::GetAdMobRewardedMultiMediationAdUnit, &OstrelData::GetAdMobRewardedAdUnit});
}

// ---- Managers ----

Internal::IAdManager* Ads::InitAdManagerInstance(std::string_view mediation) {
    if (_AdManagers.empty()) {
        // The placeholder's manager is always there, first.
        _AdManagers.push_back({std::string(DEFAULT_MEDIATION), std::make_unique<Internal::AdManagerPlaceholder>()});
        _AdManagers.back().manager->InitializeSDK();
    }
    const std::string key = ManagerKey(mediation);
    for (const ManagerEntry& entry : _AdManagers)
        if (entry.key == key) return entry.manager.get();
    if (key.empty()) return nullptr;
    // For "max" this is "Velmo.Ostrel.Monetization.Internal.Max.MaxAdManager", looked up with
    // "Ostrel.Mediation.Max.Core". A mediation whose type isn't found gives null and is not
    // remembered, so the next request searches again.
    const std::string typeName = std::string(ManagerNamespace) + "." + key + "." + key + "AdManager";
    auto type = TypeRegistry::Find(TypeRegistry::QualifiedName(typeName, "Ostrel.Mediation." + key + ".Core"));
    if (!type || !type->CanCreate()) return nullptr;
    std::unique_ptr<Core::Internal::ReflectedObject> made = type->CreateInstance();
    auto* typed = dynamic_cast<Internal::IAdManager*>(made.get());
    if (!typed) return nullptr;
    // Ownership moves only after the cast has succeeded; on the failed path above, made still
    // destroys the object.
    made.release();
    std::unique_ptr<Internal::IAdManager> manager(typed);
    // Initialized before it is stored, so a manager whose initialization throws is destroyed and
    // never handed out from the list.
    manager->InitializeSDK();
    _AdManagers.push_back({key, std::move(manager)});
    return typed;
}

Internal::IAdManager& Ads::GetAdManager(std::string_view mediation) {
    if (Internal::IAdManager* manager = InitAdManagerInstance(mediation)) return *manager;
    // An unknown mediation gets the first one in MediationOrder that can be made. The placeholder
    // is the last resort and is created with the list, so the final dereference finds it.
    for (std::string_view fallback : MediationOrder)
        if (Internal::IAdManager* manager = InitAdManagerInstance(fallback)) return *manager;
    return *InitAdManagerInstance(DEFAULT_MEDIATION);
}

void Ads::ShowTestSuite(std::string_view mediation) {
    // Makes sure the list exists, but creates no manager for the wanted mediation: only those
    // already made are searched.
    InitAdManagerInstance(DEFAULT_MEDIATION);
    const std::string wanted = Platform::AsciiText::ToLower(mediation);
    for (const ManagerEntry& entry : _AdManagers) {
        // A part of the name is enough, in any case: "MOB" finds "Admob". The first match in
        // creation order wins, so an empty text opens the placeholder's panel.
        if (Platform::AsciiText::ToLower(entry.key).find(wanted) == std::string::npos) continue;
        entry.manager->OpenTestPanel();
        return;
    }
}

void Ads::ResetForTests() {
    // The wrappers hold plain pointers to the managers, so they are cleared before the managers
    // are destroyed.
    _BannerAdAlternatives.clear();
    _InterstitialAdAlternatives.clear();
    _RewardedAdAlternatives.clear();
    _AdManagers.clear();
    LastShownFullscreenAdType = AdType::Unknown;
    LowLevelInterstitialPreparation = false;
    BannerMultipleMediation = false;
    InterstitialMultipleMediation = false;
    RewardedMultipleMediation = false;
    Internal::BannerPlaceholder::ManualDestroy = false;
    Internal::BannerPlaceholder::ManualHide = true;
}

}  // namespace Velmo::Ostrel::Monetization
