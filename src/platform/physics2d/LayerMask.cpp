/*
 * Keeps one table of layer names for the whole process and answers name and mask lookups by
 * scanning it. SetLayerName writes the same table the lookups read, with no lock between them, and
 * a rename affects later lookups but not masks already built.
 */
#include "platform/physics2d/LayerMask.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "platform/object/Exceptions.h"

namespace Platform {

namespace {

std::array<std::string, LayerMask::LayerCount>& Names() {
    // Built on the first call, so code that runs during static initialisation already finds the
    // built-in names.
    static std::array<std::string, LayerMask::LayerCount> names = [] {
        std::array<std::string, LayerMask::LayerCount> builtIn;
        builtIn[0] = "Default";
        builtIn[5] = "UI";
        return builtIn;
    }();
    return names;
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    // {"Default", "UI"} gives 1 | 32 = 33. The shift is done on an unsigned 1 so that layer 31 can
    // use the top bit.
    for (std::string_view name : layerNames)
        if (int layer = NameToLayer(name); layer >= 0) mask |= 1u << layer;
    return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view layerName) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (layerName.empty()) return -1;
    const auto& names = Names();
    for (int layer = 0; layer < LayerCount; ++layer)
        if (names[static_cast<std::size_t>(layer)] == layerName) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= LayerCount) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= LayerCount)
        throw ArgumentException(fmt::format("There is no layer {0}; layers are 0 to {1}.", layer, LayerCount - 1));
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

}  // namespace Platform
