#pragma once
// A view controller for views of type TView, spawned from the injected IViewSource<TView>, opened
// with a TModel (a ViewModel). With the plain ViewModel it also opens with (forceOpen,
// queuePriority) or as a child (parent controller, parent object), and builds with Build().
//
// The application's subclass lists it as its base and registers the bases' descriptors once:
//
//   ViewControllerOf<ScorePanel>::RegisterDescriptors();
//   TypeInfoExtensions::RegisterType(TypeDescriptor::For<ScoreView>("Game").Base<ViewControllerOf<ScorePanel>>());

#include <type_traits>

#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/view/IViewSource.h"
#include "framework/core/view/ViewController.h"
#include "framework/core/view/ViewModel.h"
#include "platform/app/Debug.h"
#include "platform/scene/Component.h"

namespace Velmo::Tamber::View {

template <typename TView, typename TModel = ViewModel>
class ViewControllerOf : public ViewController {
    static_assert(std::is_base_of_v<ViewModel, TModel>, "a view model derives from ViewModel");

public:
    static constexpr const char* CHILD_WITHOUT_PARENT = "Parent view controller is not open. Cannot open child view.";

    static ServiceLocator::TypeDescriptor Descriptor() {
        return ServiceLocator::TypeDescriptor::For<ViewControllerOf>(std::string(ServiceLocator::TypeInfoExtensions::CORE_MODULE))
            .template Base<ViewController>()
            .Field(&ViewControllerOf::_source);
    }
    static void RegisterDescriptors() {
        ServiceLocator::TypeInfoExtensions::RegisterType(ViewController::Descriptor());
        ServiceLocator::TypeInfoExtensions::RegisterType(Descriptor());
    }

    virtual void Open(const TModel& model) {
        if (viewOperator) {
            if (viewOperator->State() == ViewState::Closing) viewOperator->Open(*viewer);
            if (viewOperator->State() != ViewState::Closed) return;
        }
        if (model.parentViewController && !model.parentViewController->isOpen()) {
            Platform::Debug::LogError(CHILD_WITHOUT_PARENT);
            return;
        }
        viewOperator = std::make_shared<ViewOperator>();
        if (model.parentViewController) {
            view = _source->Spawn(model.parentTransform);
            AttachToParent(model.parentViewController);
        } else {
            view = _source->Spawn(hasSafeArea() ? CreateSafeAreaFrame() : viewer->Rect());
        }
        Build(model);
        viewOperator->ResetViewAction.Add(Platform::Listener<>("ViewController.Reset", this, &ViewControllerOf::Reset));
        viewer->Open(viewOperator, model.forceOpen, model.queuePriority);
    }

    // The plain model's openings.
    void Open(bool forceOpen = false, int queuePriority = 0)
        requires std::is_same_v<TModel, ViewModel>
    {
        Open(ViewModel(forceOpen, queuePriority));
    }
    void Open(ViewController* parent, Platform::Transform* parentTransform)
        requires std::is_same_v<TModel, ViewModel>
    {
        Open(ViewModel(parent, parentTransform));
    }

    TView* View() const { return view; }

protected:
    virtual void Build(const TModel& model) {
        if constexpr (std::is_same_v<TModel, ViewModel>) {
            (void)model;
            Build();
        }
    }
    // The plain model's build step.
    virtual void Build() {}

    IViewSource<TView>* _source = nullptr;
    TView* view = nullptr;

private:
    void Reset() {
        DetachFromParent();
        if (view) _source->Despawn(view);
        DestroySafeAreaFrame();
        viewOperator.reset();
        view = nullptr;
    }
};

}  // namespace Velmo::Tamber::View
