/*
 * Declares the button as a set of template references plus the tab name and active flag it keeps
 * at run time. Initialize fills in the name and click action; SetActive only repaints and records
 * the flag, leaving the object itself switched on.
 */
#pragma once
// A tab's button of the panel: shows the tab name and, clicked, opens that tab.

#include <functional>
#include <string>

#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Kivo::Core::DevPanel {

class DevPanelTabButton : public Platform::Component {
public:
    // Template settings.
    Platform::Ref<EngineUIReplacements::SimpleButton> Button_;
    // May be left unset, like the background: both are checked before use, while Button_ is
    // required.
    Platform::Ref<Platform::UI::Text> Label_;
    Platform::Ref<Platform::UI::Image> Background_;
    Platform::Color ActiveColor_{1, 1, 1, 1};
    Platform::Color InactiveColor_{0.5f, 0.5f, 0.5f, 1};

    void Initialize(std::string tabName, std::function<void(const std::string&)> onTabClicked);
    void SetActive(bool isActive);
    const std::string& TabName() const { return _tabName; }
    bool IsActive() const { return _isActive; }

private:
    std::string _tabName;
    bool _isActive = false;
};

}  // namespace Kivo::Core::DevPanel
