#pragma once
// Frames of the screen as the renderer draws them, for tests that check what the player sees.
// With SPYGLADE_KEEP_PICTURES naming a folder, each frame rendered is also written there as a
// PNG, for a person to look at.

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "platform/render/Color32.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture2D.h"

namespace UITesting {

inline void KeepPicture(const Platform::RenderTarget& frame, const char* picture) {
    const char* folder = std::getenv("SPYGLADE_KEEP_PICTURES");
    if (!folder) return;
    Platform::Texture2D texture(frame.Width(), frame.Height());
    for (int y = 0; y < frame.Height(); ++y)
        for (int x = 0; x < frame.Width(); ++x) texture.SetPixel32(x, y, frame.GetPixel(x, y));
    std::vector<std::uint8_t> png = Platform::ImageConversion::EncodeToPNG(texture);
    std::ofstream(std::filesystem::path(folder) / picture, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// The frame as the screen stands now, kept under the picture's name when asked for.
inline std::unique_ptr<Platform::RenderTarget> RenderPicture(int width, int height, const char* picture) {
    auto frame = std::make_unique<Platform::RenderTarget>(width, height);
    Platform::SceneRenderer::Current().Render(*frame);
    KeepPicture(*frame, picture);
    return frame;
}

// The box of the pixels inside `area` (x, y, width, height) that pass the test; width 0 for none.
struct PixelBox {
    int left = 0, bottom = 0, right = -1, top = -1;
    int Width() const { return right < left ? 0 : right - left + 1; }
    int count = 0;
};

template <typename Test>
PixelBox BoxOf(const Platform::RenderTarget& frame, int x0, int y0, int width, int height, Test test) {
    PixelBox box{1 << 20, 1 << 20, -1, -1, 0};
    for (int y = y0; y < y0 + height; ++y)
        for (int x = x0; x < x0 + width; ++x) {
            if (!test(frame.GetPixel(x, y))) continue;
            ++box.count;
            box.left = std::min(box.left, x), box.bottom = std::min(box.bottom, y);
            box.right = std::max(box.right, x), box.top = std::max(box.top, y);
        }
    return box.count == 0 ? PixelBox{} : box;
}

MATCHER_P3(IsColour, r, g, b, "") {
    auto near = [](int actual, int expected) { return std::abs(actual - expected) <= 3; };
    return near(arg.r, r) && near(arg.g, g) && near(arg.b, b);
}

}  // namespace UITesting
