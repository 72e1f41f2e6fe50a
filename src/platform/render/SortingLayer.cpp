/*
 * Keeps one process-wide list of sorting layers and answers lookups by id or name with linear
 * scans of it. The list and the index of "Default" live in function-local statics that have to
 * change together, since a layer's value is the distance between its place and that index.
 * SetLayers is what changes both, after checking the new list.
 */
#include "platform/render/SortingLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "platform/object/Exceptions.h"
#include "platform/render/RenderChanges.h"

namespace Platform {

namespace {

std::vector<SortingLayer>& List() {
    static std::vector<SortingLayer> layers{SortingLayer("Default", SortingLayer::DefaultId)};
    return layers;
}

// Index of the default layer in the list; the list always has it.
int& DefaultIndex() {
    static int index = 0;
    return index;
}

// Points into the list itself, so the result holds only until SetLayers replaces the list; null
// when no layer has the id.
const SortingLayer* FindById(int id) {
    const auto& layers = List();
    auto found = std::ranges::find_if(layers, [id](const SortingLayer& layer) { return layer.Id() == id; });
    return found == layers.end() ? nullptr : &*found;
}

const SortingLayer* FindByName(std::string_view name) {
    const auto& layers = List();
    auto found = std::ranges::find_if(layers, [name](const SortingLayer& layer) { return layer.Name() == name; });
    return found == layers.end() ? nullptr : &*found;
}

// The layer must point into List(), as its index comes from pointer subtraction. With Back,
// Default, Front the default index is 1, so Back gives -1 and Front 1.
int ValueAt(const SortingLayer* layer) {
    return layer ? static_cast<int>(layer - List().data()) - DefaultIndex() : 0;
}

void Validate(const std::vector<SortingLayer>& layers) {
    std::set<std::string_view> names;
    std::set<int> ids;
    bool hasDefault = false;
    for (const SortingLayer& layer : layers) {
        if (layer.Name().empty()) throw ArgumentException("A sorting layer needs a name.");
        if (!names.insert(layer.Name()).second)
            throw ArgumentException(fmt::format("The sorting layer name '{0}' is used twice.", layer.Name()));
        if (!ids.insert(layer.Id()).second)
            throw ArgumentException(fmt::format("The sorting layer id {0} is used twice.", layer.Id()));
        hasDefault = hasDefault || (layer.Id() == SortingLayer::DefaultId && layer.Name() == "Default");
    }
    if (!hasDefault) throw ArgumentException("The sorting layers need \"Default\" with id 0.");
}

}  // namespace

std::vector<SortingLayer> SortingLayer::Layers() { return List(); }

void SortingLayer::SetLayers(std::vector<SortingLayer> layers) {
    // Checked before anything is assigned, so a throw leaves both the list and the default index
    // untouched.
    Validate(layers);
    List() = std::move(layers);
    // The lookup cannot be null here, because Validate has insisted on the default id.
    DefaultIndex() = static_cast<int>(FindById(DefaultId) - List().data());
    RenderChanges::Note();
}

int SortingLayer::NameToID(std::string_view name) {
    const SortingLayer* layer = FindByName(name);
    return layer ? layer->Id() : DefaultId;
}

std::string SortingLayer::IDToName(int id) {
    const SortingLayer* layer = FindById(id);
    return layer ? layer->Name() : std::string();
}

bool SortingLayer::IsValid(int id) { return FindById(id) != nullptr; }

int SortingLayer::GetLayerValueFromID(int id) { return ValueAt(FindById(id)); }

int SortingLayer::GetLayerValueFromName(std::string_view name) { return ValueAt(FindByName(name)); }

}  // namespace Platform
