#include "platform/imgui/GuiLayoutCache.h"

#include <algorithm>

#include "platform/object/Exceptions.h"

namespace Platform::Imgui::Detail {

namespace {

bool IsGroup(LayoutKind kind) {
    return kind == LayoutKind::Area || kind == LayoutKind::Vertical || kind == LayoutKind::Horizontal;
}

float Inner(float size, int before, int after) { return std::max(0.0f, size - static_cast<float>(before + after)); }

}  // namespace

// Flexible space takes the height a column leaves over, and so does a column right in an area
// (the area's content fills it); everything else keeps its own height.
bool GuiLayoutCache::StretchesDown(const Entry& entry, const Entry& parent) {
    return entry.kind == LayoutKind::FlexibleSpace ||
           (entry.kind == LayoutKind::Vertical && parent.kind == LayoutKind::Area);
}

namespace {

[[noreturn]] void Mismatch() {
    throw InvalidOperationException(
        "The immediate-mode calls of this pass differ from those of its layout pass.");
}

}  // namespace

void GuiLayoutCache::BeginPass(bool layoutPass) {
    _layoutPass = layoutPass;
    _open.clear();
    if (layoutPass) {
        _entries.clear();
        _text.clear();
        _laidOut = false;
        Push(LayoutKind::Vertical);
    } else {
        _cursor = 1;
        _open.push_back(0);
    }
}

GuiLayoutCache::Entry& GuiLayoutCache::Push(LayoutKind kind) {
    Entry& entry = _entries.emplace_back();
    entry.kind = kind;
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
    entry.fixedWidth = style.fixedWidth;
    entry.fixedHeight = style.fixedHeight;
    if (kind == LayoutKind::Area) entry.rect = areaRect;
}

void GuiLayoutCache::RecordControl(const GuiStyle& style, std::string_view text, float width, float height) {
    const bool horizontal = ParentIsHorizontal();
    Entry& entry = Push(LayoutKind::Control);
    const Vector2 size = style.CalcSize(text);
    entry.fixedWidth = width > 0 ? width : style.fixedWidth;
    entry.fixedHeight = height > 0 ? height : style.fixedHeight;
    entry.minWidth = entry.fixedWidth > 0 ? entry.fixedWidth : size.x;
    entry.height = entry.fixedHeight > 0 ? entry.fixedHeight : size.y;
    entry.padding = style.padding;
    entry.fontSize = style.EffectiveFontSize();
    entry.fontStyle = style.fontStyle;
    // Wrapped text in a row keeps its one-line width, so only a vertical group re-measures it.
    entry.wordWrap = style.wordWrap && !horizontal && entry.fixedHeight <= 0;
    entry.textStart = static_cast<std::uint32_t>(_text.size());
    entry.textLength = static_cast<std::uint32_t>(text.size());
    _text.append(text);
}

void GuiLayoutCache::RecordSpace(float pixels) {
    const bool horizontal = ParentIsHorizontal();
    Entry& entry = Push(LayoutKind::Space);
    (horizontal ? entry.minWidth : entry.height) = std::max(0.0f, pixels);
}

void GuiLayoutCache::RecordFlexibleSpace() { Push(LayoutKind::FlexibleSpace); }

void GuiLayoutCache::RecordEnd() {
    if (_open.size() <= 1) throw InvalidOperationException("An immediate-mode group was ended that was not begun.");
    _entries[static_cast<std::size_t>(_open.back())].end = static_cast<int>(_entries.size());
    _open.pop_back();
}

bool GuiLayoutCache::Finish(float screenWidth, float screenHeight) {
    const bool balanced = _open.size() == 1;
    while (!_open.empty()) {
        _entries[static_cast<std::size_t>(_open.back())].end = static_cast<int>(_entries.size());
        _open.pop_back();
    }
    Entry& root = _entries.front();
    root.rect = {0, 0, screenWidth, screenHeight};
    CalcWidth(0);
    SetHorizontal(0, 0, screenWidth);
    CalcHeight(0);
    SetVertical(0, 0, screenHeight);
    _laidOut = true;
    return balanced;
}

float GuiLayoutCache::CalcWidth(int index) {
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    if (!IsGroup(entry.kind)) return entry.minWidth;
    float sum = 0, widest = 0;
    for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end) {
        const float width = CalcWidth(child);
        if (_entries[static_cast<std::size_t>(child)].kind == LayoutKind::Area) continue;
        sum += width;
        widest = std::max(widest, width);
    }
    const float content = entry.kind == LayoutKind::Horizontal ? sum : widest;
    entry.minWidth = entry.fixedWidth > 0 ? entry.fixedWidth : content + static_cast<float>(entry.padding.Horizontal());
    if (entry.kind == LayoutKind::Area) entry.minWidth = entry.rect.width;
    return entry.minWidth;
}

