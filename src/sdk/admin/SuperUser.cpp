#include "sdk/admin/SuperUser.h"

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/render/Screen.h"
#include "platform/vendors/debugconsole/DebugConsoleVendor.h"
#include "sdk/admin/AdminGesture.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/core/Log.h"
#include "sdk/core/PersistentData.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Initializer.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/Analytics.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/monetization/Ads.h"

namespace Velmo::Ostrel::Admin {

namespace {
using Core::PersistentData;
using Core::Internal::UIElements;
using GameData::RemoteConfigManager;

std::string StoredCode() { return PersistentData::Get<std::string>(SuperUser::CODE_KEY, "", SuperUser::PD_DOMAIN); }
}  // namespace

void SuperUser::Init() {
    _TargetCode = RemoteConfigManager::GetStringValue(ADMIN_KEY_RC, "");
    _ScreenSize = {static_cast<float>(Platform::Screen::Width()), static_cast<float>(Platform::Screen::Height())};
    if (IsActive()) {
        RemoteConfigManager::AddFetchListener(Platform::Action("SuperUser.OnAdminKeyFetched", &OnAdminKeyFetched));
        ConfigureAdminComponents();
        return;
    }
    ListenForTaps();
    RemoteConfigManager::AddFetchListener(Platform::Action("SuperUser.ListenForTaps", &ListenForTaps));
}

bool SuperUser::CodeMatches(const std::string& target) {
    // No key (also before Init read it): no need to load the store.
    if (target.empty()) return false;
    const std::string code = StoredCode();
    return !code.empty() && code == target;
}

bool SuperUser::IsActive() {
    // The engine's debug flag itself, which the start-up's IsDebug copies at the splash: callers
    // that ask before it (the logger) get the same answer.
    return Platform::Debug::IsDebugBuild() || Core::Internal::Initializer::IsDebug() || Platform::Application::IsEditor() ||
           CodeMatches(_TargetCode);
}

bool SuperUser::VerboseModeActive() {
    return PersistentData::Get(VERBOSE_MODE_KEY, false, PD_DOMAIN) ||
           Platform::Application::ProductName().find("Ostrel") != std::string::npos;
}

bool SuperUser::GetScreenshotActive() { return PersistentData::Get(SCREENSHOT_ACTIVE_KEY, false, PD_DOMAIN); }

void SuperUser::SetScreenshotActive(bool active) { PersistentData::Set(SCREENSHOT_ACTIVE_KEY, active, PD_DOMAIN); }

void SuperUser::AddAdminActivatedListener(const Platform::Action& listener) { _OnAdminActivated.Add(listener); }

void SuperUser::RemoveAdminActivatedListener(const Platform::Action& listener) { _OnAdminActivated.Remove(listener); }

void SuperUser::CloseAdminPanel() { UIElements::AdminPanel().SetActive(false); }

void SuperUser::OnAdminKeyFetched() {
    const std::string key = RemoteConfigManager::GetStringValue(ADMIN_KEY_RC, "");
    if (key == _TargetCode) return;
    if (CodeMatches(_TargetCode)) {
        Deactivate();
        if (key != ReservedKey) PersistentData::Delete(FULLY_BLOCKED_KEY, PD_DOMAIN);
    }
    _TargetCode = key;
    ListenForTaps();
}

void SuperUser::ListenForTaps() {
    if (_AdminPatternRoutine.IsSet()) Core::RoutineManager::Stop(_AdminPatternRoutine);
    _AdminPatternRoutine = {};
    if (_TargetCode.empty() || _TargetCode == ReservedKey) return;
    _AdminPatternRoutine = Core::RoutineManager::Invoke(AdminGesture::MouseDownPhase(0, AdminGesture::Build(_TargetCode)));
}

void SuperUser::Activate() {
    if (IsActive() || PersistentData::Get(FULLY_BLOCKED_KEY, false, PD_DOMAIN)) return;
    PersistentData::Set(CODE_KEY, _TargetCode, PD_DOMAIN);
    ConfigureAdminComponents();
    Tools::Internal::ListenerControlExtensions::SafeInvoke(_OnAdminActivated);
}

void SuperUser::SetAdminUIVisible(bool visible) {
    UIElements::AdminPanelButton().SetActive(visible);
    UIElements::HeaderArea().SetActive(visible);
}

void SuperUser::ConfigureAdminComponents() {
    RemoteConfigPanel::ParseCustomRemoteConfigParams();
    Core::Log::SetLogRate(VerboseModeActive() ? Core::LogLevel::Verbose : Core::LogLevel::Info);
    SetAdminUIVisible(true);
    UIElements::ScreenShotButton().SetActive(GetScreenshotActive());
    InitDebugConsole();
    GameData::Analytics::LogEvent("admin_activated");
}

void SuperUser::InitDebugConsole() {
    if (_debugConsoleStarted) return;
    _debugConsoleStarted = true;
    Platform::Vendors::DebugConsoleVendor::Instance().Start();
}

void SuperUser::Deactivate() {
    CloseAdminPanel();
    SetAdminUIVisible(false);
    PersistentData::Delete(CODE_KEY, PD_DOMAIN);
    PersistentData::Set<std::string>(FULLY_BLOCKED_KEY, "true", PD_DOMAIN);
    SetForcedMediation("");
    SetModifiedRemoteConfigString("");
    SetLogLevel(Core::LogLevel::Suppress);
}

void SuperUser::SetLogLevel(Core::LogLevel level) {
    if (level == Core::LogLevel::Verbose) {
        Core::Log::SetLogRate(Core::LogLevel::Verbose);
        PersistentData::Set(VERBOSE_MODE_KEY, true, PD_DOMAIN);
        Core::Log::Verbose(Core::Internal::Tag::ADMIN, "Verbose mode activated");
        return;
    }
    PersistentData::Delete(VERBOSE_MODE_KEY, PD_DOMAIN);
    Core::Log::SetLogRate(IsActive() ? Core::LogLevel::Info : Core::LogLevel::Suppress);
}

void SuperUser::SetForcedMediation(const std::string& value) {
    if (value.empty())
        PersistentData::Delete(FORCE_MEDIATION_KEY, PD_DOMAIN);
    else
        PersistentData::Set(FORCE_MEDIATION_KEY, value, PD_DOMAIN);
}

bool SuperUser::HasForcedMediation() {
    return PersistentData::Has(FORCE_MEDIATION_KEY, PD_DOMAIN) || !GetForcedMediation().empty();
}

std::string SuperUser::GetForcedMediation() { return PersistentData::Get<std::string>(FORCE_MEDIATION_KEY, "", PD_DOMAIN); }

void SuperUser::SetModifiedRemoteConfigString(const std::string& value) {
    PersistentData::Set(MODIFIED_REMOTE_CONFIG_KEY, value, PD_DOMAIN);
}

std::string SuperUser::GetModifiedRemoteConfigString() {
    return PersistentData::Get<std::string>(MODIFIED_REMOTE_CONFIG_KEY, "", PD_DOMAIN);
}

bool SuperUser::GetForcedAds() { return PersistentData::Get(FORCED_ADS_KEY, 0, PD_DOMAIN) == FORCED_ADS_MARKER; }

bool SuperUser::HasForcedAdsStatus() { return PersistentData::Has(FORCED_ADS_KEY, PD_DOMAIN); }

void SuperUser::ForceAds(bool force) {
    PersistentData::Set(FORCED_ADS_KEY, force ? FORCED_ADS_MARKER : 0, PD_DOMAIN);
    Monetization::Ads::ReloadAdComponents();
}

void SuperUser::RevokeForcedAdsStatus() {
    PersistentData::Delete(FORCED_ADS_KEY, PD_DOMAIN);
    Monetization::Ads::ReloadAdComponents();
}

void SuperUser::ResetForTests() {
    _OnAdminActivated.Clear();
    InterStats = {};
    BannerStats = {};
    RewardedStats = {};
    _TargetCode.clear();
    _ScreenSize = {};
    _AdminPatternRoutine = {};
    _debugConsoleStarted = false;
    ReservedKey = "vantisel";
}

}  // namespace Velmo::Ostrel::Admin
