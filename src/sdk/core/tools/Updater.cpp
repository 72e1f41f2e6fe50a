/*
 * Detects that the app was updated and opens an update popup when the remote configuration asks
 * for one. Init stores a version to compare with, then runs CheckUpdate at once and registers it
 * for later fetches. CheckUpdate either reports a finished update or starts one by
 * FORCE_UPDATE_KEY; reaching the last level can start an immediate one too. Both kinds end in
 * OpenPopup, which holds the popup in _UpdatePopup.
 */
#include "sdk/core/tools/Updater.h"

#include "platform/app/Application.h"
#include "platform/scene/Prefab.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/Log.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/UserData.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/internal/UIElements.h"
#include "sdk/core/tools/NativeData.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"
#include "sdk/gamedata/RemoteConfigManager.h"

namespace Velmo::Ostrel::Tools {

namespace {
using Platform::PlayerPrefs;
using RemoteConfig = GameData::RemoteConfigManager;
}  // namespace

void Updater::Init() {
    // Must precede CheckUpdate: without a stored version, a first install would compare with ""
    // and count as an update.
    if (!PlayerPrefs::HasKey(VERSION_KEY))
        PlayerPrefs::SetString(VERSION_KEY, PlayerPrefs::GetString(GAME_VERSION_KEY, Platform::Application::Version()));
    CheckUpdate();
    RemoteConfig::AddFetchListener(Internal::Action("CheckUpdate", &CheckUpdate));
    // Read once here, so a value fetched later does not add the listener in this run.
    if (RemoteConfig::GetBoolValue(LAST_LEVEL_UPDATE_KEY, false))
        Core::UserData::AddLastLevelReachedListener(Internal::Action("OnLastLevelReached", &OnLastLevelReached));
}

void Updater::CheckUpdate() {
    const std::string version = Platform::Application::Version();
    // Nothing is decided before this version has fetched the remote configuration.
    if (RemoteConfig::LastSuccessfulFetchVersion() != version) return;
    _VersionChanged = version != PlayerPrefs::GetString(VERSION_KEY, "");
    if (_VersionChanged) {
        // Stored before the listeners run, so the next check sees equal versions. Stored "1.0"
        // against running "1.1" reports one update and opens no popup in this check.
        PlayerPrefs::SetString(VERSION_KEY, version);
        Internal::ListenerControlExtensions::SafeInvoke(_UpdateCompleted);
        return;
    }
    switch (RemoteConfig::GetIntValue(FORCE_UPDATE_KEY, 0)) {
        case 2: StartUpdateImmediate(); break;
        case 1: StartUpdateFlexible(); break;
        default: break;
    }
}

void Updater::OnLastLevelReached() {
    NativeData::GetIsUpdateAvailableAsync(Internal::Listener<bool>("OnUpdateAvailability", [](bool available) {
        if (available) StartUpdateImmediate();
    }));
}

void Updater::StartUpdateFlexible() {
    OpenPopup(UpdateType::Flexible);
    Core::Log::Info(Core::Internal::Tag::UPDATE, "Flexible update started");
}

void Updater::StartUpdateImmediate() {
    OpenPopup(UpdateType::Immediate);
    Core::Log::Info(Core::Internal::Tag::UPDATE, "Immediate update started");
}

// A custom template serves both types; without one, a flexible update opens nothing. If no popup
// is made, _UpdatePopup stays null and a later call tries again.
void Updater::OpenPopup(UpdateType type) {
    if (_UpdatePopup) return;
    if (const auto& custom = Core::DeveloperData::Instance().CustomUpdateTemplate) {
        _UpdatePopup = &Core::Internal::UIElements::InstantiateCustom(custom.get());
        return;
    }
    if (type != UpdateType::Immediate) return;
    const auto& immediate = Core::ResourceData::Instance().ForceUpdateImmediate;
    if (!immediate) return;
    _UpdatePopup = Platform::Instantiate(immediate.get(), &Core::Internal::UIElements::CanvasTransform());
}

void Updater::ResetForTests() {
    // Loops until nothing is removed, since repeated Init calls can register the same action more
    // than once.
    while (GameData::Internal::BaseRemoteConfigManager::OnFetchSucceeded.Remove(Internal::Action("CheckUpdate", &CheckUpdate))) {
    }
    const Internal::Action lastLevel("OnLastLevelReached", &OnLastLevelReached);
    while (Core::UserData::RemoveLastLevelReachedListener(lastLevel)) {
    }
    _UpdatePopup = nullptr;
    _UpdateCompleted.Clear();
    _VersionChanged = false;
}

}  // namespace Velmo::Ostrel::Tools
