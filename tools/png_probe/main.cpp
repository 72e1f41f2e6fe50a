// png_probe: reads a few facts out of PNG pictures for shell tests, in screen coordinates (x from
// the left, y up from the bottom row, as the device script's taps are).
//
//   png_probe pixel FILE X Y                       prints "R G B A"
//   png_probe box FILE X Y W H R G B TOLERANCE     prints "LEFT BOTTOM RIGHT TOP COUNT" of the pixels in
//                                                  the area within TOLERANCE of the colour on each
//                                                  channel, or "none"
//   png_probe diff FILE OTHER X Y W H              prints how many pixels of the area differ
//   png_probe size FILE                            prints "WIDTH HEIGHT"
//
// Areas are clipped to the picture. Exit status 0 on success, 2 for bad arguments, 1 when a file
// cannot be read or the pictures differ in size.

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/Texture2D.h"

namespace {

std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int Usage(const char* problem) {
    std::fprintf(stderr,
                 "png_probe: %s\nusage: png_probe pixel FILE X Y\n"
                 "       png_probe box FILE X Y W H R G B TOLERANCE\n"
                 "       png_probe diff FILE OTHER X Y W H\n"
                 "       png_probe size FILE\n",
                 problem);
    return 2;
}

std::unique_ptr<Platform::Texture2D> Read(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    auto texture = std::make_unique<Platform::Texture2D>(1, 1);
    if (!file || !Platform::ImageConversion::LoadImage(*texture, bytes)) {
        std::fprintf(stderr, "png_probe: cannot read %s\n", path);
        return nullptr;
    }
    return texture;
}

// The area clipped to the picture: x0, y0 inclusive, x1, y1 exclusive.
struct Area {
    int x0, y0, x1, y1;
};

Area Clip(const Platform::Texture2D& picture, int x, int y, int width, int height) {
    return {std::max(0, x), std::max(0, y), std::min(picture.Width(), x + width), std::min(picture.Height(), y + height)};
}

int Pixel(const Platform::Texture2D& picture, int x, int y) {
    if (x < 0 || y < 0 || x >= picture.Width() || y >= picture.Height()) return Usage("the point lies outside the picture");
    const Platform::Color32 c = picture.GetPixel32(x, y);
    std::printf("%d %d %d %d\n", c.r, c.g, c.b, c.a);
    return 0;
}

int Box(const Platform::Texture2D& picture, Area area, Platform::Color32 colour, int tolerance) {
    const auto near = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    int left = area.x1, bottom = area.y1, right = -1, top = -1, count = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            const Platform::Color32 c = picture.GetPixel32(x, y);
            if (!near(c.r, colour.r) || !near(c.g, colour.g) || !near(c.b, colour.b)) continue;
            ++count;
            left = std::min(left, x), bottom = std::min(bottom, y), right = std::max(right, x), top = std::max(top, y);
        }
    if (count == 0)
        std::printf("none\n");
    else
        std::printf("%d %d %d %d %d\n", left, bottom, right, top, count);
    return 0;
}

int Diff(const Platform::Texture2D& picture, const Platform::Texture2D& other, Area area) {
    if (picture.Width() != other.Width() || picture.Height() != other.Height()) {
        std::fprintf(stderr, "png_probe: the pictures differ in size\n");
        return 1;
    }
    int count = 0;
    for (int y = area.y0; y < area.y1; ++y)
        for (int x = area.x0; x < area.x1; ++x) {
            const Platform::Color32 a = picture.GetPixel32(x, y), b = other.GetPixel32(x, y);
            count += a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a ? 1 : 0;
        }
    std::printf("%d\n", count);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return Usage("too few arguments");
    const std::string_view command = argv[1];
    if (command == "size") {
        if (argc != 3) return Usage("wrong number of arguments");
        const std::unique_ptr<Platform::Texture2D> picture = Read(argv[2]);
        if (!picture) return 1;
        std::printf("%d %d\n", picture->Width(), picture->Height());
        return 0;
    }
    const std::size_t numbers = command == "pixel" ? 2 : command == "box" ? 8 : command == "diff" ? 4 : 0;
    const int first = command == "diff" ? 4 : 3;
    if (numbers == 0) return Usage("unknown command");
    if (argc != first + static_cast<int>(numbers)) return Usage("wrong number of arguments");
    std::vector<int> values;
    for (int i = first; i < argc; ++i) {
        const std::optional<int> value = ParseInt(argv[i]);
        if (!value) return Usage("a number is expected");
        values.push_back(*value);
    }
    const std::unique_ptr<Platform::Texture2D> picture = Read(argv[2]);
    if (!picture) return 1;
    if (command == "pixel") return Pixel(*picture, values[0], values[1]);
    if (command == "box") {
        for (int i = 4; i < 7; ++i)
            if (values[i] < 0 || values[i] > 255) return Usage("colour channels run from 0 to 255");
        const Platform::Color32 colour{static_cast<std::uint8_t>(values[4]), static_cast<std::uint8_t>(values[5]),
                                       static_cast<std::uint8_t>(values[6]), 255};
        return Box(*picture, Clip(*picture, values[0], values[1], values[2], values[3]), colour, values[7]);
    }
    const std::unique_ptr<Platform::Texture2D> other = Read(argv[3]);
    if (!other) return 1;
    return Diff(*picture, *other, Clip(*picture, values[0], values[1], values[2], values[3]));
}
