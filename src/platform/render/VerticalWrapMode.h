#pragma once
// Whether lines that do not fit the text's rectangle in height are dropped or run past it.

namespace Platform {

enum class VerticalWrapMode {
    Truncate = 0,
    Overflow = 1,
};

}  // namespace Platform
