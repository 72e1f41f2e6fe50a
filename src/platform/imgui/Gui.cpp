/*
 * Draws immediate-mode controls and works out their input in the same calls. Each control runs for
 * whatever event is current: mouse events change the hot or focused control id kept in GuiSystem,
 * and only Repaint adds draw commands to its record. The id ties a press in one call to the
 * release in a later one, with 0 standing for no control. Colors, skin and the enabled flag are
 * pass state, so a setter affects the controls called after it.
 */
#include "platform/imgui/Gui.h"

#include "platform/imgui/GuiEvent.h"
#include "platform/imgui/GuiSkin.h"
#include "platform/imgui/GuiStyle.h"
#include "platform/imgui/GuiSystem.h"
#include "platform/object/Exceptions.h"

namespace Platform::Imgui {

namespace {

// The gate for the whole interface: the public functions call it first, so use outside a pass
// throws before anything changes.
GuiSystem::State& State() {
    GuiSystem& system = GuiSystem::Current();
    if (!system.InPass()) throw InvalidOperationException("The GUI state is used outside an immediate-mode pass.");
    return system.PassState();
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The right and bottom edges are outside, so a point on the border of two touching rectangles
// belongs to just one of them.
bool Contains(const Rect& rect, Vector2 point) {
    return point.x >= rect.x && point.x < rect.x + rect.width && point.y >= rect.y && point.y < rect.y + rect.height;
}

struct Look {
    bool hover = false;
    bool active = false;
    bool focused = false;
};

void Record(GuiCommandKind kind, const Rect& rect, std::string_view text, const GuiStyle& style, Look look) {
    GuiSystem& system = GuiSystem::Current();
    const GuiSystem::State& state = system.PassState();
    const GuiStyleState& drawn = style.StateFor(false, look.hover, look.active, look.focused);
    // With neither a background nor text there is nothing to see, so no command is added.
    if (!drawn.background && text.empty()) return;
    GuiCommand command;
    command.kind = kind;
    command.rect = rect;
    // The command keeps a pointer to the style, which therefore has to live for as long as the
    // command is read.
    command.style = &style;
    command.texture = drawn.background;
    command.border = style.border;
    command.padding = style.padding;
    const float alpha = state.enabled ? 1.0f : 0.5f;
    // Tint applies to background and text, the other two colors to one each. A tint alpha of 0.8
    // with a background alpha of 0.5 gives 0.4, or 0.2 when disabled.
    command.backgroundTint = Multiply(state.tint, state.backgroundColor);
    command.backgroundTint.a *= alpha;
    command.textColor = Multiply(Multiply(drawn.textColor, state.tint), state.contentColor);
    command.textColor.a *= alpha;
    command.fontSize = style.EffectiveFontSize();
    command.fontStyle = style.fontStyle;
    command.alignment = style.alignment;
    command.wordWrap = style.wordWrap;
    command.enabled = state.enabled;
    command.hover = look.hover;
    command.active = look.active;
    command.focused = look.focused;
    system.Record().Add(std::move(command), text);
}

bool IsRepaint() { return GuiEvent::Current().Type() == EventType::Repaint; }

}  // namespace

GuiSkin& Gui::Skin() {
    GuiSkin* skin = State().skin;
    return skin ? *skin : GuiSkin::Default();
}

void Gui::SetSkin(GuiSkin* skin) { State().skin = skin; }
Color Gui::Tint() { return State().tint; }
void Gui::SetTint(const Color& color) { State().tint = color; }
Color Gui::BackgroundColor() { return State().backgroundColor; }
void Gui::SetBackgroundColor(const Color& color) { State().backgroundColor = color; }
Color Gui::ContentColor() { return State().contentColor; }
void Gui::SetContentColor(const Color& color) { State().contentColor = color; }
bool Gui::Enabled() { return State().enabled; }
void Gui::SetEnabled(bool enabled) { State().enabled = enabled; }

void Gui::Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    // Called only for its check, so a label outside a pass throws whatever the event type.
    State();
    if (IsRepaint()) Record(GuiCommandKind::Label, rect, text, style, {});
}

void Gui::Box(const Rect& rect, std::string_view text, const GuiStyle& style) {
    State();
    if (IsRepaint()) Record(GuiCommandKind::Box, rect, text, style, {});
}

bool Gui::Button(const Rect& rect, std::string_view text, const GuiStyle& style) {
    const bool enabled = State().enabled;
    GuiSystem& system = GuiSystem::Current();
    // The id is taken on every event, before any return, so the count of ids used does not depend
    // on the event type.
    const int id = system.NextControlId();
    GuiEvent& event = GuiEvent::Current();
    const bool inside = Contains(rect, event.MousePosition());
    switch (event.Type()) {
        case EventType::MouseDown:
            if (enabled && inside) {
                system.SetHot(id);
                event.Use();
            }
            return false;
        case EventType::MouseUp:
            // Only the control that took the press handles the release. It lets go even when the
            // mouse has moved away, but reports a click only if the release is inside.
            if (!system.IsHot(id)) return false;
            system.SetHot(0);
            event.Use();
            return inside;
        case EventType::Repaint: {
            const bool hot = system.IsHot(id);
            // While another control is held, this one shows no hover. Dragging off a held button
            // also drops its pressed look, though it stays hot and regains the look when the mouse
            // returns.
            const bool hover = enabled && inside && (hot || !system.AnyHot());
            Record(GuiCommandKind::Button, rect, text, style, {hover, hot && inside, false});
            return false;
        }
        default: return false;
    }
}

bool Gui::TextField(const Rect& rect, std::string& text, const GuiStyle& style) {
    const bool enabled = State().enabled;
    GuiSystem& system = GuiSystem::Current();
    const int id = system.NextControlId();
    // Asked on every event type, not just Repaint, and returned at the end whatever the event did.
    const bool changed = system.TakeTyped(id, text);
    GuiEvent& event = GuiEvent::Current();
    const bool inside = Contains(rect, event.MousePosition());
    if (event.Type() == EventType::MouseDown) {
        if (enabled && inside) {
            system.SetFocus(id);
            event.Use();
        } else if (system.IsFocused(id)) {
            // A press elsewhere drops the focus without using the event, so the control under the
            // mouse can still take it.
            system.SetFocus(0);
        }
    } else if (event.Type() == EventType::Repaint) {
        const bool focused = system.IsFocused(id);
        if (focused) system.NoteFocusedDrawn();
        Record(GuiCommandKind::TextField, rect, text, style, {enabled && inside && !system.AnyHot(), false, focused});
    }
    return changed;
}

void Gui::DrawTexture(const Rect& rect, const Texture2D& texture) {
    const GuiSystem::State& state = State();
    if (!IsRepaint()) return;
    GuiCommand command;
    command.kind = GuiCommandKind::Texture;
    command.rect = rect;
    command.texture = &texture;
    // Only the tint colors a texture; the background color plays no part. The command points to
    // the texture, which must outlive its use.
    command.backgroundTint = state.tint;
    if (!state.enabled) command.backgroundTint.a *= 0.5f;
    command.enabled = state.enabled;
    GuiSystem::Current().Record().Add(std::move(command), {});
}

}  // namespace Platform::Imgui
