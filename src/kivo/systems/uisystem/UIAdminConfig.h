#pragma once
// Settings of the UI admin and of its loading overlay, read through
// Platform::SettingsAssets::Load<UIAdminConfig>(name).
//
// JSON: one object whose members are named as the fields below. A member that is missing or null
// keeps the field's default. Templates are names of Platform::PrefabLibrary entries, resolved
// when the asset is read (register them first): a name that is not registered fails the load.
// InitialLoadingTexture is the resource name of a PNG or JPEG picture ("UI/LoadingSplash.png"),
// decoded when the asset is read; a missing or undecodable picture fails the load. Tween settings
// have the tween assets' shape ({"_Duration", "_Ease", "_Delay"}). Numbers must be finite.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

#include "kivo/systems/tweensystem/helpers/TweenSettings.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Prefab.h"

namespace Kivo::Systems::UISystem {

struct UIAdminConfig {
    using Template = std::shared_ptr<const Platform::Prefab>;

    // The splash view: a template whose root carries a CanvasGroup and, below it, a RawImage.
    Template LoadingTemplate;
    // The level-loading view, same shape; the splash view serves when none.
    Template LevelLoadingTemplate;
    // Put into the splash view when it is shown from hidden (none clears its picture then).
    std::shared_ptr<Platform::Texture2D> InitialLoadingTexture;
    // Seconds the overlay holds before its action runs.
    float LoadingDuration = 0.9f;
    float LevelLoadingDuration = 0.5f;
    TweenSystem::TweenSettings LoadingTweenSettings = TweenSystem::TweenSettings::Default();
    TweenSystem::TweenSettings LevelLoadingTweenSettings = TweenSystem::TweenSettings::Default();
    // The start-up loading bar; the admin itself does not use it.
    Template ProgressBarTemplate;
    float PopupBackgroundAlpha = 0.99f;
    // Ease and delay of the dimmer fades; their duration is replaced when they run.
    TweenSystem::TweenSettings PopupBackgroundTweenSettings{0.15f, Core::Vendor::Ease::InOutSine, 0};
    // Empty means none.
    std::string BackgroundSortingLayerName;
    std::string DefaultSortingLayerName;
    std::string UIOverlayLayerName = "UIOverlay";

    // Throws on data it cannot use (nlohmann's errors, FormatException, IOException).
    static std::shared_ptr<UIAdminConfig> FromJson(const nlohmann::json& json);
};

}  // namespace Kivo::Systems::UISystem
