/*
 * Keeps the screen registry, the modifier list and the container in one process-wide object that
 * the static operations share. A request through Get searches with Find; on a miss it has the
 * container build the controller under the main canvas, then registers it and initializes it
 * hidden. Initialize therefore has to run before the first creating request, which otherwise ends
 * in NoTemplate. Clear leaves the container in place, so later requests can build screens again.
 */
#include "kivo/systems/uisystem/ViewControllerAdmin.h"

#include <algorithm>
#include <typeinfo>

#include "kivo/systems/uisystem/IViewControllerModifier.h"
#include "kivo/systems/uisystem/UIAdmin.h"
#include "kivo/systems/uisystem/ViewControllerBase.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"

namespace Kivo::Systems::UISystem {
namespace {

using Core::Logging::KivoLogger;

// An entry can outlive its controller, because the Ref does not prove that the object still lives;
// readers go through GetOrNull. Modifiers are plain pointers that nothing here deletes, and they
// stay listed until removed.
struct Registry {
    std::vector<std::pair<std::type_index, Platform::Ref<ViewControllerBase>>> viewControllers;
    std::vector<IViewControllerModifier*> modifiers;
    std::uint64_t modifiersVersion = 0;
    std::shared_ptr<const ViewControllerContainer> container;
};

// Built on the first call, so it is usable however early the first caller runs.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void ViewControllerAdmin::Initialize(std::shared_ptr<const ViewControllerContainer> viewControllerContainer) {
    KivoLogger::Method();
    TheRegistry().container = std::move(viewControllerContainer);
    TheRegistry().viewControllers.clear();
}

ViewControllerBase* ViewControllerAdmin::Find(const std::type_info& type) {
    // Registration keeps the keys unique, so the first match settles the answer, and an entry
    // whose controller or game object is gone counts as none.
    for (const auto& [key, controller] : TheRegistry().viewControllers)
        if (key == std::type_index(type)) {
            ViewControllerBase* live = controller.GetOrNull();
            return live && live->GetGameObject() && live->GetGameObject()->IsAlive() ? live : nullptr;
        }
    return nullptr;
}

const ViewControllerContainer* ViewControllerAdmin::Container() { return TheRegistry().container.get(); }

Platform::Transform* ViewControllerAdmin::Parent() {
    Platform::UI::Canvas* canvas = UIAdmin::Canvas();
    return canvas ? canvas->GetTransform() : nullptr;
}

void ViewControllerAdmin::InitializeHidden(ViewControllerBase* controller) { controller->Internal_Initialize(false); }

void ViewControllerAdmin::NoTemplate(const std::string& typeName) {
    KivoLogger::Error("No view controller template provides " + typeName);
}

void ViewControllerAdmin::Internal_Register(ViewControllerBase* controller) {
    KivoLogger::Method();
    // Dereferencing gives the run-time type, not ViewControllerBase; a null controller makes
    // typeid throw std::bad_typeid.
    std::type_index type(typeid(*controller));
    auto& table = TheRegistry().viewControllers;
    auto existing = std::find_if(table.begin(), table.end(), [&](const auto& entry) { return entry.first == type; });
    if (existing != table.end()) {
        KivoLogger::Error("ViewController already registered: " + Platform::RuntimeFullTypeName(typeid(*controller)));
        return;
    }
    table.emplace_back(type, Platform::Ref<ViewControllerBase>(controller));
}

void ViewControllerAdmin::Clear() {
    KivoLogger::Method();
    // The table is moved out before any hook runs, so a Dispose hook that asks for a screen
    // changes the emptied registry and not the vector being walked.
    auto table = std::move(TheRegistry().viewControllers);
    TheRegistry().viewControllers.clear();
    for (const auto& [type, controller] : table) {
        ViewControllerBase* live = controller.GetOrNull();
        if (!live) continue;
        live->Internal_Dispose();
        // The dispose hook may already have destroyed the controller, so its life is checked again
        // before its object is touched.
        if (live->IsAlive()) Platform::Destroy(live->GetGameObject());
    }
}

void ViewControllerAdmin::RegisterModifier(IViewControllerModifier* modifier) {
    KivoLogger::Method();
    auto& modifiers = TheRegistry().modifiers;
    // Modifiers are compared by address. A refused duplicate leaves the version alone, since the
    // list has not changed.
    if (std::find(modifiers.begin(), modifiers.end(), modifier) != modifiers.end()) {
        KivoLogger::Error("ViewControllerModifier already registered: " + (modifier ? modifier->ToString() : std::string()));
        return;
    }
    modifiers.push_back(modifier);
    ++TheRegistry().modifiersVersion;
}

void ViewControllerAdmin::RemoveModifier(IViewControllerModifier* modifier) {
    KivoLogger::Method();
    auto& modifiers = TheRegistry().modifiers;
    auto found = std::find(modifiers.begin(), modifiers.end(), modifier);
    if (found == modifiers.end()) {
        KivoLogger::Error("ViewControllerModifier not found: " + (modifier ? modifier->ToString() : std::string()));
        return;
    }
    modifiers.erase(found);
    ++TheRegistry().modifiersVersion;
}

const std::vector<IViewControllerModifier*>& ViewControllerAdmin::ViewControllerModifiers() { return TheRegistry().modifiers; }

std::uint64_t ViewControllerAdmin::ModifiersVersion() { return TheRegistry().modifiersVersion; }

// The controllers are dropped without being disposed, and the version starts again from 0.
void ViewControllerAdmin::ResetForTests() { TheRegistry() = Registry{}; }

}  // namespace Kivo::Systems::UISystem
