#pragma once
// A developer bar drawn above everything: previous, the current level's name (a press opens the
// list of every level), success (ends the level in play with success) and next. Each jump loads
// the level at once under the loading overlay (see DevLevelLoad); the bar takes no input while
// its own load runs. Made once when the developer panel is enabled; whether it shows is stored
// and restored then. Main thread.

#include <memory>
#include <string>
#include <string_view>

#include "platform/object/Ref.h"
#include "game/development/devpanel/FloatingLevelDropdown.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"
#include "platform/task/Task.h"

namespace ZuvodoRazidav::Config {
class LevelReference;
}

namespace ZuvodoRazidav::Development::DevPanel {

class FloatingLevelSelectorConfig;

class FloatingLevelSelector : public Platform::Component {
public:
    static constexpr int CANVAS_SORT_ORDER = 9999;
    static constexpr std::string_view PREF_KEY_VISIBLE = "FloatingLevelSelector.Visible";
    static constexpr int FONT_SIZE_MIN = 12;
    static constexpr Platform::Color PanelColor{0.15f, 0.15f, 0.15f, 0.95f};
    static constexpr Platform::Color NavButtonColor{0.25f, 0.25f, 0.25f, 1};
    static constexpr Platform::Color CenterButtonColor{0.2f, 0.2f, 0.2f, 1};
    static constexpr Platform::Color SuccessButtonColor{0.15f, 0.35f, 0.15f, 1};

    // Developer-panel plug-in: the bar, once, shown as last stored.
    static void Create();
    // Errors before Create; else hides a shown bar or shows a hidden one, interactable.
    static void Toggle();
    static void Show();
    static void Hide();
    static void SetInteractable(bool interactable);
    static void RestoreState();
    static FloatingLevelSelector* Instance() { return _instance; }
    static bool StoredVisible();

    void NavigatePrevious();
    void NavigateNext();
    void SuccessLevel();
    void OnCenterClicked();
    void OnLevelSelected(int index);
    // Refused while a level load runs; an index outside the level list loads nothing.
    void LoadLevel(int index);

    int LevelCount() const;
    int CurrentIndex() const { return _currentIndex; }
    const std::string& CenterText() const;
    FloatingLevelDropdown* Dropdown() const { return _dropdown.GetOrNull(); }
    bool IsInteractable() const;

    static void ResetForTests();

protected:
    void OnDestroy() override;

private:
    void Initialize();
    void BuildPanel();
    void RefreshCenterText();
    // Steps the index by delta, wrapping around the list, and loads the level there.
    void Navigate(int delta);
    static Platform::Task<> LoadAndRestore(std::shared_ptr<Config::LevelReference> level);
    const FloatingLevelSelectorConfig& Settings() const;

    static inline FloatingLevelSelector* _instance = nullptr;
    static inline std::shared_ptr<const FloatingLevelSelectorConfig> _config;

    Platform::Ref<Platform::UI::Text> _centerText;
    Platform::Ref<FloatingLevelDropdown> _dropdown;
    Platform::Ref<Platform::UI::CanvasGroup> _canvasGroup;
    int _currentIndex = 0;
};

}  // namespace ZuvodoRazidav::Development::DevPanel
