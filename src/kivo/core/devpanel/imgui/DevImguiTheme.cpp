/*
 * Builds the whole look in the constructor: textures first, then the border, then the styles that
 * use both, and the skin last. The theme's texture list owns every texture, while the styles are
 * handed plain pointers to them. The current skin is only read; styles are changed on copies, so
 * other GUI code keeps its look. The text styles must come before the box styles, which borrow the
 * label's colour.
 */
#include "kivo/core/devpanel/imgui/DevImguiTheme.h"

#include <algorithm>
#include <cmath>

#include "platform/imgui/Gui.h"

namespace Kivo::Core::DevPanel::Imgui {

using Platform::Color;
using Platform::Texture2D;
using Platform::Imgui::GuiSkin;
using Platform::Imgui::GuiStyle;
using Platform::Imgui::GuiStyleState;

namespace {

constexpr Color White{1, 1, 1, 1};

// Works on a copy, so the label's font, margins and other settings carry over. Without bold, the
// label's own font style stays as it is.
GuiStyle TextStyle(const GuiStyle& label, int fontSize, bool bold, const Color& text) {
    GuiStyle style = label;
    style.fontSize = fontSize;
    if (bold) style.fontStyle = Platform::FontStyle::Bold;
    style.normal.textColor = text;
    return style;
}

// A copy of a scrollbar part, slim along the bar's cross axis, drawn with the texture.
GuiStyle Slim(const GuiStyle& part, bool vertical, const Texture2D* texture) {
    // A vertical bar gets a fixed width of 20, a horizontal one a fixed height of 20; the length
    // stays as the part had it.
    GuiStyle style = part;
    (vertical ? style.fixedWidth : style.fixedHeight) = 20;
    style.normal.background = texture;
    return style;
}

}  // namespace

DevImguiTheme::DevImguiTheme() {
    const GuiSkin& current = Platform::Imgui::Gui::Skin();
    // The order of these calls is the order that Textures() promises, so a new texture belongs at
    // the end.
    _background = MakeFlatTexture(0.06f, 0.07f, 0.14f);
    const Texture2D* section = MakeRoundedTexture({0.1f, 0.12f, 0.22f, 1});
    const Texture2D* buttonNormal = MakeRoundedTexture({0.18f, 0.22f, 0.38f, 1});
    const Texture2D* buttonActive = MakeRoundedTexture({0.14f, 0.17f, 0.3f, 1});
    const Texture2D* entry = MakeRoundedTexture({0.15f, 0.18f, 0.32f, 1});
    const Texture2D* field = MakeRoundedTexture({0.12f, 0.15f, 0.28f, 1});
    const Texture2D* track = MakeFlatTexture(0.13f, 0.16f, 0.28f);
    const Texture2D* thumb = MakeRoundedTexture({0.3f, 0.35f, 0.55f, 1});
    // Set before any style is made, since the makers copy it. It equals the corner radius of 8, so
    // stretching a 24-pixel rounded texture leaves its corners unscaled and pulls only the 8
    // pixels between them.
    _border = {8, 8, 8, 8};
    MakeTextStyles(current);
    MakeButtonStyles(buttonNormal, buttonActive);
    MakeFieldAndBoxStyles(current, field, entry, section);
    MakeSkin(current, track, thumb);
}

DevImguiTheme::~DevImguiTheme() { Dispose(); }

void DevImguiTheme::MakeTextStyles(const GuiSkin& current) {
    _header = TextStyle(current.label, 54, true, White);
    _section = TextStyle(current.label, 44, true, {0.75f, 0.85f, 1, 1});
    _label = TextStyle(current.label, 38, false, {0.85f, 0.88f, 0.95f, 1});
    _smallLabel = TextStyle(current.label, 29, false, {0.5f, 0.55f, 0.7f, 1});
    _progressLabel = TextStyle(current.label, 38, false, White);
    // Centres the percentage over the whole bar, whose rect the label shares.
    _progressLabel.alignment = Platform::TextAnchor::MiddleCenter;
}

void DevImguiTheme::MakeButtonStyles(const Texture2D* normal, const Texture2D* active) {
    // Starts from an empty style rather than the skin's button, so every setting that matters is
    // given here.
    _button = GuiStyle();
    _button.fontSize = 42;
    _button.fontStyle = Platform::FontStyle::Bold;
    _button.alignment = Platform::TextAnchor::MiddleCenter;
    _button.fixedHeight = 112;
    _button.padding = {13, 13, 6, 6};
    _button.border = _border;
    const GuiStyleState flat{normal, White}, pressed{active, {0.8f, 0.8f, 0.8f, 1}};
    // Hover looks the same as normal; only a press changes the button. The "on" states match their
    // plain ones.
    _button.normal = _button.hover = _button.onNormal = _button.onHover = flat;
    _button.active = _button.onActive = pressed;
    // Copied once _button is complete, so the smaller buttons differ from it in height alone. A
    // later change to _button must stay above this line to reach them.
    _smallButton = _button;
    _smallButton.fixedHeight = 70;
    _actionButton = _button;
    _actionButton.fixedHeight = 84;
}

void DevImguiTheme::MakeFieldAndBoxStyles(const GuiSkin& current, const Texture2D* field, const Texture2D* entry,
                                          const Texture2D* section) {
    _textField = current.textField;
    _textField.fontSize = 42;
    _textField.fixedHeight = 90;
    _textField.border = _border;
    _textField.padding = {16, 16, 13, 13};
    // These four states take both the texture and white text. The "on" states below get the
    // texture only and keep the skin's text colour.
    for (GuiStyleState* state : {&_textField.normal, &_textField.hover, &_textField.active, &_textField.focused})
        *state = {field, White};
    for (GuiStyleState* state :
         {&_textField.onNormal, &_textField.onHover, &_textField.onActive, &_textField.onFocused})
        state->background = field;

    _entry = GuiStyle();
    _entry.fontSize = 35;
    _entry.alignment = Platform::TextAnchor::MiddleLeft;
    _entry.wordWrap = true;
    _entry.padding = {19, 19, 16, 16};
    _entry.border = _border;
    _entry.normal = {entry, {0.9f, 0.92f, 1, 1}};

    // Has padding but no background of its own, unlike the section box below.
    _box = GuiStyle();
    _box.padding = {48, 48, 48, 48};
    // Text in a box reads as a label's on the dark panel (the plain style's is black).
    _box.normal.textColor = _label.normal.textColor;

    _sectionBox = GuiStyle();
    _sectionBox.padding = {26, 26, 22, 22};
    _sectionBox.border = _border;
    _sectionBox.normal.background = section;
}

void DevImguiTheme::MakeSkin(const GuiSkin& current, const Texture2D* track, const Texture2D* thumb) {
    // The clone keeps the skin's other styles. The scrollbar parts are then read from the current
    // skin and written to the clone.
    _skin = current.Clone();
    _skin->verticalScrollbar = Slim(current.verticalScrollbar, true, track);
    _skin->verticalScrollbarThumb = Slim(current.verticalScrollbarThumb, true, thumb);
    _skin->verticalScrollbarThumb.border = _border;
    // Empty styles take away the arrow buttons at the ends of the bars.
    _skin->verticalScrollbarUpButton = GuiStyle::None();
    _skin->verticalScrollbarDownButton = GuiStyle::None();
    _skin->horizontalScrollbar = Slim(current.horizontalScrollbar, false, track);
    _skin->horizontalScrollbarThumb = Slim(current.horizontalScrollbarThumb, false, thumb);
    _skin->horizontalScrollbarThumb.border = _border;
    _skin->horizontalScrollbarLeftButton = GuiStyle::None();
    _skin->horizontalScrollbarRightButton = GuiStyle::None();
}

// One plain colour, so 2 by 2 pixels are enough; point filtering and repeat keep it even at any
// size.
Texture2D* DevImguiTheme::MakeFlatTexture(float r, float g, float b) {
    auto texture = std::make_unique<Texture2D>(2, 2);
    texture->SetFilterMode(Platform::FilterMode::Point);
    texture->SetWrapMode(Platform::TextureWrapMode::Repeat);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, {r, g, b, 1});
    // SetPixel changes only the copy in memory; Apply sends the pixels to the graphics card.
    texture->Apply();
    _textures.push_back(std::move(texture));
    // The pointer stays good when the list grows, because the list moves its unique_ptrs and not
    // the textures.
    return _textures.back().get();
}

