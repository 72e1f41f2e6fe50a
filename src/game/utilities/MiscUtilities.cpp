/*
 * Holds the longer text, grid, transform and texture helpers, none of which keeps state between
 * calls. The texture helpers build on each other: TextureToPNG works out the size, ScaledCopy
 * draws the source into a temporary render target and reads it back, ApplyWatermark blends a
 * second scaled copy into that picture, and the result is encoded.
 */
#include "game/utilities/MiscUtilities.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "framework/core/ostrel/NativeData.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "platform/lang/InvariantText.h"
#include "platform/render/Graphics.h"
#include "platform/render/ImageConversion.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ZuvodoRazidav::Utilities {

using Kivo::Systems::Localization::LocalizationAdmin;

namespace {

// Nearest whole number, halves to the even one; never below one pixel, so a very long or thin
// picture still makes a texture.
int RoundSide(float value) { return std::max(1, static_cast<int>(std::nearbyint(value))); }

// The render texture that was active comes back however the copy ends.
class ActiveRenderTextureKeeper {
public:
    ActiveRenderTextureKeeper() : _previous(Platform::RenderTexture::Active()) {}
    ~ActiveRenderTextureKeeper() { Platform::RenderTexture::SetActive(_previous); }
    ActiveRenderTextureKeeper(const ActiveRenderTextureKeeper&) = delete;
    ActiveRenderTextureKeeper& operator=(const ActiveRenderTextureKeeper&) = delete;

private:
    Platform::RenderTexture* _previous;
};

// The source drawn scaled into a temporary render target and read back into a new texture.
std::unique_ptr<Platform::Texture2D> ScaledCopy(const Platform::Texture2D& source, int width, int height) {
    // Has to be made before the blit and SetActive, as it records the render texture that is
    // active at its construction.
    const ActiveRenderTextureKeeper keeper;
    Platform::RenderTexture* target = Platform::RenderTexture::GetTemporary(width, height, 0);
    auto copy = std::make_unique<Platform::Texture2D>(width, height, Platform::TextureFormat::RGBA32, false);
    try {
        Platform::Graphics::Blit(source, *target);
        // ReadPixels takes its pixels from the active render texture, so the target must be active
        // by then.
        Platform::RenderTexture::SetActive(target);
        copy->ReadPixels({0, 0, width, height}, 0, 0);
        copy->Apply();
    } catch (...) {
        // The temporary target has no owner that frees it, so the error path releases it before
        // passing the exception on.
        Platform::RenderTexture::ReleaseTemporary(target);
        throw;
    }
    Platform::RenderTexture::ReleaseTemporary(target);
    return copy;
}

// The mix is cut, not rounded, to a whole number: alpha 0.5 with 200 over 101 is 150.5 and gives
// 150.
std::uint8_t Blend(float alpha, std::uint8_t over, std::uint8_t under) {
    return static_cast<std::uint8_t>(alpha * static_cast<float>(over) + (1 - alpha) * static_cast<float>(under));
}

}  // namespace

std::string MiscUtilities::GetLocalizedPlayerName(std::optional<std::string_view> name) {
    // This test also guards the dereference below, which needs a name that is present.
    if (IsDefaultPlayerName(name)) return LocalizationAdmin::Get("default_player_name");
    return std::string(*name);
}

