/*
 * Builds the DeveloperData settings object from parsed JSON and hands out the shared one. FromJson
 * copies members one by one through a reader into a fresh object, while Instance goes through a
 * single slot tied to the resource name, so callers share whatever that slot currently holds.
 */
#include "sdk/core/DeveloperData.h"

#include <nlohmann/json.hpp>

#include "sdk/core/internal/SettingsAssetReader.h"
#include "sdk/core/internal/SettingsAssetSlot.h"

namespace Velmo::Ostrel::Core {

namespace {
Internal::SettingsAssetSlot<DeveloperData>& Slot() {
    // A function-local static is built on the first call, so it does not depend on the
    // initialization order of other files.
    static Internal::SettingsAssetSlot<DeveloperData> slot("DeveloperData", "DeveloperData.json");
    return slot;
}
}  // namespace

std::shared_ptr<DeveloperData> DeveloperData::FromJson(const nlohmann::json& json) {
    Internal::SettingsAssetReader reader(json);
    // The object starts with the header's defaults. If a read throws, this half-filled object is
    // dropped and no caller sees it.
    auto data = std::make_shared<DeveloperData>();
    data->SetName("DeveloperData");
    DeveloperData& d = *data;
    // The game's own tab: the SDK runs without the game (its tests, tools) as without a tab.
    reader.ReadOptional("CustomAdminPanel", d.CustomAdminPanel);
    reader.Read("CustomPrivacyTemplate", d.CustomPrivacyTemplate);
    reader.Read("CustomPrivacyPopup", d.CustomPrivacyPopup);
    reader.Read("PreATTPopupActive", d.PreATTPopupActive);
    reader.Read("CustomPreATTPopups", d.CustomPreATTPopups);
    reader.Read("CustomUpdateTemplate", d.CustomUpdateTemplate);
    reader.Read("DateTimeAPIAutoRequest", d.DateTimeAPIAutoRequest);
    reader.Read("PreBackgroundInterTemplate", d.PreBackgroundInterTemplate);
    reader.Read("LocalizationURL", d.LocalizationURL);
    reader.Read("LocalizationData", d.LocalizationData);
    reader.Read("AutoLocalization", d.AutoLocalization);
    reader.Read("UseGameCenter", d.UseGameCenter);
    reader.Read("PushNotificationsActive", d.PushNotificationsActive);
    reader.Read("CustomLoadingBlocker", d.CustomLoadingBlocker);
    reader.Read("AssetBundleManagerActive", d.AssetBundleManagerActive);
    reader.Read("LogAssetBundleResult", d.LogAssetBundleResult);
    reader.Read("AssetBundleHash", d.AssetBundleHash);
    // The nested object gets its own reader: {"Android": true} sets the flag, while an absent
    // member skips the read and leaves it false.
    if (const nlohmann::json* manual = reader.Find("UserIdentificationManual"))
        Internal::SettingsAssetReader(*manual).Read("Android", d.UserIdentificationManual.Android);
    reader.Read("QuickActionIcons", d.QuickActionIcons);
    reader.Read("QuickActionURLScheme", d.QuickActionURLScheme);
    reader.Read("PerformanceMonitoringActive", d.PerformanceMonitoringActive);
    return data;
}

const DeveloperData& DeveloperData::Instance() { return Slot().Get(); }

}  // namespace Velmo::Ostrel::Core
