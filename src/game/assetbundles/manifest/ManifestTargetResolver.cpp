/*
 * Resolves the version whose manifest is requested and holds it in _cachedVersion. The stored
 * developer override wins over the application's version, and the first GetTargetVersion call
 * fixes the result until a reset. Writing a new override stores it and resolves again at once, but
 * does not reload the manifest.
 */
#include "game/assetbundles/manifest/ManifestTargetResolver.h"

#include "kivo/core/devpanel/DevPanelAdmin.h"
#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/persistentdata/Persistent.h"
#include "platform/app/Application.h"
#include "game/remoteconfig/RemoteConfigUtilities.h"

namespace ZuvodoRazidav::AssetBundles::Manifest {

using Kivo::Core::Logging::KivoLogger;
using Kivo::Core::Tools::PersistentData::Persistent;
using Kivo::Core::Tools::PersistentData::PersistentStorageMode;

namespace {
// Built on first call, so the preference is not touched during static initialization.
Persistent<std::string>& DevOverrideVersion() {
    static Persistent<std::string> value(std::string(ManifestTargetResolver::DevOverrideKey), std::string(),
                                         PersistentStorageMode::Prefs);
    return value;
}
}  // namespace

std::string ManifestTargetResolver::StoredOverride() { return DevOverrideVersion().Value(); }

// The returned reference points into _cachedVersion, so it must not be held across a reset. The
// override toast appears once per resolution, not on each call.
const std::string& ManifestTargetResolver::GetTargetVersion() {
    if (!_cachedVersion) {
        const std::string stored = StoredOverride();
        if (stored.empty()) {
            _cachedVersion = Platform::Application::Version();
        } else {
            KivoLogger::ToastInfo("Manifest override active: " + stored);
            _cachedVersion = stored;
        }
    }
    return *_cachedVersion;
}

std::string ManifestTargetResolver::VersionLabel() {
    const std::string& target = GetTargetVersion();
    return target + "(" + (StoredOverride().empty() ? "auto" : "forced") + ")";
}

std::string ManifestTargetResolver::Dev_ManifestVersion() { return VersionLabel(); }

void ManifestTargetResolver::SetDev_ManifestVersion(std::string_view value) {
    const std::string trimmed(RemoteConfig::RemoteConfigUtilities::Trim(value));
    DevOverrideVersion().SetValue(trimmed == AutoKeyword ? std::string() : trimmed);
    // Must come before VersionLabel, which would otherwise report the old version. Writing "
    // 1.13.0 " stores "1.13.0" and the message shows "1.13.0(forced)".
    _cachedVersion.reset();
    const std::string message = "Manifest version: " + VersionLabel() + ". Restart to apply.";
    Kivo::Core::DevPanel::DevPanelAdmin::ShowMessage(message, false);
    KivoLogger::ToastInfo(message);
}

}  // namespace ZuvodoRazidav::AssetBundles::Manifest
