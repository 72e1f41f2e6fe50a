#pragma once
// The examples' view controller: 10 s of game time after it is initialised it opens the example
// view (queued, priority 0) in a safe-area frame, from a routine on the sub-context's host.

#include "framework/core/servicelocator/IInitializable.h"
#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/view/ViewControllerOf.h"
#include "game/frameworkexample/ExampleHostInitializableClass.h"
#include "game/frameworkexample/ExampleView.h"
#include "platform/object/Ref.h"
#include "platform/task/Routine.h"

namespace ZuvodoRazidav {

class ExampleViewController : public Velmo::Tamber::View::ViewControllerOf<ExampleView>,
                              public Velmo::Tamber::ServiceLocator::IInitializable {
public:
    static Velmo::Tamber::ServiceLocator::TypeDescriptor Descriptor();
    // The descriptors of its bases and its own.
    static void RegisterDescriptors();

    bool hasSafeArea() const override { return true; }
    bool hasFade() const override { return false; }
    bool affectedByBanner() const override { return true; }

    void Initialize() override;

private:
    Platform::Routine OpenLater();

    Platform::Ref<Velmo::Tamber::Example::ExampleHostInitializableClass> _exampleHostInitializableClass;
};

}  // namespace ZuvodoRazidav
