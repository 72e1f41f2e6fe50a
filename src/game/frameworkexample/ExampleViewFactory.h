#pragma once
// Makes the examples' views from the view template, and is the example controller's view source.

#include "framework/core/factory/ObjectFactory.h"
#include "framework/core/view/IViewSource.h"
#include "game/frameworkexample/ExampleView.h"

namespace ZuvodoRazidav {

class ExampleViewFactory : public Velmo::Tamber::Factory::ObjectFactory<ExampleView>,
                           public Velmo::Tamber::View::IViewSource<ExampleView> {
public:
    // Both bases spawn under a parent; the controller calls through its view source.
    using ObjectFactory<ExampleView>::Spawn;
    ExampleView* Spawn(Platform::Transform* parent) override;
    // Destroys the view's scene object.
    void Despawn(ExampleView* view) override;
};

}  // namespace ZuvodoRazidav
