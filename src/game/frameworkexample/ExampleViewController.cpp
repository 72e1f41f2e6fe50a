/*
 * Opens its view after a delay, using a routine that another component runs. The host component is
 * named as a field in the descriptor and must be set before Initialize, which starts the routine
 * on it.
 */
#include "game/frameworkexample/ExampleViewController.h"

#include <string>

#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "game/frameworkexample/ExampleModule.h"
#include "platform/app/Debug.h"
#include "platform/task/RoutineWaits.h"

namespace ZuvodoRazidav {

using Velmo::Tamber::ServiceLocator::TypeDescriptor;
using Velmo::Tamber::ServiceLocator::TypeInfoExtensions;

TypeDescriptor ExampleViewController::Descriptor() {
    return TypeDescriptor::For<ExampleViewController>(std::string(Velmo::Tamber::Example::ExampleModule::Name))
        .Base<ViewControllerOf<ExampleView>>()
        .Field(&ExampleViewController::_exampleHostInitializableClass);
}

void ExampleViewController::RegisterDescriptors() {
    // The base's descriptors are registered before this class's own, which names that base.
    ViewControllerOf<ExampleView>::RegisterDescriptors();
    TypeInfoExtensions::RegisterType(Descriptor());
}

void ExampleViewController::Initialize() { _exampleHostInitializableClass->StartRoutine(OpenLater()); }

Platform::Routine ExampleViewController::OpenLater() {
    // The routine is suspended here, so Initialize does not wait for the view to open.
    co_yield Platform::Routines::WaitForSeconds{10};
    Platform::Debug::Log("Open example view");
    Open(false, 0);
}

}  // namespace ZuvodoRazidav
