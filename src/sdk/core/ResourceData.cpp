#include "sdk/core/ResourceData.h"

#include <nlohmann/json.hpp>

#include "sdk/core/internal/SdkTemplates.h"
#include "sdk/core/internal/SettingsAssetReader.h"
#include "sdk/core/internal/SettingsAssetSlot.h"
#include "sdk/core/tools/NativeData.h"

namespace Velmo::Ostrel::Core {

namespace {
Internal::SettingsAssetSlot<ResourceData>& Slot() {
    static Internal::SettingsAssetSlot<ResourceData> slot("ResourceData", "ResourceData.json");
    return slot;
}
}  // namespace

std::shared_ptr<ResourceData> ResourceData::FromJson(const nlohmann::json& json) {
    Internal::SettingsAssetReader reader(json);
    auto data = std::make_shared<ResourceData>();
    data->SetName("ResourceData");
    ResourceData& d = *data;
    reader.Read("OstrelVersion", d.OstrelVersion);
    reader.Read("OstrelEdition", d.OstrelEdition);
    reader.Read("OstrelExportEngineVersion", d.OstrelExportEngineVersion);
    reader.Read("Environment", d.Environment);
    reader.Read("AdminPanel", d.AdminPanel);
    reader.Read("AdminPanelButton", d.AdminPanelButton);
    reader.Read("ScreenShotButton", d.ScreenShotButton);
    reader.Read("SafeArea", d.SafeArea);
    reader.Read("BannerArea", d.BannerArea);
    reader.Read("HeaderArea", d.HeaderArea);
    reader.Read("Canvas", d.Canvas);
    reader.Read("ForceUpdateImmediate", d.ForceUpdateImmediate);
    reader.Read("PrivacyPanel", d.PrivacyPanel);
    reader.Read("FaqPanel", d.FaqPanel);
    reader.Read("PrivacyPopup", d.PrivacyPopup);
    reader.Read("PreATTPopups", d.PreATTPopups);
    reader.Read("LoadingBlocker", d.LoadingBlocker);
    reader.Read("SamsungIAP", d.SamsungIAP);
    reader.Read("XiaomiIAP", d.XiaomiIAP);
    reader.Read("CattapultIAP", d.CattapultIAP);
    reader.Read("QuickActionHost", d.QuickActionHost);
    reader.Read("ArcadePromotionPopup", d.ArcadePromotionPopup);
    reader.Read("BuildStore", d.BuildStore);
    reader.Read("IAPAvailable", d.IAPAvailable);
    reader.Read("AdsAvailable", d.AdsAvailable);
    reader.Read("AnalyticsAvailable", d.AnalyticsAvailable);
    reader.Read("InternalLocalizationData", d.InternalLocalizationData);
    reader.Read("AppIconData", d.AppIconData);
    reader.Read("White", d.White);
    reader.Read("Dark", d.Dark);
    return data;
}

const ResourceData& ResourceData::Instance() {
    Internal::SdkTemplates::RegisterMissing();
    return Slot().Get();
}

Store ResourceData::GetStore() {
    const Store store = _BuildStoreOverride.value_or(Instance().BuildStore);
    return store == Store::Unknown ? Tools::NativeData::InstallSource() : store;
}

}  // namespace Velmo::Ostrel::Core