void GuiLayoutCache::SetHorizontal(int index, float x, float width) {
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    if (entry.kind == LayoutKind::Area) {
        x = entry.rect.x;
        width = entry.rect.width;
    }
    entry.rect.x = x;
    entry.rect.width = width;
    if (!IsGroup(entry.kind)) return;
    const float left = x + static_cast<float>(entry.padding.left);
    const float inner = Inner(width, entry.padding.left, entry.padding.right);
    if (entry.kind != LayoutKind::Horizontal) {
        for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end) {
            const Entry& c = _entries[static_cast<std::size_t>(child)];
            const bool keepsWidth = c.kind == LayoutKind::Control && c.fixedWidth > 0;
            SetHorizontal(child, left, keepsWidth ? std::min(c.fixedWidth, inner) : inner);
        }
        return;
    }
    float used = 0;
    int flexible = 0;
    for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end) {
        const Entry& c = _entries[static_cast<std::size_t>(child)];
        if (c.kind == LayoutKind::Area) continue;
        used += c.minWidth;
        if (c.kind == LayoutKind::FlexibleSpace) ++flexible;
    }
    const float share = flexible > 0 ? std::max(0.0f, inner - used) / static_cast<float>(flexible) : 0;
    float cursor = left;
    for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end) {
        const Entry& c = _entries[static_cast<std::size_t>(child)];
        if (c.kind == LayoutKind::Area) {
            SetHorizontal(child, 0, 0);
            continue;
        }
        const float childWidth = c.minWidth + (c.kind == LayoutKind::FlexibleSpace ? share : 0);
        SetHorizontal(child, cursor, childWidth);
        cursor += childWidth;
    }
}

float GuiLayoutCache::ControlHeight(const Entry& entry, float width) {
    if (!entry.wordWrap) return entry.height;
    _measure.padding = entry.padding;
    _measure.fontSize = entry.fontSize;
    _measure.fontStyle = entry.fontStyle;
    _measure.wordWrap = true;
    return _measure.CalcHeight(std::string_view(_text).substr(entry.textStart, entry.textLength), width);
}

float GuiLayoutCache::CalcHeight(int index) {
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    if (entry.kind == LayoutKind::Control) return entry.height = ControlHeight(entry, entry.rect.width);
    if (!IsGroup(entry.kind)) return entry.height;
    float sum = 0, tallest = 0;
    for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end) {
        const float height = CalcHeight(child);
        if (_entries[static_cast<std::size_t>(child)].kind == LayoutKind::Area) continue;
        sum += height;
        tallest = std::max(tallest, height);
    }
    const float content = entry.kind == LayoutKind::Horizontal ? tallest : sum;
    entry.height = entry.fixedHeight > 0 ? entry.fixedHeight : content + static_cast<float>(entry.padding.Vertical());
    return entry.height;
}

void GuiLayoutCache::SetVertical(int index, float y, float height) {
    Entry& entry = _entries[static_cast<std::size_t>(index)];
    if (entry.kind == LayoutKind::Area) {
        y = entry.rect.y;
        height = entry.rect.height;
    }
    entry.rect.y = y;
    entry.rect.height = height;
    if (!IsGroup(entry.kind)) return;
    const float top = y + static_cast<float>(entry.padding.top);
    const float inner = Inner(height, entry.padding.top, entry.padding.bottom);
    float used = 0;
    int flexible = 0;
    for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end) {
        const Entry& c = _entries[static_cast<std::size_t>(child)];
        if (c.kind == LayoutKind::Area) continue;
        used += c.height;
        if (StretchesDown(c, entry)) ++flexible;
    }
    const bool vertical = entry.kind != LayoutKind::Horizontal;
    const float share = vertical && flexible > 0 ? std::max(0.0f, inner - used) / static_cast<float>(flexible) : 0;
    float cursor = top;
    for (int child = index + 1; child < entry.end; child = _entries[static_cast<std::size_t>(child)].end) {
        const Entry& c = _entries[static_cast<std::size_t>(child)];
        if (c.kind == LayoutKind::Area) {
            SetVertical(child, 0, 0);
            continue;
        }
        if (!vertical) {
            SetVertical(child, top, c.kind == LayoutKind::FlexibleSpace ? inner : c.height);
            continue;
        }
        const float childHeight = c.height + (StretchesDown(c, entry) ? share : 0);
        SetVertical(child, cursor, childHeight);
        cursor += childHeight;
    }
}

Rect GuiLayoutCache::Take(LayoutKind kind) {
    if (!_laidOut || _cursor >= static_cast<int>(_entries.size())) Mismatch();
    const int index = _cursor;
    const Entry& entry = _entries[static_cast<std::size_t>(index)];
    if (entry.kind != kind) Mismatch();
    ++_cursor;
    if (IsGroup(kind)) _open.push_back(index);
    return entry.rect;
}

void GuiLayoutCache::TakeEnd() {
    if (_open.size() <= 1) throw InvalidOperationException("An immediate-mode group was ended that was not begun.");
    _cursor = _entries[static_cast<std::size_t>(_open.back())].end;
    _open.pop_back();
}

}  // namespace Platform::Imgui::Detail
