/*
 * Decides from the location whether consent applies and runs the popup through the panel
 * GdprManager holds. A panel held there means the popup is open, so opening then does nothing, and
 * closing without one does nothing either.
 */
#include "sdk/privacy/BaseGdprManager.h"

#include "platform/scene/SceneManager.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/ResourceData.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/privacy/GdprManager.h"
#include "sdk/privacy/PrivacyTemplates.h"

namespace Velmo::Ostrel::Privacy {

bool BaseGdprManager::IsGDPRApplicable(const Location& location) {
    return location.CountryCode == "US" && location.Region == "CA";
}

void BaseGdprManager::OpenPopup() {
    if (GdprManager::PrivacyPanel()) return;
    std::shared_ptr<const Platform::Prefab> custom = Core::DeveloperData::Instance().CustomPrivacyTemplate;
    Platform::GameObject* panel = custom ? PrivacyTemplates::InstantiateCustom(custom.get())
                                         : PrivacyTemplates::InstantiateDefault(Core::ResourceData::Instance().PrivacyPanel.get());
    GdprManager::SetPrivacyPanel(panel);
}

void BaseGdprManager::ClosePopup() {
    Platform::GameObject* panel = GdprManager::PrivacyPanel();
    if (!panel) return;
    // Cleared before the destruction, so a new popup can open while the old one still waits to go.
    GdprManager::SetPrivacyPanel(nullptr);
    // A Ref is captured because the panel may be gone before the delayed call runs.
    Platform::Ref<Platform::GameObject> closing(panel);
    Core::RoutineManager::InvokeAfterSecondsRealtime([closing] { Platform::Destroy(closing.GetOrNull()); }, 0);
}

}  // namespace Velmo::Ostrel::Privacy