std::string MiscUtilities::FormatAsDuration(float seconds, bool spaceAroundColon) {
    if (seconds < 0) return spaceAroundColon ? "00 : 00" : "00:00";
    const std::string day = LocalizationAdmin::Get("time_day_short");
    const std::string hour = LocalizationAdmin::Get("time_hour_short");
    const std::string minute = LocalizationAdmin::Get("time_minute_short");
    const double value = seconds;
    // Smaller units are dropped, never rounded up: 90000 seconds are 1 day and 1 hour, 3725
    // seconds are 1 hour and 2 minutes, and 59.9 seconds show as 00:59.
    if (value >= DAY_SECONDS) {
        const auto days = static_cast<long long>(std::floor(value / DAY_SECONDS));
        const auto hours = static_cast<long long>(std::floor(std::fmod(value, DAY_SECONDS) / HOUR_SECONDS));
        return fmt::format("{0}{1} {2}{3}", days, day, hours, hour);
    }
    if (value >= HOUR_SECONDS) {
        const auto hours = static_cast<long long>(std::floor(value / HOUR_SECONDS));
        const auto minutes = static_cast<long long>(std::floor(std::fmod(value, HOUR_SECONDS) / 60));
        return fmt::format("{0}{1} {2}{3}", hours, hour, minutes, minute);
    }
    const auto minutes = static_cast<long long>(std::floor(value / 60));
    const auto secs = static_cast<long long>(std::floor(std::fmod(value, 60)));
    return spaceAroundColon ? fmt::format("{0:02} : {1:02}", minutes, secs) : fmt::format("{0:02}:{1:02}", minutes, secs);
}

void MiscUtilities::IncrementMod(int& value, int modulus) {
    if (modulus <= 0) throw Platform::ArgumentOutOfRangeException("modulus must be > 0 (Parameter 'modulus')");
    // The sum is made in long long so that the largest int does not overflow. The remainder takes
    // the sign of the sum: -5 with modulus 3 becomes -4 % 3 = -1, which the next line lifts to 2.
    value = static_cast<int>((static_cast<long long>(value) + 1) % modulus);
    if (value < 0) value += modulus;
}

Kivo::Core::Tools::PooledArray<Platform::Vector3> MiscUtilities::GetGridPositions(float centerX, float centerY,
                                                                                 float centerZ, float cellSize,
                                                                                 int itemCount, int columns,
                                                                                 const Platform::Transform* parent) {
    // Checked before the item count, so a bad column count throws even when there is nothing to
    // place.
    if (columns < 1) throw Platform::ArgumentException("columns must be > 0 (Parameter 'columns')");
    if (itemCount < 1) return Kivo::Core::Tools::PooledArray<Platform::Vector3>::Empty();
    // Rounded up to make room for a short last row: 7 items in 3 columns need 3 rows.
    const int rows = static_cast<int>(std::ceil(static_cast<float>(itemCount) / static_cast<float>(columns)));
    // Only the spacing is scaled; the centre is used as given. The x scale serves both directions,
    // so the cells stay square.
    const float cell = parent ? cellSize * parent->LossyScale().x : cellSize;
    Kivo::Core::Tools::PooledArray<Platform::Vector3> positions(itemCount);
    // Half the span between the first and last cell centres lies on each side of the centre. With
    // 3 rows, 3 columns, cell 2 and centre (0, 0), top is 2 and left is -2; item 4 is row 1,
    // column 1 and lands on (0, 0), item 6 starts the last row at (-2, -2).
    const float top = centerY + cell * static_cast<float>(rows - 1) * 0.5f;
    const float left = centerX - cell * static_cast<float>(columns - 1) * 0.5f;
    for (int i = 0; i < itemCount; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        positions[i] = Platform::Vector3{left + cell * static_cast<float>(column), top - cell * static_cast<float>(row), centerZ};
    }
    return positions;
}

void MiscUtilities::SwapWith(Platform::Transform* target, Platform::Transform* source, bool disableTarget,
                             bool worldPositionStays) {
    if (!target) throw Platform::ArgumentNullException("target");
    if (!source) throw Platform::ArgumentNullException("source");
    // The parent comes first because the sibling index and local position that follow are relative
    // to it. As the local position is overwritten, worldPositionStays matters only for the rest of
    // the transform, such as rotation and scale.
    source->SetParent(target->Parent(), worldPositionStays);
    source->SetSiblingIndex(target->GetSiblingIndex());
    source->SetLocalPosition(target->LocalPosition());
    if (disableTarget) target->GetGameObject()->SetActive(false);
}

bool MiscUtilities::IsDeviceTablet() { return Velmo::Tamber::Ostrel::NativeData::IsTablet(); }

