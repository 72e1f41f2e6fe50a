#pragma once
// Hooks around every screen show. A true result means the modifier is done with that controller:
// the same hook is not called again for it. TryModifyEveryPostShow runs with every post-show
// phase whatever the others returned.

#include <string>

namespace Kivo::Systems::UISystem {

class ViewControllerBase;

class IViewControllerModifier {
public:
    virtual ~IViewControllerModifier() = default;
    virtual bool TryModifyPreShow(ViewControllerBase* /*viewController*/) { return false; }
    virtual bool TryModifyPostShow(ViewControllerBase* /*viewController*/) { return false; }
    virtual bool TryModifyPostShowTransition(ViewControllerBase* /*viewController*/) { return false; }
    virtual void TryModifyEveryPostShow(ViewControllerBase* /*viewController*/) {}
    // How the registry's error lines name it.
    virtual std::string ToString() const;
};

}  // namespace Kivo::Systems::UISystem
