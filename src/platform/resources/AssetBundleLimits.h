#pragma once
// What one asset bundle (or resource folder of assets) may hold: bounds on what a hostile file can
// make the reader allocate.

#include <cstdint>

#include "platform/resources/AssetIndex.h"

namespace Platform {

struct AssetBundleLimits {
    // The largest asset file, uncompressed.
    std::uint64_t maxEntryBytes = 256ull << 20;
    // All files together, uncompressed; also the largest bundle file read into memory.
    std::uint64_t maxTotalBytes = 1ull << 30;
    std::uint64_t maxEntries = 65536;
    // The index file, "assets.json".
    std::uint64_t maxIndexBytes = 4ull << 20;
    // A text or JSON asset's file.
    std::uint64_t maxDataBytes = 16ull << 20;
    // Pixels of one decoded texture (4096 × 4096: 64 MiB of pixels).
    std::uint64_t maxTexturePixels = 4096ull * 4096ull;
    AssetIndex::Limits index{};
};

}  // namespace Platform
