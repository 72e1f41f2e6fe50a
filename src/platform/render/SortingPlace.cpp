/*
 * Stores a renderer's layer as an id and looks its name up in the current layer list on each read.
 * Changes are stored through RenderChanges::Set.
 */
#include "platform/render/SortingPlace.h"

#include <algorithm>

#include "platform/render/RenderChanges.h"
#include "platform/render/SortingLayer.h"

namespace Platform {

void SortingPlace::SetSortingLayerID(int id) { RenderChanges::Set(_sortingLayerId, id); }

std::string SortingPlace::SortingLayerName() const { return SortingLayer::IDToName(_sortingLayerId); }

void SortingPlace::SetSortingLayerName(std::string_view name) { SetSortingLayerID(SortingLayer::NameToID(name)); }

void SortingPlace::SetSortingOrder(int order) {
    // Clamped, not wrapped: 40000 is stored as 32767.
    RenderChanges::Set(_sortingOrder, std::clamp(order, MinSortingOrder, MaxSortingOrder));
}

}  // namespace Platform
