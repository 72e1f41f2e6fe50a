#pragma once
// Where a view controller takes its views from (a factory or a pool of the application).

#include "platform/scene/Transform.h"

namespace Velmo::Tamber::View {

template <typename TView>
class IViewSource {
public:
    virtual ~IViewSource() = default;
    // Creates or takes a view under the parent.
    virtual TView* Spawn(Platform::Transform* parent) = 0;
    virtual void Despawn(TView* view) = 0;
};

}  // namespace Velmo::Tamber::View
