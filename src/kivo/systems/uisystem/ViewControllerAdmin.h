#pragma once
// The registry of screens: every view controller that exists, one per run-time type, created from
// the first fitting template of the container the first time its type is asked for (hidden, under
// the main canvas), and destroyed all together by Clear. It also keeps the show modifiers, in
// registration order. Main thread only.
//
// A screen is asked for by its exact type: a request for a base type whose first fitting template
// is of a derived type registers the derived controller, and the next request for the base type
// finds nothing under it and makes another (whose registration fails with an error line).

#include <cstdint>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "kivo/core/logging/KivoLogger.h"
#include "kivo/systems/uisystem/ViewControllerContainer.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeName.h"

namespace Platform {
class Transform;
}

namespace Kivo::Systems::UISystem {

class IViewControllerModifier;
class ViewControllerBase;

class ViewControllerAdmin {
public:
    // Keeps the container and empties the registry (neither disposing nor destroying what it held).
    static void Initialize(std::shared_ptr<const ViewControllerContainer> viewControllerContainer);

    // The registered controller of exactly T while its object lives; else, with creation, a new
    // one from the first template that is a T, registered and initialized hidden; else none. A
    // type that no template provides gives an error line and none.
    template <typename T>
    static T* Get(bool createIfNotFound, std::source_location caller = std::source_location::current()) {
        Core::Logging::KivoLogger::Method(Platform::TypeNameOf<T>(), nullptr, std::nullopt, std::nullopt, false, caller);
        if (ViewControllerBase* found = Find(typeid(T))) return dynamic_cast<T*>(found);
        if (!createIfNotFound) return nullptr;
        T* created = Container() ? Container()->template GetInstance<T>(Parent()) : nullptr;
        if (!created) {
            NoTemplate(Platform::FullTypeName<T>());
            return nullptr;
        }
        Internal_Register(created);
        InitializeHidden(created);
        return created;
    }

    // Adds the controller under its run-time type; a type already registered keeps its entry and
    // gives an error line.
    static void Internal_Register(ViewControllerBase* controller);
    // Disposes every registered controller and destroys its object, in registration order; the
    // registry is emptied, the modifiers stay.
    static void Clear();

    static void RegisterModifier(IViewControllerModifier* modifier);
    static void RemoveModifier(IViewControllerModifier* modifier);
    static const std::vector<IViewControllerModifier*>& ViewControllerModifiers();
    // Changes with every registration and removal, so a walk over the list can tell that it
    // changed under it.
    static std::uint64_t ModifiersVersion();

    // Everything back to the first use (tests).
    static void ResetForTests();

private:
    static ViewControllerBase* Find(const std::type_info& type);
    static const ViewControllerContainer* Container();
    static Platform::Transform* Parent();
    static void InitializeHidden(ViewControllerBase* controller);
    static void NoTemplate(const std::string& typeName);
};

}  // namespace Kivo::Systems::UISystem
