/*
 * Describes a modifier by the full name of its runtime type, obtained from the object itself.
 */
#include "kivo/systems/uisystem/IViewControllerModifier.h"

#include <typeinfo>

#include "platform/object/TypeName.h"

namespace Kivo::Systems::UISystem {

std::string IViewControllerModifier::ToString() const { return Platform::RuntimeFullTypeName(typeid(*this)); }

}  // namespace Kivo::Systems::UISystem
