#include "platform/app/ProjectSettings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <charconv>
#include <exception>
#include <vector>

#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render/SortingLayer.h"
#include "platform/resources/Resources.h"

namespace Platform {

namespace {
int LayerIndex(const std::string& text) {
    int layer = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), layer);
    if (error != std::errc() || end != text.data() + text.size())
        throw ArgumentException(fmt::format("\"{0}\" is not a layer number.", text));
    return layer;
}
}  // namespace

void ProjectSettings::Apply(const nlohmann::json& settings) {
    std::vector<SortingLayer> sortingLayers;
    for (const auto& layer : settings.at("SortingLayers"))
        sortingLayers.emplace_back(layer.at("name").get<std::string>(), layer.at("id").get<int>());
    std::vector<std::pair<int, std::string>> names;
    if (auto layers = settings.find("Layers"); layers != settings.end())
        for (const auto& [index, name] : layers->items()) names.emplace_back(LayerIndex(index), name.get<std::string>());
    for (const auto& [layer, name] : names)
        if (layer < 0 || layer >= LayerMask::LayerCount) throw ArgumentException(fmt::format("There is no layer {0}.", layer));
    SortingLayer::SetLayers(std::move(sortingLayers));
    for (auto& [layer, name] : names) LayerMask::SetLayerName(layer, std::move(name));
}

bool ProjectSettings::ApplyShipped() {
    try {
        std::optional<std::string> text = Resources::LoadText(ResourceName);
        if (!text) throw IOException("the resource is missing");
        Apply(nlohmann::json::parse(*text));
        return true;
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("The project settings {0} cannot be applied: {1}", ResourceName, e.what()));
        return false;
    }
}

}  // namespace Platform
