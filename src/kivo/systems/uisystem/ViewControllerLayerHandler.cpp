/*
 * Sorts a parent's active children into lists by layer once, at construction, and later places
 * views by sibling index relative to them. Show picks the starting layer, and Anchor walks down
 * from it to a live view, relying on the map's ascending keys. Show adds nothing to the lists.
 */
#include "kivo/systems/uisystem/ViewControllerLayerHandler.h"

#include <iterator>

#include "kivo/systems/uisystem/ViewControllerLayerComponent.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Systems::UISystem {

ViewControllerLayerHandler::ViewControllerLayerHandler(Platform::Transform* parentTransform) {
    if (!parentTransform) throw Platform::ArgumentNullException("parentTransform");
    _parentTransform = Platform::Ref<Platform::Transform>(parentTransform);
    // Creates the entry even when no child is on Background, so that a map of size 1 means
    // Background alone.
    _viewsByLayer[Layer::Background];
    for (Platform::Transform* child : parentTransform->Children()) {
        Platform::GameObject* view = child->GetGameObject();
        if (!view->ActiveSelf()) continue;
        const auto* marker = view->GetComponent<ViewControllerLayerComponent>();
        if (marker && marker->Ignore()) continue;
        _viewsByLayer[marker ? marker->Layer() : Layer::Background].emplace_back(child);
    }
}

void ViewControllerLayerHandler::Show(Platform::GameObject* view, Layer layer) {
    if (!view) throw Platform::ArgumentNullException("view");
    Platform::Transform* parent = _parentTransform.Get();
    Platform::Transform* transform = view->GetTransform();
    if (_viewsByLayer.size() < 2) {
        transform->SetParent(parent, false);
        transform->SetAsLastSibling();
        return;
    }
    auto own = _viewsByLayer.find(layer);
    // The view's own layer, else the highest one below it, else Background.
    Layer start = Layer::Background;
    if (own != _viewsByLayer.end()) {
        start = layer;
    } else if (auto above = _viewsByLayer.lower_bound(layer); above != _viewsByLayer.begin()) {
        // With Background and Foreground_1 held, a Foreground_0 request finds Foreground_1 as the
        // next layer above and steps back to Background.
        start = std::prev(above)->first;
    }
    Platform::Transform* anchor = Anchor(start);
    transform->SetParent(parent, true);
    transform->SetSiblingIndex(anchor ? anchor->GetSiblingIndex() + 1 : 0);
}

Platform::Transform* ViewControllerLayerHandler::Anchor(Layer layer) const {
    // The reversed upper bound starts at the highest held layer not above the given one.
    for (auto entry = std::make_reverse_iterator(_viewsByLayer.upper_bound(layer)); entry != _viewsByLayer.rend();
         ++entry)
        for (auto view = entry->second.rbegin(); view != entry->second.rend(); ++view)
            if (Platform::Transform* live = view->GetOrNull()) return live;
    return nullptr;
}

}  // namespace Kivo::Systems::UISystem
