#pragma once
// The dark flat look of the developer windows, made entirely in code: text, button, text-field,
// entry and box styles, a skin with slim scrollbars, and the flat and rounded textures they draw
// with. Made inside an immediate-mode pass (it copies the current skin's styles), once per window,
// and reused by every pass after. Dispose destroys what it made; the styles stay readable but draw
// no background from then on. Main thread.

#include <memory>
#include <vector>

#include "platform/imgui/GuiSkin.h"
#include "platform/imgui/GuiStyle.h"
#include "platform/render/Color.h"
#include "platform/render/Texture2D.h"

namespace Kivo::Core::DevPanel::Imgui {

class DevImguiTheme {
public:
    static constexpr Platform::Color GreenAccent{0.2f, 0.55f, 0.25f, 1};
    static constexpr Platform::Color RedAccent{0.6f, 0.15f, 0.18f, 1};
    static constexpr Platform::Color MutedAccent{0.25f, 0.28f, 0.42f, 1};
    static constexpr int ROUND_RECT_SIZE = 24;
    static constexpr int ROUND_RECT_RADIUS = 8;

    // Throws InvalidOperationException outside an immediate-mode pass.
    DevImguiTheme();
    ~DevImguiTheme();
    DevImguiTheme(const DevImguiTheme&) = delete;
    DevImguiTheme& operator=(const DevImguiTheme&) = delete;

    void Dispose();

    const Platform::Imgui::GuiStyle& Header() const { return _header; }
    const Platform::Imgui::GuiStyle& Section() const { return _section; }
    const Platform::Imgui::GuiStyle& Label() const { return _label; }
    const Platform::Imgui::GuiStyle& SmallLabel() const { return _smallLabel; }
    const Platform::Imgui::GuiStyle& ProgressLabel() const { return _progressLabel; }
    const Platform::Imgui::GuiStyle& Button() const { return _button; }
    const Platform::Imgui::GuiStyle& SmallButton() const { return _smallButton; }
    const Platform::Imgui::GuiStyle& ActionButton() const { return _actionButton; }
    const Platform::Imgui::GuiStyle& TextField() const { return _textField; }
    const Platform::Imgui::GuiStyle& Entry() const { return _entry; }
    const Platform::Imgui::GuiStyle& Box() const { return _box; }
    const Platform::Imgui::GuiStyle& SectionBox() const { return _sectionBox; }
    Platform::Imgui::GuiSkin* Skin() const { return _skin.get(); }
    const Platform::Texture2D* Background() const { return _background; }
    // Every texture made, in the order made: background, section, button normal, button active,
    // entry, field, scrollbar track, scrollbar thumb.
    const std::vector<std::unique_ptr<Platform::Texture2D>>& Textures() const { return _textures; }

private:
    Platform::Texture2D* MakeFlatTexture(float r, float g, float b);
    Platform::Texture2D* MakeRoundedTexture(const Platform::Color& color);
    void MakeTextStyles(const Platform::Imgui::GuiSkin& current);
    void MakeButtonStyles(const Platform::Texture2D* normal, const Platform::Texture2D* active);
    void MakeFieldAndBoxStyles(const Platform::Imgui::GuiSkin& current, const Platform::Texture2D* field,
                               const Platform::Texture2D* entry, const Platform::Texture2D* section);
    void MakeSkin(const Platform::Imgui::GuiSkin& current, const Platform::Texture2D* track,
                  const Platform::Texture2D* thumb);

    std::vector<std::unique_ptr<Platform::Texture2D>> _textures;
    Platform::Texture2D* _background = nullptr;
    Platform::Imgui::RectOffset _border;
    Platform::Imgui::GuiStyle _header;
    Platform::Imgui::GuiStyle _section;
    Platform::Imgui::GuiStyle _label;
    Platform::Imgui::GuiStyle _smallLabel;
    Platform::Imgui::GuiStyle _progressLabel;
    Platform::Imgui::GuiStyle _button;
    Platform::Imgui::GuiStyle _smallButton;
    Platform::Imgui::GuiStyle _actionButton;
    Platform::Imgui::GuiStyle _textField;
    Platform::Imgui::GuiStyle _entry;
    Platform::Imgui::GuiStyle _box;
    Platform::Imgui::GuiStyle _sectionBox;
    std::unique_ptr<Platform::Imgui::GuiSkin> _skin;
};

}  // namespace Kivo::Core::DevPanel::Imgui
