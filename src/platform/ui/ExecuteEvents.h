#pragma once
// Sends a UI event to the components that handle it.
//
//   Execute<IPointerClickHandler>(target, data)   calls OnPointerClick on every active and enabled
//                                                 component of target that implements it, in
//                                                 component order; true when there was one
//   ExecuteHierarchy<H>(root, data)               Execute on root, else on its parent, and so on
//                                                 up; returns the object that handled it, or none
//                                                 (also when a handler destroyed that object)
//   GetEventHandler<H>(root)                      the first object from root up that has a
//                                                 handler, without sending anything
//
// The handlers are collected before the first is called; one destroyed by an earlier handler is
// skipped. An exception escaping a handler is logged with Debug::LogException and the next handler
// is called. A target that is none or destroyed has no handlers. Main thread; sending allocates
// nothing once the engine has sent events nested as deep before.

#include "platform/object/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace Platform::UI {

class ExecuteEvents {
public:
    template <typename Handler>
    static bool Execute(GameObject* target, typename Handler::EventData& eventData) {
        return ExecuteOn(target, &Accepts<Handler>, &Call<Handler>, &eventData);
    }

    template <typename Handler>
    static GameObject* ExecuteHierarchy(GameObject* root, typename Handler::EventData& eventData) {
        for (GameObject* object = root; Object::IsValid(object); object = ParentOf(object)) {
            Ref<GameObject> handled(object);  // a handler may destroy it, or free it with its scene
            if (Execute<Handler>(object, eventData)) return handled.GetOrNull();
        }
        return nullptr;
    }

    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* root) {
        for (GameObject* object = root; Object::IsValid(object); object = ParentOf(object))
            if (HasHandler(object, &Accepts<Handler>)) return object;
        return nullptr;
    }

private:
    using AcceptsFunction = bool (*)(Component& component);
    using CallFunction = void (*)(Component& component, void* eventData);

    template <typename Handler>
    static bool Accepts(Component& component) {
        return dynamic_cast<Handler*>(&component) != nullptr;
    }
    template <typename Handler>
    static void Call(Component& component, void* eventData) {
        Handler::Dispatch(dynamic_cast<Handler&>(component), *static_cast<typename Handler::EventData*>(eventData));
    }

    static bool ExecuteOn(GameObject* target, AcceptsFunction accepts, CallFunction call, void* eventData);
    static bool HasHandler(GameObject* object, AcceptsFunction accepts);
    static GameObject* ParentOf(GameObject* object);
};

}  // namespace Platform::UI
