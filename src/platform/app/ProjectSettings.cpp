/*
 * Turns a JSON object into engine-wide state in two stages: every member is read and checked into
 * locals first, then handed to the static setters of the sorting layers, application, layer mask
 * and screen. A value that fails a check here therefore throws before the first setter runs. The
 * shipped resource takes the same path, with an exception turned into an error line and a false
 * result.
 */
#include "platform/app/ProjectSettings.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <exception>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/object/Exceptions.h"
#include "platform/physics2d/LayerMask.h"
#include "platform/render/Screen.h"
#include "platform/render/SortingLayer.h"
#include "platform/resources/Resources.h"

namespace Platform {

namespace {
// Serves both as the default when the settings list no orientations and as the full set from which
// Apply works out which ones to switch off.
constexpr ScreenOrientation orientations[] = {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
                                              ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight};

ScreenOrientation OrientationNamed(const std::string& name) {
    for (ScreenOrientation orientation : orientations)
        if (name == ScreenOrientationName(orientation)) return orientation;
    throw ArgumentException(fmt::format("\"{0}\" is not a screen orientation.", name));
}

// The whole text must be a decimal number: "8" gives 8, while "8a" stops at the letter and is
// refused, as are "" and "+8". "-1" passes here and fails the range check in Apply.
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
    // This member is required, as at() throws when it is missing; the others are looked up with
    // find() and may be absent.
    for (const auto& layer : settings.at("SortingLayers"))
        sortingLayers.emplace_back(layer.at("name").get<std::string>(), layer.at("id").get<int>());
    std::vector<std::pair<int, std::string>> names;
    if (auto layers = settings.find("Layers"); layers != settings.end())
        for (const auto& [index, name] : layers->items()) names.emplace_back(LayerIndex(index), name.get<std::string>());
    for (const auto& [layer, name] : names)
        if (layer < 0 || layer >= LayerMask::LayerCount) throw ArgumentException(fmt::format("There is no layer {0}.", layer));
    std::vector<ScreenOrientation> allowed(std::begin(orientations), std::end(orientations));
    if (auto listed = settings.find("AllowedOrientations"); listed != settings.end()) {
        // A list in the settings replaces the default of four instead of adding to it. An empty
        // one is refused, since the last loop would then switch every orientation off.
        allowed.clear();
        for (const auto& name : *listed) allowed.push_back(OrientationNamed(name.get<std::string>()));
        if (allowed.empty()) throw ArgumentException("The app allows no screen orientation.");
    }
    // An absent member stays an empty string that is still passed on below, so it clears a value
    // applied earlier. Layer names differ: layers that are not listed are not touched.
    std::string scheme, productName;
    if (auto found = settings.find("DeepLinkScheme"); found != settings.end()) scheme = found->get<std::string>();
    if (auto found = settings.find("ProductName"); found != settings.end()) productName = found->get<std::string>();
    SortingLayer::SetLayers(std::move(sortingLayers));
    Application::SetDeepLinkScheme(std::move(scheme));
    Application::SetProductName(std::move(productName));
    for (auto& [layer, name] : names) LayerMask::SetLayerName(layer, std::move(name));
    // Allowing first, so the screen never stands in an orientation that is no longer allowed.
    for (ScreenOrientation orientation : allowed) Screen::SetAutorotateTo(orientation, true);
    for (ScreenOrientation orientation : orientations)
        if (std::find(allowed.begin(), allowed.end(), orientation) == allowed.end())
            Screen::SetAutorotateTo(orientation, false);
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
