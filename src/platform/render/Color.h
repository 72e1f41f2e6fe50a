#pragma once

namespace Platform {

// An RGBA colour, each channel a float in 0..1.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    bool operator==(const Color&) const = default;
};

}  // namespace Platform