// Draws a 24-pixel square with corners of radius 8 and a soft edge one pixel wide.
Texture2D* DevImguiTheme::MakeRoundedTexture(const Color& color) {
    constexpr int size = ROUND_RECT_SIZE, radius = ROUND_RECT_RADIUS;
    auto texture = std::make_unique<Texture2D>(size, size);
    texture->SetFilterMode(Platform::FilterMode::Bilinear);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The nearest point of the inner rectangle; beyond it the corner's circle fades out.
            const int cx = std::clamp(x, radius, size - radius - 1);
            const int cy = std::clamp(y, radius, size - radius - 1);
            Color pixel = color;
            if (x != cx || y != cy) {
                const float d = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy));
                // Pixel (0, 0) is 11.3 from (8, 8), past 8.5, and is clear. Pixel (3, 2) is 7.81
                // away and gets alpha 0.69. The outermost pixels of the straight sides are 8 away,
                // so they get 0.5.
                if (d > radius + 0.5f)
                    pixel = {0, 0, 0, 0};
                else if (d > radius - 0.5f)
                    pixel.a = 1 - (d - (radius - 0.5f));
            }
            texture->SetPixel(x, y, pixel);
        }
    }
    texture->Apply();
    _textures.push_back(std::move(texture));
    return _textures.back().get();
}

// Marks the objects destroyed but leaves them in their owners, so pointers from Textures() and
// Skin() can still be read until the theme itself goes. The destructor calls this again after a
// call by hand; the validity checks pass over what is already destroyed.
void DevImguiTheme::Dispose() {
    for (const std::unique_ptr<Texture2D>& texture : _textures)
        if (Platform::Object::IsValid(texture.get())) texture->MarkDestroyed();
    if (Platform::Object::IsValid(_skin.get())) _skin->MarkDestroyed();
}

}  // namespace Kivo::Core::DevPanel::Imgui
