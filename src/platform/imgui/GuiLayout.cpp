/*
 * Runs each layout call in one of two ways, chosen by the current event: the layout pass records
 * an entry in the GUI system's current cache, and any other pass takes the next recorded entry
 * back. Controls then go on to Gui with the rectangle they were given. Both ways have to step
 * through the same entries, so a call that draws nothing still takes its own.
 */
#include "platform/imgui/GuiLayout.h"

#include "platform/imgui/Gui.h"
#include "platform/imgui/GuiEvent.h"
#include "platform/imgui/GuiLayoutCache.h"
#include "platform/imgui/GuiSystem.h"

namespace Platform::Imgui {

namespace {

using Detail::LayoutKind;

bool IsLayout() { return GuiEvent::Current().Type() == EventType::Layout; }

Detail::GuiLayoutCache& Cache() { return GuiSystem::Current().Layout(); }

// The area rectangle matters only while recording; later passes get the worked-out one from the
// cache.
void BeginGroup(LayoutKind kind, const GuiStyle& style, const Rect& area = {}) {
    Detail::GuiLayoutCache& cache = Cache();
    if (IsLayout()) {
        cache.RecordGroup(kind, style, area);
        return;
    }
    const Rect rect = cache.Take(kind);
    // Drawn as the group begins, before its children, so that they land on top of the background.
    if (style.normal.background) Gui::Box(rect, {}, style);
}

void EndGroup() {
    Detail::GuiLayoutCache& cache = Cache();
    if (IsLayout())
        cache.RecordEnd();
    else
        cache.TakeEnd();
}

// The control's rectangle, or none in the layout pass (which records it instead).
bool Place(const GuiStyle& style, std::string_view text, GuiLayoutOption option, Rect& rect) {
    // In the layout pass rect is left untouched, so callers must not read it after a false return.
    Detail::GuiLayoutCache& cache = Cache();
    if (IsLayout()) {
        cache.RecordControl(style, text, option.width, option.height);
        return false;
    }
    rect = cache.Take(LayoutKind::Control);
    return true;
}

}  // namespace

void GuiLayout::BeginArea(const Rect& rect) { BeginGroup(LayoutKind::Area, GuiStyle::None(), rect); }
void GuiLayout::EndArea() { EndGroup(); }
void GuiLayout::BeginVertical(const GuiStyle& style) { BeginGroup(LayoutKind::Vertical, style); }
void GuiLayout::EndVertical() { EndGroup(); }
void GuiLayout::BeginHorizontal(const GuiStyle& style) { BeginGroup(LayoutKind::Horizontal, style); }
void GuiLayout::EndHorizontal() { EndGroup(); }

void GuiLayout::Space(float pixels) {
    // Later passes drop the rectangle; taking it moves the cursor past this entry, without which
    // the next control would meet a Space and throw.
    if (IsLayout())
        Cache().RecordSpace(pixels);
    else
        Cache().Take(LayoutKind::Space);
}

void GuiLayout::FlexibleSpace() {
    if (IsLayout())
        Cache().RecordFlexibleSpace();
    else
        Cache().Take(LayoutKind::FlexibleSpace);
}

// Takes no control id in either pass, unlike Button and TextField.
bool GuiLayout::GetRect(GuiLayoutOption option, Rect& rect) { return Place(GuiStyle::None(), {}, option, rect); }

void GuiLayout::Label(std::string_view text, const GuiStyle& style, GuiLayoutOption option) {
    Rect rect;
    if (Place(style, text, option, rect)) Gui::Label(rect, text, style);
}

void GuiLayout::Box(std::string_view text, const GuiStyle& style, GuiLayoutOption option) {
    Rect rect;
    if (Place(style, text, option, rect)) Gui::Box(rect, text, style);
}

bool GuiLayout::Button(std::string_view text, const GuiStyle& style, GuiLayoutOption option) {
    Rect rect;
    if (Place(style, text, option, rect)) return Gui::Button(rect, text, style);
    // The layout pass takes the control's id too, so ids match across passes.
    GuiSystem::Current().NextControlId();
    return false;
}

bool GuiLayout::TextField(std::string& text, const GuiStyle& style, GuiLayoutOption option) {
    Rect rect;
    if (Place(style, text, option, rect)) return Gui::TextField(rect, text, style);
    // Keeps the ids in step with the later passes, as in Button; the text cannot change here,
    // hence false.
    GuiSystem::Current().NextControlId();
    return false;
}

}  // namespace Platform::Imgui
