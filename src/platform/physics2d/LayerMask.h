#pragma once
// A set of the engine's 32 object layers, one bit per layer, and the layers' names. Out of the
// box layer 0 is "Default" and layer 5 "UI"; the project's settings or tests name the others.
// Main thread only.

#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

struct LayerMask {
    static constexpr int LayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    // Whether the layer's bit is set; a layer outside 0..31 is in no mask.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < LayerCount && ((static_cast<unsigned>(value) >> layer) & 1u) != 0;
    }

    // The mask of the named layers; names no layer has are left out.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    // The first layer of that name, or -1.
    static int NameToLayer(std::string_view layerName);
    // Empty for a layer without a name or outside 0..31.
    static std::string LayerToName(int layer);
    // An empty name clears it. Throws ArgumentException outside 0..31.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace Platform
