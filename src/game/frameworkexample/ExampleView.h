#pragma once
// The examples' view: the component at the root of the view template.

#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "platform/scene/Component.h"

namespace ZuvodoRazidav {

class ExampleView : public Platform::Component, public Velmo::Tamber::ServiceLocator::IInitializable {
public:
    static Velmo::Tamber::ServiceLocator::TypeDescriptor Descriptor();

    void Initialize() override {}
};

}  // namespace ZuvodoRazidav
