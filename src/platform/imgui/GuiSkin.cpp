/*
 * Builds the default look from three flat 2x2 textures and copies skins style by style. Default()
 * fills one skin on its first call and returns that same mutable object from then on, so a change
 * made through the reference shows wherever it is used. Clone() gives separate styles, but their
 * background pointers still lead to the textures the original uses.
 */
#include "platform/imgui/GuiSkin.h"

#include <vector>

#include "platform/render/Texture2D.h"

namespace Platform::Imgui {

namespace {

// The default skin's plain grey look: one flat texture per shade, made once.
const Texture2D* Flat(Color32 color) {
    // Styles keep raw texture pointers, so this vector is the owner. When it grows it moves the
    // unique_ptrs and not the textures, so pointers returned earlier stay valid.
    static std::vector<std::unique_ptr<Texture2D>> made;
    auto texture = std::make_unique<Texture2D>(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel32(x, y, color);
    made.push_back(std::move(texture));
    return made.back().get();
}

// Hover and focus look the same as normal here; only the two pressed states take the other
// background.
void SetStates(GuiStyle& style, const Texture2D* normal, const Texture2D* pressed, Color text) {
    for (GuiStyleState* state : {&style.normal, &style.hover, &style.focused, &style.onNormal, &style.onHover,
                                 &style.onFocused})
        *state = {normal, text};
    style.active = style.onActive = {pressed, text};
}

}  // namespace

GuiSkin& GuiSkin::Default() {
    static GuiSkin* skin = [] {
        auto* made = new GuiSkin();
        const Texture2D* panel = Flat({40, 40, 40, 230});
        const Texture2D* control = Flat({80, 80, 80, 255});
        const Texture2D* pressed = Flat({55, 55, 55, 255});
        const Color white{1, 1, 1, 1}, light{0.9f, 0.9f, 0.9f, 1};
        made->box.normal = {panel, light};
        made->box.padding = {4, 4, 4, 4};
        made->box.alignment = TextAnchor::UpperCenter;
        SetStates(made->button, control, pressed, white);
        // The order is left, right, top, bottom, so this adds 12 pixels to a button's width and 6
        // to its height.
        made->button.padding = {6, 6, 3, 3};
        made->button.alignment = TextAnchor::MiddleCenter;
        made->label.normal.textColor = light;
        made->label.padding = {2, 2, 3, 3};
        made->label.wordWrap = true;
        SetStates(made->textField, pressed, pressed, white);
        made->textField.padding = {3, 3, 3, 3};
        made->horizontalScrollbar.normal.background = panel;
        made->horizontalScrollbarThumb.normal.background = control;
        made->verticalScrollbar.normal.background = panel;
        made->verticalScrollbarThumb.normal.background = control;
        return made;
    }();
    return *skin;
}

std::unique_ptr<GuiSkin> GuiSkin::Clone() const {
    auto copy = std::make_unique<GuiSkin>();
    // Styles are copied by hand: one added to the class must be added here too, or clones keep its
    // constructor defaults.
    copy->SetName(Name());
    copy->box = box;
    copy->button = button;
    copy->label = label;
    copy->textField = textField;
    copy->horizontalScrollbar = horizontalScrollbar;
    copy->horizontalScrollbarThumb = horizontalScrollbarThumb;
    copy->horizontalScrollbarLeftButton = horizontalScrollbarLeftButton;
    copy->horizontalScrollbarRightButton = horizontalScrollbarRightButton;
    copy->verticalScrollbar = verticalScrollbar;
    copy->verticalScrollbarThumb = verticalScrollbarThumb;
    copy->verticalScrollbarUpButton = verticalScrollbarUpButton;
    copy->verticalScrollbarDownButton = verticalScrollbarDownButton;
    return copy;
}

}  // namespace Platform::Imgui
