#pragma once
// The spacing of a pre-prompt popup's vertical layout for a canvas size: 15 on screens as wide as
// 9:16 or wider; on taller ones the extra height over 9:16, shared among the children and scaled
// to the reference size of 1080 x 1920, plus 15.
//
// Built so far: the rule; the layout component that applies it at each orientation change comes
// with the pre-prompt popups of the platforms that prompt (Android never shows one).

namespace Velmo::Ostrel::Privacy {

class PreATTContentSizeFitter {
public:
    static constexpr float DEFAULT_SPACING = 15;

    PreATTContentSizeFitter() = delete;

    // The sizes are truncated to whole pixels; at least one child counts.
    static float Spacing(float width, float height, int childCount);
};

}  // namespace Velmo::Ostrel::Privacy
