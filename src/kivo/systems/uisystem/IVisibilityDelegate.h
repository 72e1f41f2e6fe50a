#pragma once
// An owner that shows a view controller itself instead of the screen stack (a tab view and its
// tabs).

namespace Kivo::Systems::UISystem {

class ViewControllerBase;

class IVisibilityDelegate {
public:
    virtual ~IVisibilityDelegate() = default;
    virtual void HandleShow(ViewControllerBase* viewController) = 0;
    virtual void HandleHide(ViewControllerBase* viewController) = 0;
};

}  // namespace Kivo::Systems::UISystem
