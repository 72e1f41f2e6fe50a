/*
 * Keeps the recorded calls as a flat list in call order, where a group is followed by its whole
 * subtree and its end index leads to its next sibling. The Record calls build the list, with the
 * stack of open groups telling the parent; Finish then measures children before parents and places
 * parents before children, one axis at a time. Later passes walk the same list with a cursor
 * through Take and TakeEnd. Entry 0 is the implicit column over the screen, which stays open until
 * Finish.
 */
#include "platform/imgui/GuiLayoutCache.h"

#include <algorithm>

#include "platform/object/Exceptions.h"

namespace Platform::Imgui::Detail {

namespace {

bool IsGroup(LayoutKind kind) {
    return kind == LayoutKind::Area || kind == LayoutKind::Vertical || kind == LayoutKind::Horizontal;
}

// Padding larger than the size leaves nothing: 100 less 60 and 50 gives 0, not -10.
float Inner(float size, int before, int after) { return std::max(0.0f, size - static_cast<float>(before + after)); }

// The axis along which a group lines its children up: a row's is X, a column's and an area's Y.
int MainAxis(LayoutKind kind) { return kind == LayoutKind::Horizontal ? 0 : 1; }

float& Position(Rect& rect, int axis) { return axis == 0 ? rect.x : rect.y; }
float& Extent(Rect& rect, int axis) { return axis == 0 ? rect.width : rect.height; }
int Before(const RectOffset& padding, int axis) { return axis == 0 ? padding.left : padding.top; }
int After(const RectOffset& padding, int axis) { return axis == 0 ? padding.right : padding.bottom; }

}  // namespace

// Flexible space takes what its group leaves over along the group's axis, and so does a column
// right in an area (the area's content fills it); everything else keeps its own size.
bool GuiLayoutCache::Stretches(const Entry& entry, const Entry& parent) {
    // Used along the parent's main axis only, which for an area is Y, so a column there grows in
    // height.
    return entry.kind == LayoutKind::FlexibleSpace ||
           (entry.kind == LayoutKind::Vertical && parent.kind == LayoutKind::Area);
}

// Across a group: a column's children span its width but for controls of fixed width; a row's
// keep their heights but for flexible space, which spans it.
float GuiLayoutCache::CrossExtent(const Entry& entry, Axis axis, float inner) {
    // A control of fixed width 300 in a column with 200 inside gets 200; one of fixed width 120
    // keeps 120.
    if (axis == X) {
        const bool keepsWidth = entry.kind == LayoutKind::Control && entry.fixedSize[X] > 0;
        return keepsWidth ? std::min(entry.fixedSize[X], inner) : inner;
    }
    return entry.kind == LayoutKind::FlexibleSpace ? inner : entry.size[Y];
}

namespace {

[[noreturn]] void Mismatch() {
    throw InvalidOperationException(
        "The immediate-mode calls of this pass differ from those of its layout pass.");
}

}  // namespace

// A layout pass must be followed by Finish before any other pass can take rectangles, since
// recording clears the laid-out flag.
void GuiLayoutCache::BeginPass(bool layoutPass) {
    _layoutPass = layoutPass;
    _open.clear();
    if (layoutPass) {
        _entries.clear();
        _text.clear();
        _laidOut = false;
        Push(LayoutKind::Vertical);
    } else {
        // Entry 0 is the root, which no call takes, so the cursor starts after it and the root
        // counts as already open.
        _cursor = 1;
        _open.push_back(0);
    }
}

// The returned reference holds only until the next Push, which may reallocate the entries.
GuiLayoutCache::Entry& GuiLayoutCache::Push(LayoutKind kind) {
    Entry& entry = _entries.emplace_back();
    entry.kind = kind;
    // One past itself, which is already right for an entry without children; a group gets its real
    // end when it is closed.
    entry.end = static_cast<int>(_entries.size());
    if (IsGroup(kind)) _open.push_back(static_cast<int>(_entries.size()) - 1);
    return entry;
}

bool GuiLayoutCache::ParentIsHorizontal() const {
    return !_open.empty() && _entries[static_cast<std::size_t>(_open.back())].kind == LayoutKind::Horizontal;
}

void GuiLayoutCache::RecordGroup(LayoutKind kind, const GuiStyle& style, const Rect& areaRect) {
    Entry& entry = Push(kind);
    entry.padding = style.padding;
    entry.fixedSize[X] = style.fixedWidth;
    entry.fixedSize[Y] = style.fixedHeight;
    if (kind == LayoutKind::Area) entry.rect = areaRect;
}

void GuiLayoutCache::RecordControl(const GuiStyle& style, std::string_view text, float width, float height) {
    const bool horizontal = ParentIsHorizontal();
    Entry& entry = Push(LayoutKind::Control);
    const Vector2 size = style.CalcSize(text);
    // The caller's size wins over the style's fixed size, and the measured text size is used only
    // when neither is set.
    entry.fixedSize[X] = width > 0 ? width : style.fixedWidth;
    entry.fixedSize[Y] = height > 0 ? height : style.fixedHeight;
    entry.size[X] = entry.fixedSize[X] > 0 ? entry.fixedSize[X] : size.x;
    entry.size[Y] = entry.fixedSize[Y] > 0 ? entry.fixedSize[Y] : size.y;
    entry.padding = style.padding;
    entry.fontSize = style.EffectiveFontSize();
    entry.fontStyle = style.fontStyle;
    // Wrapped text in a row keeps its one-line width, so only a vertical group re-measures it.
    entry.wordWrap = style.wordWrap && !horizontal && entry.fixedSize[Y] <= 0;
    // An offset rather than a view, because the buffer can move as later texts are appended.
    entry.textStart = static_cast<std::uint32_t>(_text.size());
    entry.textLength = static_cast<std::uint32_t>(text.size());
    _text.append(text);
}

void GuiLayoutCache::RecordSpace(float pixels) {
    const bool horizontal = ParentIsHorizontal();
    Entry& entry = Push(LayoutKind::Space);
    // Space has a size only along its parent's axis: 10 pixels in a column make a height of 10 and
    // a width of 0. Negative space counts as 0.
    entry.size[horizontal ? X : Y] = std::max(0.0f, pixels);
}

void GuiLayoutCache::RecordFlexibleSpace() { Push(LayoutKind::FlexibleSpace); }

void GuiLayoutCache::RecordEnd() {
    // The root sits at the bottom of the stack and is not the caller's to end, so one open entry
    // means no group is left.
    if (_open.size() <= 1) throw InvalidOperationException("An immediate-mode group was ended that was not begun.");
    _entries[static_cast<std::size_t>(_open.back())].end = static_cast<int>(_entries.size());
    _open.pop_back();
}

bool GuiLayoutCache::Finish(float screenWidth, float screenHeight) {
    // Must be read before the loop below empties the stack; only the root should still be open.
    const bool balanced = _open.size() == 1;
    while (!_open.empty()) {
        _entries[static_cast<std::size_t>(_open.back())].end = static_cast<int>(_entries.size());
        _open.pop_back();
    }
    Entry& root = _entries.front();
    root.rect = {0, 0, screenWidth, screenHeight};
    // The order matters: a wrapped control's height depends on the width that placing along X
    // gives it, so X is finished before Y is measured.
    Measure(0, X);
    Place(0, X, 0, screenWidth);
    Measure(0, Y);
    Place(0, Y, 0, screenHeight);
    _laidOut = true;
    return balanced;
}

float GuiLayoutCache::Measure(int index, Axis axis) {
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    // A wrapped control's height follows the width its place gave it.
    if (entry.kind == LayoutKind::Control && axis == Y) return entry.size[Y] = ControlHeight(entry, entry.rect.width);
    if (!IsGroup(entry.kind)) return entry.size[axis];
    float sum = 0, largest = 0;
    for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end) {
        // Areas are measured too, though they add nothing here, because placing their children
        // later needs the sizes this call stores.
        const float size = Measure(child, axis);
        if (_entries[static_cast<std::size_t>(child)].kind == LayoutKind::Area) continue;
        sum += size;
        largest = std::max(largest, size);
    }
    // Sizes add up along the group's axis and the largest counts across it. A row of 40x20 and
    // 60x30 children with padding 5 on every side asks for 110 by 40.
    const float content = MainAxis(entry.kind) == axis ? sum : largest;
    const float padding = static_cast<float>(Before(entry.padding, axis) + After(entry.padding, axis));
    entry.size[axis] = entry.fixedSize[axis] > 0 ? entry.fixedSize[axis] : content + padding;
    // An area's size is the one it was given, whatever its children ask for.
    if (entry.kind == LayoutKind::Area) entry.size[axis] = Extent(entry.rect, axis);
    return entry.size[axis];
}

