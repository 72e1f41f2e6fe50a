#pragma once
// A screen template: an object template whose root carries a view controller of a known type,
// built by a C++ function. Settings assets list templates by name; the code that builds a screen
// registers its template under that name at start-up.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/GameObject.h"
#include "platform/scene/Prefab.h"

namespace Kivo::Systems::UISystem {

class ViewControllerBase;

class ViewControllerTemplate {
public:
    // A template whose root gets a VC first, then the rest from build(root, controller).
    template <typename VC>
    static ViewControllerTemplate Make(std::string name, std::function<void(Platform::GameObject&, VC&)> build) {
        auto prefab = std::make_shared<const Platform::Prefab>(
            std::move(name),
            [build = std::move(build)](Platform::GameObject& root) {
                VC* controller = root.AddComponent<VC>();
                if (build) build(root, *controller);
            },
            Platform::Prefab::Root::UI);
        return ViewControllerTemplate(std::move(prefab), [] { throw static_cast<VC*>(nullptr); });
    }

    // Makes the template and keeps it under its name for Find; a later one replaces it.
    template <typename VC>
    static ViewControllerTemplate Register(std::string name, std::function<void(Platform::GameObject&, VC&)> build) {
        ViewControllerTemplate made = Make<VC>(std::move(name), std::move(build));
        Keep(made);
        return made;
    }
    static std::optional<ViewControllerTemplate> Find(std::string_view name);
    static void ClearRegistered();

    const std::string& Name() const { return _prefab->Name(); }

    // Whether its controller is a T or derives from one. The type is asked without building the
    // screen: a thrown pointer is caught by a handler of any of its public base types.
    template <typename T>
    bool Is() const {
        try {
            _throwTyped();
        } catch (T*) {
            return true;
        } catch (...) {
        }
        return false;
    }

    // A new instance under parent, local placement kept; its controller.
    ViewControllerBase* Instantiate(Platform::Transform* parent) const;

private:
    ViewControllerTemplate(std::shared_ptr<const Platform::Prefab> prefab, void (*throwTyped)())
        : _prefab(std::move(prefab)), _throwTyped(throwTyped) {}
    static void Keep(const ViewControllerTemplate& made);

    std::shared_ptr<const Platform::Prefab> _prefab;
    void (*_throwTyped)();
};

}  // namespace Kivo::Systems::UISystem
