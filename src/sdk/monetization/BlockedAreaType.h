#pragma once
// How the native view over the bottom banner area is sized (BlockedArea.h).

#include "sdk/tools/JsonEnum.h"

namespace Velmo::Ostrel::Monetization {

enum class BlockedAreaType { None = 0, PixelBased = 1, SafeAreaBased = 2, RatioBased = 3, BannerRelativeRatio = 4 };
OSTREL_JSON_ENUM(BlockedAreaType, None, PixelBased, SafeAreaBased, RatioBased, BannerRelativeRatio)

}  // namespace Velmo::Ostrel::Monetization
