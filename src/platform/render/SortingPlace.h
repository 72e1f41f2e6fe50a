#pragma once
// A renderer's place in the draw order: its sorting layer, then its order within the layer (kept
// in the 16-bit range renderers hold). Setting either notes a drawing change.

#include <string>
#include <string_view>

namespace Platform {

class SortingPlace {
public:
    static constexpr int MinSortingOrder = -32768;
    static constexpr int MaxSortingOrder = 32767;

    int SortingLayerID() const { return _sortingLayerId; }
    void SetSortingLayerID(int id);
    // Empty while the id names no layer of the list.
    std::string SortingLayerName() const;
    // A name not in the list puts the renderer on the default layer.
    void SetSortingLayerName(std::string_view name);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order);

private:
    int _sortingLayerId = 0;
    int _sortingOrder = 0;
};

}  // namespace Platform
