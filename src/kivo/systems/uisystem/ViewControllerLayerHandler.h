#pragma once
// Orders the child views of a screen's main view by layer. The handler takes a snapshot when it is
// made: each active child, in sibling order, goes into the list of its layer (the layer of its
// ViewControllerLayerComponent, Background without one; a component marked Ignore leaves it out).
// The snapshot is never updated.
//
// Show(view, layer) puts a view right after the last view of its own layer, or of the highest
// layer below it that the snapshot holds, or of Background, so it is drawn over those and under
// what follows them. Several views shown on one layer all go right after the same view, the last
// one shown nearest to it. When the snapshot holds Background alone, the view simply becomes the
// last child. A layer whose list holds no live view (Background when every active child is on
// another layer, or views destroyed since) lends no place: the nearest lower layer with one does,
// and with none the view becomes the first child.

#include <array>
#include <map>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"

namespace Platform {
class GameObject;
}

namespace Kivo::Systems::UISystem {

class ViewControllerLayerHandler {
public:
    enum class Layer { UnderBackground = -1000, Background = 0, Foreground_0 = 1000, Foreground_1 = 2000 };

    static constexpr std::array<Layer, 4> AllLayers{Layer::UnderBackground, Layer::Background, Layer::Foreground_0,
                                                    Layer::Foreground_1};

    // No parent throws ArgumentNullException.
    explicit ViewControllerLayerHandler(Platform::Transform* parentTransform);

    // No view throws ArgumentNullException; a parent destroyed since, MissingReferenceException.
    void Show(Platform::GameObject* view, Layer layer);

private:
    // The last live view of the layer or, failing that, of the nearest lower layer; none at all
    // when no list from there down holds one.
    Platform::Transform* Anchor(Layer layer) const;

    std::map<Layer, std::vector<Platform::Ref<Platform::Transform>>> _viewsByLayer;
    Platform::Ref<Platform::Transform> _parentTransform;
};

}  // namespace Kivo::Systems::UISystem
