#pragma once
// The SDK's settings asset "DeveloperData" (Resources/DeveloperData.json): developer switches and
// custom UI templates; read-only at run time. Instance loads it on first use and again after the
// engine destroyed it; a missing or unreadable asset throws NullReferenceException naming it.
//
// JSON: one member per field, named as the field; a missing or null member keeps the default.
// Templates are template names, textures picture resource names, enumerations numbers (a
// CustomAdminPanel name no template answers reads as none, with a warning);
// LocalizationData maps language numbers to the names of Localization assets;
// UserIdentificationManual is {"Android": bool}.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/object/Object.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Prefab.h"
#include "sdk/core/tools/Localization.h"
#include "sdk/gamedata/AssetBundleManager.h"

namespace Velmo::Ostrel::Core {

class DeveloperData : public Platform::Object {
public:
    using Template = std::shared_ptr<const Platform::Prefab>;
    using Texture = std::shared_ptr<Platform::Texture2D>;

    // The player signs in to the games service only by their own action.
    struct UserIdentificationManualSettings {
        bool Android = false;
    };

    Template CustomAdminPanel;
    Template CustomPrivacyTemplate;
    Template CustomPrivacyPopup;
    bool PreATTPopupActive = false;
    std::vector<Template> CustomPreATTPopups;
    Template CustomUpdateTemplate;
    bool DateTimeAPIAutoRequest = true;
    Template PreBackgroundInterTemplate;
    std::string LocalizationURL;
    Tools::LocalizationData LocalizationData;
    bool AutoLocalization = true;
    bool UseGameCenter = false;
    bool PushNotificationsActive = true;
    Template CustomLoadingBlocker;
    bool AssetBundleManagerActive = false;
    GameData::AssetBundleManager::LogAssetBundleResult LogAssetBundleResult =
        GameData::AssetBundleManager::LogAssetBundleResult::None;
    std::string AssetBundleHash;
    UserIdentificationManualSettings UserIdentificationManual;
    std::vector<Texture> QuickActionIcons;
    std::string QuickActionURLScheme;
    bool PerformanceMonitoringActive = false;

    static const DeveloperData& Instance();

    // Throws on data it cannot use.
    static std::shared_ptr<DeveloperData> FromJson(const nlohmann::json& json);
};

}  // namespace Velmo::Ostrel::Core
