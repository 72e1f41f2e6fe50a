#pragma once
// Fills an unset component reference of a component when it is validated: the engine's editor
// calls this when a component is loaded or changed. There is no editor here; code and tests call
// it directly. What it did goes to the engine console:
//   "Found {0} for {1} in search target: {2}"                 a match was stored
//   "Created {0} for {1} in search target: {2}"               none found, a new one was added
//   "Could not find {0} on {1} or in search target: {2}"      (an error) none found
// with the short type name, the owner's object name and the search target's name.

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "kivo/core/development/ValidationSearchTarget.h"
#include "platform/app/Debug.h"
#include "platform/object/Ref.h"
#include "platform/object/TypeName.h"
#include "platform/scene/Component.h"
#include "platform/scene/FindObjects.h"
#include "platform/scene/GameObject.h"

namespace Kivo::Core::Development {

class SerializationValidationUtilities {
public:
    template <typename T>
    using Filter = std::function<bool(T*)>;
    using SkipIf = std::function<bool()>;

    // Nothing happens when skipIf says so or the reference already holds a live object. Else the
    // search target is searched:
    //   Self             the T of the owner's object
    //   SelfOrChildren   the T of the owner's object and everything below it, inactive included
    //   Scene            every T of the loaded scenes, inactive included; the one chosen is kept
    //                    only when it lies in the owner's scene
    //   Parent           the first T on the owner's object or its nearest active ancestor
    //   ParentRecursive  FindRecursiveParent (the owner's own object excluded)
    // the first three through the filter (ApplyFilter); any other target leaves the reference as
    // it is. Not found and not optional: a new T is
    // added to the owner's object with createIfNotFound, else the error is logged. An optional
    // reference that stays empty logs nothing. dontSearchInTemplates has no effect.
    template <typename T>
    static void EnsureComponent(Platform::Component& owner, Platform::Ref<T>& reference,
                                ValidationSearchTarget searchTarget, const std::type_identity_t<Filter<T>>& filter = {},
                                const SkipIf& skipIf = {}, bool isOptional = false, bool createIfNotFound = false,
                                bool /*dontSearchInTemplates*/ = false) {
        if (skipIf && skipIf()) return;
        if (reference.IsAlive()) return;
        Platform::GameObject& object = *owner.GetGameObject();
        Search(object, reference, searchTarget, filter);
        if (reference.IsAlive()) {
            Report("Found {0} for {1} in search target: {2}", TypeNameOf<T>(), object, searchTarget);
            SetDirty(&owner);
        } else if (!isOptional && createIfNotFound) {
            reference = object.AddComponent<T>();
            Report("Created {0} for {1} in search target: {2}", TypeNameOf<T>(), object, searchTarget);
        } else if (!isOptional) {
            Platform::Debug::LogError(Describe("Could not find {0} on {1} or in search target: {2}", TypeNameOf<T>(),
                                               object, searchTarget));
        }
    }

    // The first component the filter accepts, or the first one without a filter; nullptr for none.
    template <typename T>
    static T* ApplyFilter(const std::vector<T*>& components, const std::type_identity_t<Filter<T>>& filter) {
        for (T* component : components)
            if (!filter || filter(component)) return component;
        return nullptr;
    }

    // The T of the first ancestor of the object (the object itself excluded) that has one.
    template <typename T>
    static T* FindRecursiveParent(const Platform::GameObject& object) {
        for (Platform::Transform* t = object.GetTransform()->Parent(); t; t = t->Parent())
            if (T* found = t->GetGameObject()->GetComponent<T>()) return found;
        return nullptr;
    }

    // Asset references are not searched for.
    template <typename R>
    static void EnsureAsset(const Platform::Component& /*owner*/, R& /*reference*/, const SkipIf& /*skipIf*/ = {},
                            bool /*isOptional*/ = false) {}
    // Marks the object changed for the editor: nothing without one.
    static void SetDirty(const Platform::Object* /*object*/) {}
    static bool IsPartOfTemplateAsset(const Platform::Object* /*object*/) { return false; }

private:
    template <typename T>
    static const std::string& TypeNameOf() {
        return Platform::TypeNameOf<T>();
    }

    static std::string Describe(const char* format, const std::string& typeName, const Platform::GameObject& object,
                                ValidationSearchTarget searchTarget) {
        return fmt::format(fmt::runtime(format), typeName, object.Name(), ValidationSearchTargetName(searchTarget));
    }
    static void Report(const char* format, const std::string& typeName, const Platform::GameObject& object,
                       ValidationSearchTarget searchTarget) {
        Platform::Debug::Log(Describe(format, typeName, object, searchTarget));
    }

    template <typename T>
    static void Search(Platform::GameObject& object, Platform::Ref<T>& reference, ValidationSearchTarget searchTarget,
                       const Filter<T>& filter) {
        switch (searchTarget) {
            case ValidationSearchTarget::Self: {
                std::vector<T*> found;
                object.GetComponents(found);
                reference = ApplyFilter(found, filter);
                return;
            }
            case ValidationSearchTarget::SelfOrChildren:
                reference = ApplyFilter(object.GetComponentsInChildren<T>(true), filter);
                return;
            case ValidationSearchTarget::Scene: {
                T* chosen = ApplyFilter(Platform::FindObjectsOfType<T>(true), filter);
                reference = chosen && chosen->GetGameObject()->GetScene() == object.GetScene() ? chosen : nullptr;
                return;
            }
            case ValidationSearchTarget::Parent:
                reference = object.GetComponentInParent<T>();
                return;
            case ValidationSearchTarget::ParentRecursive:
                reference = FindRecursiveParent<T>(object);
                return;
        }
    }
};

}  // namespace Kivo::Core::Development
