#pragma once
// The SDK's settings asset "ResourceData" (Resources/ResourceData.json): the SDK's UI templates,
// the build's store and environment, feature switches, the SDK's texts and icons; read-only at run
// time. Instance loads it on first use and again after the engine destroyed it; a missing or
// unreadable asset throws NullReferenceException naming it. The SDK's own templates (SdkTemplates.h)
// are registered before it is read.
//
// JSON: one member per field, named as the field; a missing or null member keeps the default.
// Templates are template names, textures picture resource names, enumerations numbers;
// InternalLocalizationData maps language numbers to the names of InternalLocalization assets and
// AppIconData icon names to picture resource names.

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Prefab.h"
#include "sdk/core/ProjectEnvironment.h"
#include "sdk/core/Store.h"
#include "sdk/core/tools/internal/InternalLocalization.h"

namespace Velmo::Ostrel::Core {

// The app's icons by name.
using AppIconData = std::map<std::string, std::shared_ptr<Platform::Texture2D>>;

class ResourceData : public Platform::Object {
public:
    using Template = std::shared_ptr<const Platform::Prefab>;
    using Texture = std::shared_ptr<Platform::Texture2D>;

    int OstrelVersion = 0;
    int OstrelEdition = 0;
    std::string OstrelExportEngineVersion;
    ProjectEnvironment Environment = ProjectEnvironment::Dev;
    Template AdminPanel;
    Template AdminPanelButton;
    Template ScreenShotButton;
    Template SafeArea;
    Template BannerArea;
    Template HeaderArea;
    Template Canvas;
    Template ForceUpdateImmediate;
    Template PrivacyPanel;
    Template FaqPanel;
    Template PrivacyPopup;
    std::vector<Template> PreATTPopups;
    Template LoadingBlocker;
    Template SamsungIAP;
    Template XiaomiIAP;
    Template CattapultIAP;
    Template QuickActionHost;
    Template ArcadePromotionPopup;
    Store BuildStore = Store::Unknown;
    bool IAPAvailable = true;
    bool AdsAvailable = true;
    bool AnalyticsAvailable = true;
    Tools::Internal::InternalLocalizationData InternalLocalizationData;
    Core::AppIconData AppIconData;
    Texture White;
    Texture Dark;

    static const ResourceData& Instance();
    // BuildStore (or the store a run is told to be built for, OverrideBuildStore); when it is
    // Unknown, the install source the device reports.
    static Store GetStore();
    // The program's --store: this store in place of the asset's BuildStore from now on; none goes
    // back to the asset's.
    static void OverrideBuildStore(std::optional<Store> store) { _BuildStoreOverride = store; }
    static bool IsAdsAvailable() { return Instance().AdsAvailable; }
    static bool IsIAPAvailable() { return Instance().IAPAvailable; }
    static bool IsAnalyticsAvailable() { return Instance().AnalyticsAvailable; }
    static ProjectEnvironment GetEnvironment() { return Instance().Environment; }

    // Throws on data it cannot use.
    static std::shared_ptr<ResourceData> FromJson(const nlohmann::json& json);

private:
    static inline std::optional<Store> _BuildStoreOverride;
};

}  // namespace Velmo::Ostrel::Core
