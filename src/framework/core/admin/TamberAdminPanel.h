#pragma once
// The framework's page in the SDK admin panel: a root button per first path segment of what the
// admin registries hold, and for the chosen folder a page with one control per value (a text input,
// integer-only for integer values; a true/false pair; a drop-down of an enum's names or of the
// value's choices), one button per method, one per sub-folder, and a back button. Buttons are named
// after their paths. A method button pressed longer than _holdThreshold (real time, so a stopped
// game still pins) pins or unpins it in the strip (PinnedAdminValues) instead of calling it.
// Entries whose owner is gone are left off. Any context change brings back the rebuilt root
// buttons. Main thread.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/admin/AdminBoolMultiselect.h"
#include "framework/core/admin/AdminValueInfo.h"
#include "platform/object/Event.h"
#include "platform/object/Ref.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace Velmo::Tamber::ServiceLocator {
class Context;
}

namespace Velmo::Tamber::Admin {

class TamberAdminPanel : public Platform::Component {
public:
    static constexpr Platform::Color _normalTextColor{0.62f, 0.62f, 0.62f, 1};
    static constexpr Platform::Color _highlightedTextColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Platform::Color _normalButtonTextColor{0.75f, 0.75f, 0.75f, 1};
    static constexpr Platform::Color _highlightedButtonTextColor{0, 0, 0, 1};
    static constexpr Platform::Color _normalButtonColor{0.17f, 0.22f, 1, 1};
    static constexpr Platform::Color _highlightedButtonColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr float _holdThreshold = 0.75f;

    // Template data.
    Platform::Ref<Platform::GameObject> _inputScrollView;
    Platform::Ref<Platform::RectTransform> _inputPanel;
    std::shared_ptr<const Platform::Prefab> _textInputFieldTemplate;
    Platform::Ref<Platform::UI::GridLayoutGroup> _inputGridLayoutGroup;
    Platform::Ref<Platform::UI::ScrollRect> _buttonScrollRect;
    Platform::Ref<Platform::UI::GridLayoutGroup> _buttonGridLayoutGroup;
    Platform::Ref<Platform::Transform> _buttonPanel;
    Platform::Ref<Platform::UI::Button> _backButton;
    std::shared_ptr<const Platform::Prefab> _buttonTemplate;
    std::shared_ptr<const Platform::Prefab> _boolFieldTemplate;
    std::shared_ptr<const Platform::Prefab> _dropdownFieldTemplate;
    Platform::Ref<Platform::UI::GridLayoutGroup> _methodGridLayoutGroup;
    std::shared_ptr<const Platform::Prefab> _methodButtonTemplate;
    Platform::Ref<Platform::UI::Text> _title;

    void NavigateToPath(const std::string& folder);
    void ShowButtons();
    // Refreshes the pinned strip, then the page's controls but the excluded member's.
    void RefreshFieldValues(const std::string& folder, const AdminValueInfo* excluded);
    void HandleContextChange(ServiceLocator::Context* context);

    const std::string& SelectedPath() const { return _selectedPath; }
    bool IsPageOpen() const;

    // Path operations, ordinal.
    static std::string_view GetRootPath(std::string_view path);
    static std::string_view GetParentPath(std::string_view path);
    static std::vector<std::string> GetPathNames();
    static std::vector<std::string> GetInputFieldNames(std::string_view folder);
    static const AdminValueInfo* GetFieldMemberFromPath(std::string_view path);
    static std::vector<std::string> GetMethodsWithAdminMethodAttribute(std::string_view folder);
    static std::vector<std::string> GetChildDirectories(std::string_view folder);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // A value control on the open page: one of the three.
    struct FieldControl {
        Platform::Ref<Platform::UI::InputField> input;
        std::optional<AdminBoolMultiselect> toggle;
        Platform::Ref<Platform::UI::Dropdown> dropdown;
    };

    void ConstructTamberAdminPanel();
    void AddButton(const std::string& name);
    void ClearInputFields();
    void ShowInputFields(const std::string& folder);
    void AddValueControl(const std::string& folder, const std::string& name);
    void AddTextInputField(const std::string& name, const AdminValueInfo* member, const std::string& text);
    void AddBoolField(const std::string& name, const AdminValueInfo* member, bool value);
    void AddDropdownField(const std::string& name, const AdminValueInfo* member, std::vector<std::string> options,
                          const std::string& text);
    // The label pins or unpins a copy of the control made from its template.
    void AddButtonToText(Platform::GameObject& control, const std::string& name, const AdminValueInfo* member,
                         const std::shared_ptr<const Platform::Prefab>& controlTemplate);
    void AddMethodButton(const std::string& path);
    void AddDirectoryButton(const std::string& path);
    void LayOutPage();
    void MethodButtonClicked(const std::string& path, Platform::UI::Image* face, Platform::UI::Text* label);
    static void SetButtonColor(Platform::UI::Image* face, Platform::UI::Text* label, bool pinned);
    Platform::GameObject* Spawn(const std::shared_ptr<const Platform::Prefab>& prefab, Platform::UI::GridLayoutGroup* grid,
                                const std::string& name, std::string_view label);

    std::string _selectedPath;
    std::map<std::string, FieldControl, std::less<>> _fields;
    bool _isButtonHeldTooLong = false;
    double _buttonDownTime = 0;
    bool _started = false;
    std::optional<Platform::SubscriptionToken> _contextChanged;
};

}  // namespace Velmo::Tamber::Admin
