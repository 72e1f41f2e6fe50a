#include "sdk/monetization/Ads.h"

#include <algorithm>
#include <cctype>

#include "sdk/core/Log.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/TypeRegistry.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/monetization/BannerConfig.h"
#include "sdk/monetization/FullscreenAdConfig.h"
#include "sdk/monetization/internal/AdManagerPlaceholder.h"
#include "sdk/monetization/internal/BannerPlaceholder.h"
#include "platform/lang/AsciiText.h"

namespace Velmo::Ostrel::Monetization {

namespace {
using Core::Internal::TypeRegistry;

constexpr std::string_view DefaultMediation = "max";
constexpr std::string_view ManagerNamespace = "Velmo.Ostrel.Monetization.Internal";

// "max" gives "Max", "ADMOB" gives "Admob".
std::string ManagerKey(std::string_view mediation) { return Platform::AsciiText::Capitalized(mediation); }

void NoController(const char* type) {
    Core::Log::Error(Core::Internal::Tag::ADS, std::string("No ") + type + " controller: advertising has not started.");
}
}  // namespace

Internal::IAdManager* Ads::InitAdManagerInstance(std::string_view mediation) {
    const std::string key = mediation == DEFAULT_MEDIATION ? std::string(DEFAULT_MEDIATION) : ManagerKey(mediation);
    if (auto known = _AdManagers.find(key); known != _AdManagers.end()) return known->second.get();
    std::unique_ptr<Internal::IAdManager> manager;
    if (key == DEFAULT_MEDIATION) {
        manager = std::make_unique<Internal::AdManagerPlaceholder>();
    } else {
        const std::string typeName = std::string(ManagerNamespace) + "." + key + "." + key + "AdManager";
        auto type = TypeRegistry::Find(TypeRegistry::QualifiedName(typeName, "Ostrel.Mediation." + key + ".Core"));
        if (!type || !type->CanCreate()) return nullptr;
        std::unique_ptr<Core::Internal::ReflectedObject> made = type->CreateInstance();
        auto* typed = dynamic_cast<Internal::IAdManager*>(made.get());
        if (!typed) return nullptr;
        made.release();
        manager.reset(typed);
    }
    manager->InitializeSDK();
    Internal::IAdManager* kept = manager.get();
    _AdManagers.emplace(key, std::move(manager));
    return kept;
}

Internal::IAdManager& Ads::GetAdManager(std::string_view mediation) {
    if (Internal::IAdManager* manager = InitAdManagerInstance(mediation)) return *manager;
    if (Internal::IAdManager* manager = InitAdManagerInstance(DefaultMediation)) return *manager;
    return *InitAdManagerInstance(DEFAULT_MEDIATION);
}

void Ads::EarlyInit() {
    _activeManager = &GetAdManager(DEFAULT_MEDIATION);
    ReloadAdComponents();
    GameData::Analytics::SetCustomKey("last_ostrel_event", "ads_early_init");
}

void Ads::Init() {
    FullscreenAdConfig::Refresh();
    BannerConfig::Refresh();
    _activeManager = &GetAdManager(DefaultMediation);
    ReloadAdComponents();
    GameData::Analytics::SetCustomKey("last_ostrel_event", "ads_init");
}

void Ads::ReloadAdComponents() {
    if (!_activeManager) return;
    _activeManager->LoadBannerComponent();
    _activeManager->LoadInterstitialComponent();
    _activeManager->LoadRewardedComponent();
}

IBannerController* Ads::Banner() {
    if (_activeManager) return _activeManager->Banner();
    NoController("banner");
    return nullptr;
}

IInterstitialController* Ads::Interstitial() {
    if (_activeManager) return _activeManager->Interstitial();
    NoController("interstitial");
    return nullptr;
}

IRewardedController* Ads::RewardedVideo() {
    if (_activeManager) return _activeManager->RewardedVideo();
    NoController("rewarded");
    return nullptr;
}

void Ads::ResetForTests() {
    _activeManager = nullptr;
    _AdManagers.clear();
    Internal::BannerPlaceholder::ManualDestroy = false;
    Internal::BannerPlaceholder::ManualHide = true;
}

}  // namespace Velmo::Ostrel::Monetization
