#pragma once
// An immediate-mode behaviour whose drawing a test gives, and helpers to read what the last
// repaint drew and to tap a drawn rectangle.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/imgui/GuiBehaviour.h"
#include "platform/imgui/GuiCommandList.h"
#include "platform/imgui/GuiSystem.h"
#include "platform/input/InputInjection.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"

namespace Testing {

class GuiProbe : public Platform::Imgui::GuiBehaviour {
public:
    std::function<void()> draw;
    void OnGUI() override {
        if (draw) draw();
    }

    static GuiProbe* Make(std::function<void()> draw, std::string name = "GuiProbe") {
        GuiProbe* probe = Platform::GameObject::Create(std::move(name))->AddComponent<GuiProbe>();
        probe->draw = std::move(draw);
        return probe;
    }
};

inline const Platform::Imgui::GuiCommandList& GuiCommands() { return Platform::Imgui::GuiSystem::Current().Commands(); }

inline std::string_view GuiText(const Platform::Imgui::GuiCommand& command) { return GuiCommands().TextOf(command); }

// The commands of the last repaint that show the text.
inline std::vector<Platform::Imgui::GuiCommand> GuiCommandsWithText(std::string_view text) {
    std::vector<Platform::Imgui::GuiCommand> found;
    for (const Platform::Imgui::GuiCommand& command : GuiCommands().Commands())
        if (GuiText(command) == text) found.push_back(command);
    return found;
}

// A tap at the centre of a rectangle of the immediate-mode layer (y down), scheduled for the
// next frames (down in one, up in the next).
inline void TapGuiRect(const Platform::Rect& rect) {
    Platform::InputInjection::ScheduleTap(
        {rect.x + rect.width / 2, static_cast<float>(Platform::Screen::Height()) - (rect.y + rect.height / 2)});
}

}  // namespace Testing
