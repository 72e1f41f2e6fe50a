/*
 * Does the sending and searching for the templates in the header, which pass the handler type down
 * as function pointers. ExecuteOn gathers the matching components of one object in a list borrowed
 * for that send, then calls them in turn; a send made by a handler borrows the next list.
 */
#include "platform/ui/ExecuteEvents.h"

#include <deque>
#include <exception>
#include <vector>

#include "platform/app/Debug.h"
#include "platform/object/Ref.h"
#include "platform/scene/Transform.h"

namespace Platform::UI {

namespace {

bool IsHandler(Component& component, bool (*accepts)(Component&)) {
    return component.IsActiveAndEnabled() && accepts(component);
}

// The handler lists of the sends in progress: a handler may send another event, so there is one
// list per nesting level, each kept with its capacity for the next send at that level.
class HandlerLists {
public:
    // Gives the list back on every way out of a send, exceptions included. Leases are locals and
    // end in reverse order, so Give can simply clear the last list taken.
    class Lease {
    public:
        explicit Lease(HandlerLists& lists) : _lists(lists), _list(lists.Take()) {}
        ~Lease() { _lists.Give(); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        std::vector<Ref<Component>>& List() { return _list; }

    private:
        HandlerLists& _lists;
        std::vector<Ref<Component>>& _list;
    };

    static HandlerLists& ForThisThread() {
        thread_local HandlerLists lists;
        return lists;
    }

private:
    std::vector<Ref<Component>>& Take() {
        if (_depth == _levels.size()) _levels.emplace_back();  // a deque keeps the others in place
        return _levels[_depth++];
    }
    void Give() { _levels[--_depth].clear(); }

    std::deque<std::vector<Ref<Component>>> _levels;
    std::size_t _depth = 0;
};

}  // namespace

bool ExecuteEvents::ExecuteOn(GameObject* target, AcceptsFunction accepts, CallFunction call, void* eventData) {
    if (!Object::IsValid(target)) return false;
    HandlerLists::Lease lease(HandlerLists::ForThisThread());
    std::vector<Ref<Component>>& handlers = lease.List();
    // Gathered first because a handler may add or remove components, or destroy target, which is
    // not touched after this loop.
    for (const auto& component : target->Components())
        if (IsHandler(*component, accepts)) handlers.emplace_back(component.get());
    for (const Ref<Component>& handler : handlers) {
        Component* component = handler.GetOrNull();
        if (!component) continue;
        try {
            call(*component, eventData);
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    // True even if a handler threw or was destroyed before its turn, so ExecuteHierarchy stops at
    // this object.
    return !handlers.empty();
}

// Applies the same test as ExecuteOn, so GetEventHandler finds the object that would take the
// event if it were sent now.
bool ExecuteEvents::HasHandler(GameObject* object, AcceptsFunction accepts) {
    if (!Object::IsValid(object)) return false;
    for (const auto& component : object->Components())
        if (IsHandler(*component, accepts)) return true;
    return false;
}

GameObject* ExecuteEvents::ParentOf(GameObject* object) {
    Transform* parent = object->GetTransform()->Parent();
    return parent ? parent->GetGameObject() : nullptr;
}

}  // namespace Platform::UI
