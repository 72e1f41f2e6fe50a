#pragma once
// The panel's screen: one tab button and page per tab ("General" first, then by name), the method
// buttons and input rows of each tab in the panel's order, the message box, the send-logs row, the
// environment label, the entries to the message and log viewers, and the game's sub-views stacked
// from the top.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kivo/core/devpanel/DevInput.h"
#include "kivo/core/devpanel/DevMethod.h"
#include "kivo/core/devpanel/DevPanelConfig.h"
#include "kivo/core/devpanel/DevPanelInputButton.h"
#include "kivo/core/devpanel/DevPanelInputView.h"
#include "kivo/core/devpanel/DevPanelLogViewer.h"
#include "kivo/core/devpanel/DevPanelMessageViewer.h"
#include "kivo/core/devpanel/DevPanelTabButton.h"
#include "kivo/core/devpanel/DevPanelTabMap.h"
#include "kivo/core/engineuireplacements/SimpleButton.h"
#include "kivo/core/tools/CompositeRichText.h"
#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Kivo::Core::DevPanel {

class DevPanelView : public Platform::Component {
public:
    using SendLogsAction = std::function<void(const std::string&)>;

    struct SortableDevPanelItem {
        Platform::GameObject* SceneObject = nullptr;
        int Order = 0;
        std::string Color;
        std::optional<std::string> DisplayName;
        std::string Tab;
    };

    static constexpr float SubViewGap = 12;

    // Template settings.
    std::shared_ptr<const Platform::Prefab> TabButtonTemplate_;
    std::shared_ptr<const Platform::Prefab> TabViewTemplate_;
    Platform::Ref<Platform::Transform> DynamicButtonParent_;
    Platform::Ref<Platform::Transform> TabButtonParent_;
    Platform::Ref<EngineUIReplacements::SimpleButton> HideButton_;
    Platform::Ref<Platform::UI::Text> MessageText_;
    Platform::Ref<Platform::RectTransform> SubPanelsParent_;
    Platform::Ref<EngineUIReplacements::SimpleButton> SendLogsButton_;
    Platform::Ref<Platform::UI::InputField> LogsMessageInput_;
    Platform::Ref<DevPanelInputView> DevPanelInputView_;
    Platform::Ref<Tools::CompositeRichText> EnvironmentText_;
    Platform::Ref<EngineUIReplacements::SimpleButton> MessagesButton_;
    Platform::Ref<DevPanelMessageViewer> MessageViewer_;
    Platform::Ref<EngineUIReplacements::SimpleButton> LogsButton_;
    Platform::Ref<DevPanelLogViewer> LogViewer_;

    void Initialize(std::shared_ptr<const DevPanelConfig> config, const DevPanelTabMap<DevMethod>& devMethodsByTab,
                    const DevPanelTabMap<DevInput>& devInputsByTab, SendLogsAction sendLogsAction);
    void SetIsVisible(bool isVisible);
    void ShowMessage(const std::string& message);
    void ShowTab(const std::string& tabName);

    const std::string& CurrentTab() const { return _currentTab; }
    // The tab pages by name (tests).
    Platform::GameObject* TabContainer(const std::string& tabName) const;
    // "General" first, then the rest by name; equal names keep their order.
    static std::vector<std::string> OrderTabNames(std::vector<std::string> names);
    // By Order, then colour, then name (ordinal; a missing name first).
    static bool ComesBefore(const SortableDevPanelItem& a, const SortableDevPanelItem& b);

private:
    void MakeTab(const std::string& tabName);
    Platform::Transform* ButtonParentOf(const std::string& tab) const;
    void MakeMethodButton(const std::shared_ptr<DevMethod>& method, const std::string& tab);
    void MakeInputRow(const std::shared_ptr<DevInput>& input, const std::string& tab);
    void SortItems();
    void WireViewers();
    void BuildSubViews();

    std::vector<Platform::Ref<DevPanelInputButton>> _sortedInputButtons;
    std::vector<SortableDevPanelItem> _allDevPanelItems;
    std::vector<std::pair<std::string, Platform::Ref<Platform::GameObject>>> _tabContainers;
    std::vector<std::pair<std::string, Platform::Ref<DevPanelTabButton>>> _tabButtons;
    std::string _currentTab = "General";
    std::shared_ptr<const DevPanelConfig> _config;
};

}  // namespace Kivo::Core::DevPanel