void GuiLayoutCache::Place(int index, Axis axis, float position, float extent) {
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    // An area ignores the place its parent offers and keeps its own rectangle.
    if (entry.kind == LayoutKind::Area) {
        position = Position(entry.rect, axis);
        extent = Extent(entry.rect, axis);
    }
    Position(entry.rect, axis) = position;
    Extent(entry.rect, axis) = extent;
    if (!IsGroup(entry.kind)) return;
    const float start = position + static_cast<float>(Before(entry.padding, axis));
    const float inner = Inner(extent, Before(entry.padding, axis), After(entry.padding, axis));
    // Across the group's axis the children do not share the room: each one starts at the same
    // padded edge.
    if (MainAxis(entry.kind) != axis) {
        for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end)
            Place(child, axis, start, CrossExtent(_entries[static_cast<std::size_t>(child)], axis, inner));
        return;
    }
    float used = 0;
    int flexible = 0;
    for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end) {
        const Entry& c = _entries[static_cast<std::size_t>(child)];
        if (c.kind == LayoutKind::Area) continue;
        used += c.size[axis];
        if (Stretches(c, entry)) ++flexible;
    }
    // With 300 inside a row, children of 100 and 80 and two flexible spaces, each space gets (300
    // - 180) / 2 = 60. Children that need more than there is leave a share of 0 and run past the
    // edge.
    const float share = flexible > 0 ? std::max(0.0f, inner - used) / static_cast<float>(flexible) : 0;
    float cursor = start;
    for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end) {
        const Entry& c = _entries[static_cast<std::size_t>(child)];
        if (c.kind == LayoutKind::Area) {
            // The zeros are placeholders, since an area replaces them with its own rectangle; the
            // call is still needed to place its children.
            Place(child, axis, 0, 0);
            continue;
        }
        // A stretching column keeps the height it asked for and gets the share on top; flexible
        // space asks for 0, so the share is its whole extent.
        const float childExtent = c.size[axis] + (Stretches(c, entry) ? share : 0);
        Place(child, axis, cursor, childExtent);
        cursor += childExtent;
    }
}

