#include "sdk/core/tools/ArcadePromotionManager.h"

#include "platform/app/Application.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "sdk/core/Log.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/monetization/AdCallbacks.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Core::Internal::Tag;
using Platform::PlayerPrefs;

void SendWithType(const char* eventName, ArcadePromotionLinkType type) {
    GameData::Analytics::LogEvent(eventName, {GameData::EventParam("type", static_cast<std::int32_t>(type))});
}
}  // namespace

void ArcadePromotionManager::Init() {
    if (_initialized || Core::ResourceData::GetStore() != Core::Store::AppStore) return;
    _config = GameData::RemoteConfigManager::GetJsonClass<ArcadePromotionConfig>(ARCADE_PROMOTION_KEY,
                                                                                   ArcadePromotionConfig{});
    if (!_config.isActive) return;
    _initialized = true;
    Core::Log::Info(Tag::CROSSPROMO, "Arcade Promotion Manager Initialized");
    HookColdStart();
    HookAfterAds();
}

bool ArcadePromotionManager::Allows(const ColdStartConfig& trigger, int showCount) {
    return trigger.enabled && Core::UserData::GetProgress() >= trigger.minLevel && showCount < trigger.maxShowCount;
}

void ArcadePromotionManager::HookColdStart() {
    if (!Allows(_config.coldStartConfig, GetColdStartShowCount())) return;
    Platform::SceneManager::Current().SceneUnloaded.Add(&OnColdStart);
    Core::Log::Info(Tag::CROSSPROMO, "Arcade Promotion Cold Start Hooked");
}

void ArcadePromotionManager::HookAfterAds() {
    if (!Allows(_config.afterAdConfig, GetAfterAdShowCount())) return;
    Monetization::AdCallbacks::AddPersistentInterstitialAdDismissedListener(
        Monetization::AdCallbacks::DismissListener("ArcadePromotionManager.OnInterstitialAdDismissed",
                                                   &OnInterstitialAdDismissed));
    Core::Log::Info(Tag::CROSSPROMO, "Arcade Promotion After Ad Hooked");
}

void ArcadePromotionManager::OnColdStart(Platform::Scene& scene) {
    if (scene.BuildIndex() != 0) return;
    const int count = GetColdOpenCount();
    SetColdOpenCount(count + 1);
    const int frequency = _config.coldStartConfig.frequency;
    Core::Log::Info(Tag::CROSSPROMO,
                    "Remaining cold opens until next show: " + std::to_string(static_cast<long long>(frequency) - count - 1));
    if (count < frequency) return;
    _linkType = ArcadePromotionLinkType::ColdOpen;
    SetColdStartShowCount(GetColdStartShowCount() + 1);
    SetColdOpenCount(0);
    Core::Log::Info(Tag::CROSSPROMO, "Showing Arcade Promotion Cold Start Popup");
    ShowPopup();
}

void ArcadePromotionManager::OnInterstitialAdDismissed() {
    const int progress = Core::UserData::GetProgress();
    const long long remaining = static_cast<long long>(_config.afterAdConfig.frequency) + GetLastShownLevel() - progress;
    Core::Log::Info(Tag::CROSSPROMO, "Remaining level until next show: " + std::to_string(remaining));
    if (remaining > 0) return;
    _linkType = ArcadePromotionLinkType::AfterAd;
    SetAfterAdShowCount(GetAfterAdShowCount() + 1);
    SetLastShownLevel(progress);
    Core::Log::Info(Tag::CROSSPROMO, "Showing Arcade Promotion After Ad Popup");
    ShowPopup();
}

void ArcadePromotionManager::ShowPopup() {
    const Core::ResourceData::Template& popup = Core::ResourceData::Instance().ArcadePromotionPopup;
    if (!popup) {
        Core::Log::Error(Tag::CROSSPROMO, "ResourceData has no ArcadePromotionPopup");
        return;
    }
    Platform::GameObject* instance = Platform::Instantiate(popup.get());
    if (!instance->GetComponent<Platform::UI::Canvas>())
        instance->GetTransform()->SetParent(&Core::Internal::UIElements::CanvasTransform(), false);
    _popupInstance = instance;
    SendWithType(POPUP_SHOWN_EVENT_NAME, _linkType);
}

void ArcadePromotionManager::ClosePopup() {
    Platform::Ref<Platform::GameObject> closing = _popupInstance;
    if (!closing) return;
    _popupInstance = {};
    Core::RoutineManager::InvokeAfterSecondsRealtime([closing] { Platform::Destroy(closing.GetOrNull()); }, 0);
}

void ArcadePromotionManager::RedirectToStore() {
    if (!_initialized || _config.affiliateLinks.empty()) return;
    const auto index = static_cast<std::size_t>(_linkType);
    const std::string& link = index < _config.affiliateLinks.size() ? _config.affiliateLinks[index] : _config.affiliateLinks[0];
    SendWithType(BUTTON_CLICK_EVENT_NAME, _linkType);
    Platform::Application::OpenURL(link);
}

int ArcadePromotionManager::GetColdOpenCount() { return PlayerPrefs::GetInt(COLD_OPEN_COUNT_KEY, 0); }
void ArcadePromotionManager::SetColdOpenCount(int count) { PlayerPrefs::SetInt(COLD_OPEN_COUNT_KEY, count); }
int ArcadePromotionManager::GetColdStartShowCount() { return PlayerPrefs::GetInt(COLD_START_SHOW_COUNT_KEY, 0); }
void ArcadePromotionManager::SetColdStartShowCount(int count) { PlayerPrefs::SetInt(COLD_START_SHOW_COUNT_KEY, count); }
int ArcadePromotionManager::GetAfterAdShowCount() { return PlayerPrefs::GetInt(AFTER_AD_SHOW_COUNT_KEY, 0); }
void ArcadePromotionManager::SetAfterAdShowCount(int count) { PlayerPrefs::SetInt(AFTER_AD_SHOW_COUNT_KEY, count); }
int ArcadePromotionManager::GetLastShownLevel() { return PlayerPrefs::GetInt(LAST_SHOWN_LEVEL_KEY, 0); }
void ArcadePromotionManager::SetLastShownLevel(int level) { PlayerPrefs::SetInt(LAST_SHOWN_LEVEL_KEY, level); }

void ArcadePromotionManager::ResetForTests() {
    _initialized = false;
    _config = {};
    _popupInstance = {};
    _linkType = ArcadePromotionLinkType::ColdOpen;
}

}  // namespace Velmo::Ostrel::Tools
