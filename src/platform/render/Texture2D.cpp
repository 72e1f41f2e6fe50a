#include "platform/render/Texture2D.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/object/Exceptions.h"

namespace Platform {

Texture2D::Texture2D(int width, int height) { Reinitialize(width, height); }

void Texture2D::Reinitialize(int width, int height) {
    if (!IsValidSize(width, height))
        throw ArgumentException(
            fmt::format("A texture is 1 to {0} pixels on each side, not {1} x {2}.", MaxSize, width, height));
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), Color32{});
    _width = width;
    _height = height;
}

void Texture2D::Adopt(int width, int height, std::vector<Color32>&& pixels) {
    if (!IsValidSize(width, height) ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw ArgumentException("A decoded picture does not match its size.");
    _pixels = std::move(pixels);
    _width = width;
    _height = height;
}

void Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != _pixels.size())
        throw ArgumentException(
            fmt::format("The texture has {0} pixels, {1} were given.", _pixels.size(), pixels.size()));
    std::copy(pixels.begin(), pixels.end(), _pixels.begin());
}

std::size_t Texture2D::IndexOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _width || y >= _height)
        throw ArgumentException(
            fmt::format("Pixel ({0}, {1}) is outside the {2} x {3} texture.", x, y, _width, _height));
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
}

}  // namespace Platform
