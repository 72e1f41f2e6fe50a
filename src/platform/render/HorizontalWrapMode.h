#pragma once
// Whether lines longer than the text's rectangle wrap at spaces or run past its sides.

namespace Platform {

enum class HorizontalWrapMode {
    Wrap = 0,
    Overflow = 1,
};

}  // namespace Platform
