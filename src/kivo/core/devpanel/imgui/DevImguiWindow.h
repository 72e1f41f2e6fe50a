#pragma once
// A full-screen developer window drawn in immediate mode. Create gives a hidden window on its own
// object, kept across scene loads, with an overlay canvas (order 900) whose transparent "Blocker"
// catches the touches meant for what lies below; while shown, each pass draws the theme's
// background over the screen and the derived window's content in a padded column below the safe
// area's top (at least 40 pixels down). The theme is made at the first draw unless one was set,
// and disposed with the window. Main thread.

#include <memory>
#include <string>

#include "kivo/core/devpanel/imgui/DevImguiTheme.h"
#include "platform/imgui/GuiBehaviour.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::DevPanel::Imgui {

class DevImguiWindow : public Platform::Imgui::GuiBehaviour {
public:
    static constexpr int SortingOrder = 900;
    static constexpr float MinimumTop = 40;

    template <typename T>
    static T* Create(std::string name) {
        Platform::GameObject* object = CreateHost(std::move(name));
        T* window = object->AddComponent<T>();
        object->SetActive(false);
        return window;
    }

    void SetVisible(bool visible);
    DevImguiTheme* Theme() const { return _theme.get(); }
    void SetTheme(std::unique_ptr<DevImguiTheme> theme) { _theme = std::move(theme); }

    void OnGUI() final;

protected:
    // The window's content, inside the themed column.
    virtual void DrawContent() = 0;
    void OnDestroy() override;

private:
    static Platform::GameObject* CreateHost(std::string name);

    std::unique_ptr<DevImguiTheme> _theme;
};

}  // namespace Kivo::Core::DevPanel::Imgui
