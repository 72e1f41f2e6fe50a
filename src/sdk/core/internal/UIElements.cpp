/*
 * Makes the SDK's canvas and widgets on demand and remembers them in static references. The widget
 * accessors go through Kept, which returns the living object or runs the given maker. Most makers
 * use UnderCanvas, which asks for CanvasTransform and so creates the canvas first if there is
 * none.
 */
#include "sdk/core/internal/UIElements.h"

#include "platform/scene/Prefab.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/ResourceData.h"

namespace Velmo::Ostrel::Core::Internal {

namespace {
using Template = ResourceData::Template;

Platform::GameObject& UnderCanvas(const Template& widget) {
    return *Platform::Instantiate(widget.get(), &UIElements::CanvasTransform());
}

// The widget while it lives, else a new one from make.
template <typename Make>
Platform::GameObject& Kept(Platform::Ref<Platform::GameObject>& kept, Make make) {
    // The reference yields null once the engine has destroyed the object, which is what leads to a
    // new one being made.
    if (Platform::GameObject* alive = kept.GetOrNull()) return *alive;
    Platform::GameObject& made = make();
    // Stored only after make has returned, so a maker that throws leaves nothing behind here and
    // the next read tries again.
    kept = &made;
    return made;
}
}  // namespace

Platform::Transform& UIElements::CanvasTransform() {
    if (Platform::Transform* alive = _CanvasTransform.GetOrNull()) return *alive;
    Platform::GameObject* canvas = Platform::Instantiate(ResourceData::Instance().Canvas.get());
    Platform::DontDestroyOnLoad(canvas);
    _CanvasTransform = canvas->GetTransform();
    return *canvas->GetTransform();
}

Platform::GameObject& UIElements::LoadingBlocker() {
    return Kept(_LoadingBlocker, []() -> Platform::GameObject& {
        const Template& custom = DeveloperData::Instance().CustomLoadingBlocker;
        if (!custom) return UnderCanvas(ResourceData::Instance().LoadingBlocker);
        return InstantiateCustom(custom.get());
    });
}

Platform::GameObject& UIElements::InstantiateCustom(const Platform::Prefab* prefab) {
    // A template is known by what it builds: made at the root, it moves under the SDK canvas when
    // it brought no canvas of its own.
    Platform::GameObject* made = Platform::Instantiate(prefab);
    // The canvas is requested only in this branch, so a template with its own canvas doesn't cause
    // the SDK canvas to be made.
    if (!made->GetComponent<Platform::UI::Canvas>()) made->GetTransform()->SetParent(&CanvasTransform(), false);
    return *made;
}

void UIElements::ResetForTests() {
    // Only forgets the objects without destroying them; the next read of each makes another.
    _CanvasTransform = nullptr;
    _LoadingBlocker = nullptr;
    _AdminPanelButton = nullptr;
    _AdminPanel = nullptr;
    _ScreenShotButton = nullptr;
    _HeaderArea = nullptr;
}

Platform::GameObject& UIElements::AdminPanelButton() {
    return Kept(_AdminPanelButton, []() -> Platform::GameObject& { return UnderCanvas(ResourceData::Instance().AdminPanelButton); });
}

Platform::GameObject& UIElements::AdminPanel() {
    return Kept(_AdminPanel, []() -> Platform::GameObject& {
        Platform::GameObject& panel = UnderCanvas(ResourceData::Instance().AdminPanel);
        panel.SetActive(false);
        // Drawn under the admin button and header strip, so the button still closes it.
        int below = -1;
        // Reads the stored references rather than the accessors, so opening the panel doesn't
        // create the button or the header strip.
        for (const auto& widget : {_AdminPanelButton, _HeaderArea})
            if (Platform::GameObject* alive = widget.GetOrNull()) {
                const int index = alive->GetTransform()->GetSiblingIndex();
                // Finds the lowest index among the living ones, with -1 for none. With the header
                // at 1, the button at 3 and the new panel at 4, below is 1: the panel moves to 1,
                // the header to 2 and the button to 4, both drawn over it.
                if (below < 0 || index < below) below = index;
            }
        if (below >= 0) panel.GetTransform()->SetSiblingIndex(below);
        return panel;
    });
}

Platform::GameObject& UIElements::ScreenShotButton() {
    return Kept(_ScreenShotButton, []() -> Platform::GameObject& { return UnderCanvas(ResourceData::Instance().ScreenShotButton); });
}

Platform::GameObject& UIElements::HeaderArea() {
    return Kept(_HeaderArea, []() -> Platform::GameObject& { return UnderCanvas(ResourceData::Instance().HeaderArea); });
}

}  // namespace Velmo::Ostrel::Core::Internal
