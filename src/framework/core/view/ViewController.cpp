/*
 * Forwards closing to the current ViewOperator and manages two attachments of an opening: the
 * safe-area frame and the link to a parent controller. The frame is a child of the viewer's
 * rectangle, and its anchors also yield the top and bottom inset heights. The link closes a child
 * when its parent finishes closing, and is undone when the child resets.
 */
#include "framework/core/view/ViewController.h"

#include "framework/core/servicelocator/TypeInfoExtensions.h"
#include "framework/core/view/SafeAreaAdjuster.h"
#include "platform/object/Exceptions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace Velmo::Tamber::View {

ServiceLocator::TypeDescriptor ViewController::Descriptor() {
    return ServiceLocator::TypeDescriptor::For<ViewController>(std::string(ServiceLocator::TypeInfoExtensions::CORE_MODULE))
        .Field(&ViewController::viewer);
}

void ViewController::Close() {
    if (viewOperator) viewOperator->Close(*viewer);
}

void ViewController::CloseImmediately() {
    if (viewOperator) viewOperator->CloseImmediately(*viewer);
}

float ViewController::topSafeAreaHeight() const {
    Platform::RectTransform* frame = safeAreaRect.GetOrNull();
    if (!frame || !viewer || !viewer->Rect()) throw Platform::NullReferenceException("The view has no safe-area frame.");
    // Anchors are fractions of the viewer's height: a top anchor of 0.95 on a height of 800 gives
    // 40.
    return (1 - frame->AnchorMax().y) * viewer->Rect()->GetRect().height;
}

float ViewController::bottomSafeAreaHeight() const {
    Platform::RectTransform* frame = safeAreaRect.GetOrNull();
    if (!frame || !viewer || !viewer->Rect()) throw Platform::NullReferenceException("The view has no safe-area frame.");
    return frame->AnchorMin().y * viewer->Rect()->GetRect().height;
}

Platform::RectTransform* ViewController::CreateSafeAreaFrame() {
    Platform::GameObject* frameObject = Platform::GameObject::CreateUI("SafeAreaAdjuster");
    auto* frame = dynamic_cast<Platform::RectTransform*>(frameObject->GetTransform());
    frame->SetParent(viewer->Rect(), false);
    frame->SetLocalScale(Platform::Vector3(1, 1, 1));
    frame->SetLocalPosition(Platform::Vector3(0, 0, 0));
    // Zero offsets make the frame's edges coincide with its anchors, which the adjuster then sets.
    frame->SetOffsetMin(Platform::Vector2(0, 0));
    frame->SetOffsetMax(Platform::Vector2(0, 0));
    auto* adjuster = frameObject->AddComponent<SafeAreaAdjuster>();
    // Has to be set before Calculate, which reads the flag while applying.
    adjuster->isBannerAreaEnabled = affectedByBanner();
    adjuster->Calculate();
    safeAreaRect = Platform::Ref<Platform::RectTransform>(frame);
    return frame;
}

void ViewController::DestroySafeAreaFrame() {
    if (Platform::RectTransform* frame = safeAreaRect.GetOrNull()) Platform::Destroy(frame->GetGameObject());
    safeAreaRect = Platform::Ref<Platform::RectTransform>();
}

const Platform::Listener<>& ViewController::CloseImmediatelyListener() {
    // Created once and kept, so that DetachFromParent removes the same listener AttachToParent
    // added.
    if (!_closeImmediately) _closeImmediately = Platform::Listener<>("ViewController.CloseImmediately", this, &ViewController::CloseImmediately);
    return _closeImmediately;
}

void ViewController::AttachToParent(ViewController* parent) {
    parentViewController = parent;
    // Dereferences the parent's operator, so the parent must have one; ViewControllerOf checks
    // that it is open first.
    parent->viewOperator->OnCompletedClosing.Add(CloseImmediatelyListener());
}

void ViewController::DetachFromParent() {
    // A close that comes from the parent gets here while the parent still holds its operator,
    // since its reset runs after OnCompletedClosing.
    if (parentViewController && parentViewController->viewOperator)
        parentViewController->viewOperator->OnCompletedClosing.Remove(CloseImmediatelyListener());
    parentViewController = nullptr;
}

}  // namespace Velmo::Tamber::View
