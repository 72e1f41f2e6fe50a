#pragma once
// A controller shown with view data handed over untyped (the UI admin does not know the type).

#include <any>

#include "kivo/systems/uisystem/ViewControllerBase.h"

namespace Kivo::Systems::UISystem {

class TypedViewController : public ViewControllerBase {
public:
    using ViewControllerBase::Internal_Show;
    // Takes the view data, then shows; an empty value stands for no data.
    virtual void Internal_Show(const std::any& data) = 0;

protected:
    TypedViewController() = default;
};

}  // namespace Kivo::Systems::UISystem
