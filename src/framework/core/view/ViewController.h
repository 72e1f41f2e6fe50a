#pragma once
// The base of the framework's view controllers. A controller lives on across openings; each opening
// gets a fresh ViewOperator and a freshly spawned view (ViewControllerOf), which the reset after
// the completed close releases again, with the safe-area frame. Reopening during a close keeps the
// operator and the view.
//
// Its descriptor (the application's subclass names it as its base) lists the injected viewer:
//
//   TypeDescriptor::For<ScoreView>("Game").Base<ViewControllerOf<ScorePanel>>()

#include <memory>

#include "framework/core/servicelocator/TypeDescriptor.h"
#include "framework/core/view/ViewOperator.h"
#include "framework/core/view/Viewer.h"
#include "platform/object/Ref.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"

namespace Velmo::Tamber::View {

class SafeAreaAdjuster;

class ViewController {
public:
    virtual ~ViewController() = default;

    static ServiceLocator::TypeDescriptor Descriptor();

    virtual bool hasSafeArea() const = 0;
    // For subclasses; the framework does not read it.
    virtual bool hasFade() const = 0;
    virtual bool affectedByBanner() const = 0;
    virtual void Close();
    virtual void CloseImmediately();

    Platform::UI::Canvas* canvas() const { return viewer ? viewer->Canvas() : nullptr; }
    bool isOpen() const { return viewOperator && viewOperator->State() != ViewState::Closed; }
    // Need a safe-area frame: NullReferenceException without one.
    float topSafeAreaHeight() const;
    float bottomSafeAreaHeight() const;

    const std::shared_ptr<ViewOperator>& ViewOperatorOrNull() const { return viewOperator; }
    Platform::RectTransform* SafeAreaRect() const { return safeAreaRect.GetOrNull(); }

protected:
    // The frame "SafeAreaAdjuster" under the viewer's rectangle, fitted to the safe area.
    Platform::RectTransform* CreateSafeAreaFrame();
    void DestroySafeAreaFrame();
    // Adds CloseImmediately to the parent operator's completed closing.
    void AttachToParent(ViewController* parent);
    void DetachFromParent();

    Viewer* viewer = nullptr;
    Platform::Ref<Platform::RectTransform> safeAreaRect;
    std::shared_ptr<ViewOperator> viewOperator;
    ViewController* parentViewController = nullptr;

private:
    const Platform::Listener<>& CloseImmediatelyListener();
    Platform::Listener<> _closeImmediately;
};

}  // namespace Velmo::Tamber::View
