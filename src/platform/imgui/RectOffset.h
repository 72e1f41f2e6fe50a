#pragma once
// Four pixel distances, one per side: the padding inside a style and the nine-slice border of its
// background.

namespace Platform::Imgui {

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

}  // namespace Platform::Imgui
