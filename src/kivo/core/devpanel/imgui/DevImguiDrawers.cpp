/*
 * Draws the shared pieces of the developer windows straight into the current GUI pass. Colours and
 * the enabled flag are global GUI state, so the code that changes one also sets it again before
 * later controls are drawn. Page number and close action belong to the caller; what is kept here
 * between passes is one white texture.
 */
#include "kivo/core/devpanel/imgui/DevImguiDrawers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "kivo/core/devpanel/imgui/DevImguiTheme.h"
#include "platform/imgui/Gui.h"
#include "platform/imgui/GuiLayout.h"
#include "platform/render/Texture2D.h"

namespace Kivo::Core::DevPanel::Imgui {

using Platform::Imgui::Gui;
using Platform::Imgui::GuiLayout;

namespace {

// Made on the first call and shared by every later one; white, so that the tint alone decides the
// colour drawn.
const Platform::Texture2D& WhiteTexture() {
    // Kept for the process, as the engine keeps its own plain textures.
    static const Platform::Texture2D* white = [] {
        auto* texture = new Platform::Texture2D(1, 1);
        texture->SetPixel(0, 0, {1, 1, 1, 1});
        return texture;
    }();
    return *white;
}

// Ends with the GUI enabled, so a greyed-out "<" doesn't grey out the label and button after it.
bool PageButton(std::string_view text, bool enabled, const DevImguiTheme& theme) {
    Gui::SetEnabled(enabled);
    const bool clicked = GuiLayout::Button(text, theme.SmallButton(), GuiLayout::Width(96));
    Gui::SetEnabled(true);
    return clicked;
}

}  // namespace

DevImguiDrawers::TintScope::TintScope(const Platform::Color& color) : _previous(Gui::BackgroundColor()) {
    Gui::SetBackgroundColor(color);
}

// The flag lets the destructor follow a call by hand without setting the old colour over one
// chosen since. Nested scopes must end innermost first, as each puts back the colour it found.
void DevImguiDrawers::TintScope::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Gui::SetBackgroundColor(_previous);
}

void DevImguiDrawers::DrawHeader(std::string_view title, const DevImguiTheme& theme,
                                 const std::function<void()>& onClose) {
    GuiLayout::BeginHorizontal();
    GuiLayout::Label(title, theme.Header());
    GuiLayout::FlexibleSpace();
    // onClose runs while the row is still open; EndHorizontal follows once it returns.
    if (GuiLayout::Button("X", theme.Button(), GuiLayout::Width(112)) && onClose) onClose();
    GuiLayout::EndHorizontal();
}

// page counts from 0: page 0 of 3 shows "1 / 3" with "<" disabled. A click on "<" changes page
// before the text and the ">" test, so both already use the new value. With a pageCount of 0 and
// page 0, both buttons are disabled.
void DevImguiDrawers::DrawPageControls(int& page, int pageCount, const DevImguiTheme& theme) {
    GuiLayout::Space(6);
    GuiLayout::BeginHorizontal();
    if (PageButton("<", page > 0, theme)) --page;
    GuiLayout::FlexibleSpace();
    char text[32];
    const auto written = fmt::format_to_n(text, sizeof text, "{} / {}", page + 1, pageCount);
    // format_to_n adds no terminator and returns the full length the text wanted, so the view is
    // cut to the buffer.
    GuiLayout::Label(std::string_view(text, std::min(written.size, sizeof text)), theme.Label());
    GuiLayout::FlexibleSpace();
    if (PageButton(">", page < pageCount - 1, theme)) ++page;
    GuiLayout::EndHorizontal();
}

void DevImguiDrawers::DrawProgressBar(const Platform::Rect& rect, float progress, const DevImguiTheme& theme) {
    Gui::Box(rect, {}, Gui::Skin().box);
    const Platform::Color previous = Gui::Tint();
    Gui::SetTint(DevImguiTheme::GreenAccent);
    // The fill sits 2 inside the box on each side: a width of 204 at progress 0.5 gives a bar 100
    // wide.
    Gui::DrawTexture({rect.x + 2, rect.y + 2, (rect.width - 4) * progress, rect.height - 4}, WhiteTexture());
    Gui::SetTint(previous);
    // No decimals, halves away from zero.
    const double percent = static_cast<double>(progress) * 100;
    char text[32];
    // 0.125 gives 12.5 and shows "13%". llround has no defined result for NaN or infinity, so both
    // show "NaN%" instead.
    const auto written = std::isfinite(percent) ? fmt::format_to_n(text, sizeof text, "{}%", std::llround(percent))
                                                : fmt::format_to_n(text, sizeof text, "NaN%");
    // Drawn last so that the text lies over the fill, and after the tint is set back so that it
    // isn't green.
    Gui::Label(rect, std::string_view(text, std::min(written.size, sizeof text)), theme.ProgressLabel());
}

}  // namespace Kivo::Core::DevPanel::Imgui
