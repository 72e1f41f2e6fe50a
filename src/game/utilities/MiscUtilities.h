#pragma once
// The game's small stateless helpers: the player's display name, durations as short texts, the
// case-insensitive comparison of level, bundle and item ids, the short form of an id, the tablet
// test, putting one UI element in another's place, grid positions, wrapping and clamped counters,
// a running-total lookup, and a texture exported as PNG with an optional watermark. Main thread
// (textures and localisation).
//
// Texts that may be absent (null) are std::optional: an absent text and an empty one are told
// apart where the comparison needs it.

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/core/tools/pool/PooledArray.h"
#include "platform/math/Vector3.h"
#include "platform/object/Exceptions.h"

namespace Platform {
class Texture2D;
class Transform;
}  // namespace Platform

namespace ZuvodoRazidav::Utilities {

class MiscUtilities {
public:
    MiscUtilities() = delete;

    static constexpr int DAY_SECONDS = 86400;
    static constexpr int HOUR_SECONDS = 3600;

    // True for an absent or empty stored name.
    static bool IsDefaultPlayerName(std::optional<std::string_view> name) { return !name || name->empty(); }
    // The stored name, or the localised "default_player_name" for an absent or empty one.
    static std::string GetLocalizedPlayerName(std::optional<std::string_view> name);

    // Below a minute's hour: "mm:ss" ("mm : ss" with spaces); from an hour "1h 2m"; from a day
    // "1d 1h", with the localised unit texts. Negative seconds give "00:00".
    static std::string FormatAsDuration(float seconds, bool spaceAroundColon);
    static std::string FormatAsDuration(std::int64_t seconds) { return FormatAsDuration(static_cast<float>(seconds), false); }
    static std::string FormatAsDuration(int seconds) { return FormatAsDuration(static_cast<float>(seconds), false); }

    // value = (value + 1) mod modulus, never negative.
    static void IncrementMod(int& value, int modulus);
    // value = min(value + 1, bound).
    static void IncrementClampedInclusive(int& value, int bound) { value = std::min(value + 1, bound); }

    // The element where the running total of countOf passes count, and what is left of count
    // there; at or past the list's total, logged, the last element and its own count. Throws
    // ArgumentException for an empty list.
    template <typename T, typename CountOf>
    static std::pair<int, int> GetIndexAndLeftOverInCountList(std::span<const T> list, int count, CountOf&& countOf);
    template <typename T, typename CountOf>
    static std::pair<int, int> GetIndexAndLeftOverInCountList(const std::vector<T>& list, int count, CountOf&& countOf) {
        return GetIndexAndLeftOverInCountList(std::span<const T>(list), count, std::forward<CountOf>(countOf));
    }

    // itemCount positions of a grid centred on centre, filled row by row from the top; a short last
    // row keeps to the left columns. With a parent the cell is scaled by the parent's world x scale.
    // Throws ArgumentException("columns") for columns < 1. The caller disposes the array.
    static Kivo::Core::Tools::PooledArray<Platform::Vector3> GetGridPositions(float centerX, float centerY, float centerZ,
                                                                             float cellSize, int itemCount, int columns,
                                                                             const Platform::Transform* parent = nullptr);

    // source takes target's parent, sibling index and local position; with disableTarget the
    // target's object is deactivated. Throws ArgumentNullException for a missing transform.
    static void SwapWith(Platform::Transform* target, Platform::Transform* source, bool disableTarget,
                         bool worldPositionStays);

    // The app framework's answer, as it is (its device-data facade: the SDK's tablet check through
    // the bridge, false without it).
    static bool IsDeviceTablet();

    // Equal under a case-insensitive comparison; two absent texts are equal, an absent and a
    // present one are not. Identifiers are ASCII: letters beyond it compare as they are.
    static bool Equals_InvariantCultureIgnoreCase(std::optional<std::string_view> a, std::optional<std::string_view> b);

    // The text up to its first "-"; the whole text when it has none or starts with one.
    static std::string_view GetShortGuidSegment(std::string_view guid) {
        const std::size_t dash = guid.find('-');
        return dash == std::string_view::npos || dash == 0 ? guid : guid.substr(0, dash);
    }

    // The source scaled (bilinear) so that its longer side is maxSize (its own size for maxSize < 1),
    // with the watermark (may be null) at the lower right, as PNG bytes. The active render texture
    // is as it was afterwards.
    static std::vector<std::uint8_t> TextureToPNG(const Platform::Texture2D& source, const Platform::Texture2D* watermark,
                                                  float watermarkScale, float watermarkRightMarginRatio,
                                                  float watermarkBottomMarginRatio, int maxSize);
    // The watermark, scaled to scale × the target's width, blended over the target's lower right,
    // margins given as ratios of the target's width and height; alpha 0 leaves a pixel as it is.
    static void ApplyWatermark(Platform::Texture2D& target, const Platform::Texture2D& watermark, float scale,
                               float rightMarginRatio, float bottomMarginRatio);
};

template <typename T, typename CountOf>
std::pair<int, int> MiscUtilities::GetIndexAndLeftOverInCountList(std::span<const T> list, int count, CountOf&& countOf) {
    if (list.empty()) throw Platform::ArgumentException("The list must not be empty.");
    int total = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int own = countOf(list[i]);
        if (total + own > count) return {static_cast<int>(i), count - total};
        total += own;
    }
    Kivo::Core::Logging::KivoLogger::Info(
        fmt::format("List count {0} are out of bounds for {1}. Returning last item", list.size(), count));
    return {static_cast<int>(list.size()) - 1, countOf(list.back())};
}

}  // namespace ZuvodoRazidav::Utilities
