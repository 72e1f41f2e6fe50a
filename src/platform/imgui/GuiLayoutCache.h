#pragma once
// The automatic layout of one behaviour's immediate-mode code. In the layout pass the calls record
// what they will draw (areas, vertical and horizontal groups, controls with their measured sizes,
// fixed and flexible space); at the pass's end the rectangles are worked out: widths first, then
// heights for those widths (wrapped text grows downwards), then places. Every later pass of the
// frame makes the same calls in the same order and takes the rectangles back one by one; a call
// that does not match what the layout pass recorded throws InvalidOperationException.
//
// Groups lay their children out inside their style's padding. In a vertical group every child but
// a control of fixed width spans the group's width, and flexible space takes the height left over;
// in a horizontal group children keep their own widths and heights, and flexible space takes the
// width left over. An area is placed where it was given and takes no room in its parent; a
// vertical group right inside it fills its height. Code outside any area is laid out in a vertical
// group over the whole screen.
//
// The entries are kept between frames, so laying out what the last frame laid out allocates
// nothing. Main thread.

#include <string>
#include <string_view>
#include <vector>

#include "platform/imgui/GuiStyle.h"
#include "platform/imgui/RectOffset.h"
#include "platform/math/Rect.h"

namespace Platform::Imgui::Detail {

enum class LayoutKind { Area, Vertical, Horizontal, Control, Space, FlexibleSpace };

class GuiLayoutCache {
public:
    // Starts a pass: the layout pass records anew, any other takes the recorded rectangles back.
    void BeginPass(bool layoutPass);
    // Ends the layout pass: works the rectangles out for a screen of that size (groups left open
    // are closed). Returns false when groups were left open.
    bool Finish(float screenWidth, float screenHeight);
    // Whether the last layout pass finished, so other passes can take its rectangles.
    bool IsLaidOut() const { return _laidOut; }

    // The layout pass.
    void RecordGroup(LayoutKind kind, const GuiStyle& style, const Rect& areaRect = {});
    void RecordControl(const GuiStyle& style, std::string_view text, float width, float height);
    void RecordSpace(float pixels);
    void RecordFlexibleSpace();
    void RecordEnd();

    // Other passes: the rectangle of the next recorded entry, which must be of that kind.
    Rect Take(LayoutKind kind);
    void TakeEnd();

private:
    // Widths and heights are worked out by one pass per axis.
    enum Axis { X = 0, Y = 1 };

    struct Entry {
        LayoutKind kind = LayoutKind::Control;
        int end = 0;  // one past its subtree
        RectOffset padding;
        // By axis: its fixed width and height (0: its own), and the width (the least it needs)
        // and height it asks of its parent.
        float fixedSize[2] = {0, 0};
        float size[2] = {0, 0};
        // Wrapped controls measure their height once their width is known.
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        bool wordWrap = false;
        std::uint32_t textStart = 0;
        std::uint32_t textLength = 0;
        Rect rect;
    };

    static bool Stretches(const Entry& entry, const Entry& parent);
    static float CrossExtent(const Entry& entry, Axis axis, float inner);
    Entry& Push(LayoutKind kind);
    bool ParentIsHorizontal() const;
    // The size the entry asks for along the axis, its children's first.
    float Measure(int index, Axis axis);
    // Places the entry at that position with that extent along the axis, then its children.
    void Place(int index, Axis axis, float position, float extent);
    float ControlHeight(const Entry& entry, float width);

    std::vector<Entry> _entries;
    std::vector<int> _open;
    std::string _text;
    int _cursor = 0;
    bool _layoutPass = false;
    bool _laidOut = false;
    GuiStyle _measure;
};

}  // namespace Platform::Imgui::Detail
