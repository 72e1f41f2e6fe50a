#pragma once
// What an opening asks for: a top-level view (forced or queued with a priority), or a child view
// under a parent controller's object, which always opens at once.

#include "platform/scene/Transform.h"

namespace Velmo::Tamber::View {

class ViewController;

struct ViewModel {
    ViewModel(bool forceOpen = false, int queuePriority = 0) : forceOpen(forceOpen), queuePriority(queuePriority) {}
    ViewModel(ViewController* parentViewController, Platform::Transform* parentTransform)
        : forceOpen(true), parentViewController(parentViewController), parentTransform(parentTransform) {}
    virtual ~ViewModel() = default;

    bool forceOpen = false;
    int queuePriority = 0;
    ViewController* parentViewController = nullptr;
    Platform::Transform* parentTransform = nullptr;
};

}  // namespace Velmo::Tamber::View
