#pragma once
// The project's sorting layers: named bands that renderers draw in, back to front in list order.
// A layer has a name and an id that stays with it when the list is reordered; renderers keep the
// id. Its value is its place relative to "Default" (id 0, always present): layers before
// "Default" draw behind it and have negative values.
//
// The list is project-wide, set by the project's settings at start-up or by tests; out of the box
// it holds "Default" alone. Main thread only.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

class SortingLayer {
public:
    static constexpr int DefaultId = 0;

    SortingLayer(std::string name, int id) : _name(std::move(name)), _id(id) {}

    const std::string& Name() const { return _name; }
    int Id() const { return _id; }
    // The layer's place relative to "Default" in the current list; 0 for a layer not in it.
    int Value() const { return GetLayerValueFromID(_id); }

    // A copy of the list, back to front.
    static std::vector<SortingLayer> Layers();
    // Replaces the list. Throws ArgumentException, leaving the list as it was, unless every name
    // is non-empty and unique, every id unique, and "Default" is there with id 0.
    static void SetLayers(std::vector<SortingLayer> layers);

    // 0 (the default layer) for a name not in the list.
    static int NameToID(std::string_view name);
    // Empty for an id not in the list.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // The value of the layer with that id or name; 0, the default layer's, when there is none.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);

private:
    std::string _name;
    int _id;
};

}  // namespace Platform
