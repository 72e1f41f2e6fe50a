/*
 * Describes the view to the framework by its type and module alone; it lists no fields.
 */
#include "game/frameworkexample/ExampleView.h"

#include <string>

#include "game/frameworkexample/ExampleModule.h"

namespace ZuvodoRazidav {

Velmo::Tamber::ServiceLocator::TypeDescriptor ExampleView::Descriptor() {
    return Velmo::Tamber::ServiceLocator::TypeDescriptor::For<ExampleView>(
        std::string(Velmo::Tamber::Example::ExampleModule::Name));
}

}  // namespace ZuvodoRazidav