bool MiscUtilities::Equals_InvariantCultureIgnoreCase(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    if (!a || !b) return !a && !b;
    return Platform::InvariantText::EqualsIgnoringCase(*a, *b);
}

std::vector<std::uint8_t> MiscUtilities::TextureToPNG(const Platform::Texture2D& source, const Platform::Texture2D* watermark,
                                                      float watermarkScale, float watermarkRightMarginRatio,
                                                      float watermarkBottomMarginRatio, int maxSize) {
    int width = source.Width();
    int height = source.Height();
    // The longer side becomes maxSize and the other follows the aspect: 1000 x 500 with maxSize
    // 256 has aspect 2 and becomes 256 x 128, and 500 x 1000 becomes 128 x 256. A picture smaller
    // than maxSize is enlarged in the same way.
    if (maxSize >= 1) {
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        const auto longest = static_cast<float>(maxSize);
        if (width < height) {
            height = maxSize;
            width = RoundSide(aspect * longest);
        } else {
            width = maxSize;
            height = RoundSide(longest / aspect);
        }
    }
    // Copied even when the size stays the same, so the watermark goes onto the copy and the source
    // is left unchanged.
    const std::unique_ptr<Platform::Texture2D> picture = ScaledCopy(source, width, height);
    if (watermark)
        ApplyWatermark(*picture, *watermark, watermarkScale, watermarkRightMarginRatio, watermarkBottomMarginRatio);
    return Platform::ImageConversion::EncodeToPNG(*picture);
}

void MiscUtilities::ApplyWatermark(Platform::Texture2D& target, const Platform::Texture2D& watermark, float scale,
                                   float rightMarginRatio, float bottomMarginRatio) {
    const int targetWidth = target.Width();
    const int targetHeight = target.Height();
    // On a target 1000 wide, scale 0.2 gives a width of 200, and a 400 x 100 watermark then gets a
    // height of 50. With a right margin ratio of 0.05 the margin is 50 and left is 1000 - 200 - 50
    // = 750.
    const int width = RoundSide(static_cast<float>(targetWidth) * scale);
    const int height =
        RoundSide(static_cast<float>(watermark.Height()) / static_cast<float>(watermark.Width()) * static_cast<float>(width));
    const std::unique_ptr<Platform::Texture2D> scaled = ScaledCopy(watermark, width, height);
    // Margins may round to 0, unlike the sides, which keep at least one pixel.
    const int rightMargin = static_cast<int>(std::nearbyint(static_cast<float>(targetWidth) * rightMarginRatio));
    const int bottomMargin = static_cast<int>(std::nearbyint(static_cast<float>(targetHeight) * bottomMarginRatio));
    const int left = targetWidth - width - rightMargin;

    const std::span<const Platform::Color32> mark = scaled->PixelData();
    const std::span<Platform::Color32> pixels = target.PixelData();
    for (int y = 0; y < height; ++y) {
        // Rows count from the bottom of the picture, so the bottom margin is simply added.
        const int row = bottomMargin + y;
        if (row < 0 || row >= targetHeight) continue;
        for (int x = 0; x < width; ++x) {
            const int column = left + x;
            // What sticks out of the target is cut off. Without this test a column past the edge
            // would index into a neighbouring row.
            if (column < 0 || column >= targetWidth) continue;
            const Platform::Color32 over = mark[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            // Skipped before the write because the blend below sets the target's alpha to 255;
            // under a fully transparent mark pixel the target keeps its own alpha.
            if (over.a == 0) continue;
            const float alpha = static_cast<float>(over.a) / 255.0f;
            Platform::Color32& under =
                pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(targetWidth) + static_cast<std::size_t>(column)];
            under = {Blend(alpha, over.r, under.r), Blend(alpha, over.g, under.g), Blend(alpha, over.b, under.b), 255};
        }
    }
    target.Apply();
}

}  // namespace ZuvodoRazidav::Utilities
