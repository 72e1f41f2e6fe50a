#pragma once
// The developer panel's settings asset: the templates of the view, a method button, an input row
// and the trigger button, the sub-view templates and the overlay template (which nothing reads).
// JSON: "ViewTemplate", "ButtonTemplate", "InputButtonTemplate", "DevPanelTriggerButtonTemplate"
// and "DevOverlay" registered template names (null for none), "SubPanelTemplates" a list of them.

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "platform/scene/Prefab.h"

namespace Kivo::Core::DevPanel {

class DevPanelConfig {
public:
    using Template = std::shared_ptr<const Platform::Prefab>;

    const Template& ViewTemplate() const { return ViewTemplate_; }
    const Template& ButtonTemplate() const { return ButtonTemplate_; }
    const Template& InputButtonTemplate() const { return InputButtonTemplate_; }
    const Template& DevPanelTriggerButtonTemplate() const { return DevPanelTriggerButtonTemplate_; }
    const std::vector<Template>& SubPanelTemplates() const { return SubPanelTemplates_; }
    const Template& DevOverlay() const { return DevOverlay_; }

    Template ViewTemplate_;
    Template ButtonTemplate_;
    Template InputButtonTemplate_;
    Template DevPanelTriggerButtonTemplate_;
    std::vector<Template> SubPanelTemplates_;
    Template DevOverlay_;

    // Throws FormatException for a name no template is registered under.
    static std::shared_ptr<DevPanelConfig> FromJson(const nlohmann::json& json);
};

}  // namespace Kivo::Core::DevPanel
