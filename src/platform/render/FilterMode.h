#pragma once
// How a texture is meant to be sampled. The software renderer samples every texture bilinearly;
// the mode is kept for the code that chooses it.

namespace Platform {

enum class FilterMode {
    Point = 0,
    Bilinear = 1,
    Trilinear = 2,
};

}  // namespace Platform