float GuiLayoutCache::ControlHeight(const Entry& entry, float width) {
    if (!entry.wordWrap) return entry.size[Y];
    // One style object is reused for measuring, so each field that differs between controls has to
    // be set again here.
    _measure.padding = entry.padding;
    _measure.fontSize = entry.fontSize;
    _measure.fontStyle = entry.fontStyle;
    _measure.wordWrap = true;
    return _measure.CalcHeight(std::string_view(_text).substr(entry.textStart, entry.textLength), width);
}

Rect GuiLayoutCache::Take(LayoutKind kind) {
    if (!_laidOut || _cursor >= static_cast<int>(_entries.size())) Mismatch();
    const int index = _cursor;
    const Entry& entry = _entries[static_cast<std::size_t>(index)];
    // Only the kind is compared: a control whose text changed since the layout pass keeps the
    // rectangle of its recorded text.
    if (entry.kind != kind) Mismatch();
    ++_cursor;
    if (IsGroup(kind)) _open.push_back(index);
    return entry.rect;
}

void GuiLayoutCache::TakeEnd() {
    if (_open.size() <= 1) throw InvalidOperationException("An immediate-mode group was ended that was not begun.");
    // Jumps to the group's end, so the entry after the group comes next even if some of its
    // children were not taken.
    _cursor = _entries[static_cast<std::size_t>(_open.back())].end;
    _open.pop_back();
}

}  // namespace Platform::Imgui::Detail
