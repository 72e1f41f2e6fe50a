#pragma once
// The SDK's canvas and the widgets on it, each made from its template on first read and made again
// whenever the engine has destroyed it:
//   CanvasTransform    ResourceData.Canvas at the scene root, kept across scene loads
//   LoadingBlocker     DeveloperData.CustomLoadingBlocker when set (under the SDK canvas when its
//                      root carries no canvas of its own, else at the scene root), else
//                      ResourceData.LoadingBlocker under the SDK canvas
//   AdminPanelButton, ScreenShotButton, HeaderArea   the ResourceData template of that name under
//                      the SDK canvas
//   AdminPanel         ResourceData.AdminPanel under the SDK canvas, deactivated at once, drawn
//                      under the admin button and header strip when they exist
// A template the assets leave empty throws NullReferenceException; a missing asset throws as its
// Instance does. An app's own template (one of the DeveloperData's) is placed by InstantiateCustom:
// under the SDK canvas when its root carries no canvas of its own, else at the scene root. Main
// thread.

#include "platform/object/Ref.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Velmo::Ostrel::Core::Internal {

class UIElements {
public:
    UIElements() = delete;

    static Platform::Transform& CanvasTransform();
    static Platform::GameObject& LoadingBlocker();
    static Platform::GameObject& AdminPanelButton();
    static Platform::GameObject& AdminPanel();
    static Platform::GameObject& ScreenShotButton();
    static Platform::GameObject& HeaderArea();

    // An app's own template, placed as above; throws NullReferenceException for none.
    static Platform::GameObject& InstantiateCustom(const Platform::Prefab* prefab);

    // A fresh process.
    static void ResetForTests();

private:
    static inline Platform::Ref<Platform::Transform> _CanvasTransform;
    static inline Platform::Ref<Platform::GameObject> _LoadingBlocker;
    static inline Platform::Ref<Platform::GameObject> _AdminPanelButton;
    static inline Platform::Ref<Platform::GameObject> _AdminPanel;
    static inline Platform::Ref<Platform::GameObject> _ScreenShotButton;
    static inline Platform::Ref<Platform::GameObject> _HeaderArea;
};

}  // namespace Velmo::Ostrel::Core::Internal
