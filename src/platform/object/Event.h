#pragma once
// Multicast event. Handlers run in subscription order on a snapshot of the handler list, so a
// handler may add or remove handlers (itself included) while the event runs; the change applies
// from the next raise. The list is replaced whole (copy on write, SharedSnapshot.h), so Add and
// Remove are safe from any thread. Raising allocates nothing.

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/SharedSnapshot.h"

namespace Platform {

// Identifies one subscription; returned by Add, passed to Remove.
struct SubscriptionToken {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SubscriptionToken&) const = default;
};

template <typename... Args>
class Event {
public:
    using Function = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A callable that can be removed only by its token.
    template <typename F>
        requires(!std::is_pointer_v<std::decay_t<F>> && std::is_invocable_v<F&, Args...>)
    SubscriptionToken Add(F&& function) {
        return Insert(Handler{NextId(), {}, Function(std::forward<F>(function))});
    }

    // A free function: removable by the same function pointer.
    SubscriptionToken Add(void (*function)(Args...)) {
        return Insert(Handler{NextId(), Identity{reinterpret_cast<const void*>(function), nullptr, {}}, function});
    }

    // A member function of an owner: removable by the same owner and member.
    template <typename Owner>
    SubscriptionToken Add(Owner* owner, void (Owner::*member)(Args...)) {
        return Insert(Handler{NextId(), MemberIdentity(owner, member),
                              [owner, member](Args... args) { (owner->*member)(args...); }});
    }

    // Removes the first handler added under this token; returns whether one was removed.
    bool Remove(SubscriptionToken token) {
        return RemoveFirst([token](const Handler& h) { return h.id == token.id; });
    }
    bool Remove(void (*function)(Args...)) {
        Identity key{reinterpret_cast<const void*>(function), nullptr, {}};
        return RemoveFirst([&key](const Handler& h) { return h.identity == key; });
    }
    template <typename Owner>
    bool Remove(Owner* owner, void (Owner::*member)(Args...)) {
        Identity key = MemberIdentity(owner, member);
        return RemoveFirst([&key](const Handler& h) { return h.identity == key; });
    }

    void Clear() { _handlers.Store(std::make_shared<const List>()); }

    bool HasSubscribers() const { return !_handlers.Load()->empty(); }
    std::size_t Count() const { return _handlers.Load()->size(); }

    // Calls every handler of the current snapshot in subscription order. An exception from a
    // handler propagates to the caller and the remaining handlers are not called.
    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = _handlers.Load();
        for (const Handler& h : *snapshot) h.function(args...);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Identity {
        const void* function = nullptr;
        const void* owner = nullptr;
        std::array<unsigned char, sizeof(void (Identity::*)())> member{};
        bool operator==(const Identity&) const = default;
    };
    struct Handler {
        std::uint64_t id;
        Identity identity;
        Function function;
    };
    using List = std::vector<Handler>;

    template <typename Owner, typename Member>
    static Identity MemberIdentity(Owner* owner, Member member) {
        static_assert(sizeof(Member) <= sizeof(Identity::member));
        Identity identity{nullptr, owner, {}};
        std::memcpy(identity.member.data(), &member, sizeof(Member));
        return identity;
    }

    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next.fetch_add(1, std::memory_order_relaxed);
    }

    SubscriptionToken Insert(Handler handler) {
        SubscriptionToken token{handler.id};
        _handlers.Update([&handler](const std::shared_ptr<const List>& current) {
            auto copy = std::make_shared<List>();
            copy->reserve(current->size() + 1);
            copy->insert(copy->end(), current->begin(), current->end());
            copy->push_back(std::move(handler));
            return std::shared_ptr<const List>(std::move(copy));
        });
        return token;
    }

    template <typename Predicate>
    bool RemoveFirst(Predicate matches) {
        return _handlers.Update([&matches](const std::shared_ptr<const List>& current) -> std::shared_ptr<const List> {
            auto it = std::find_if(current->begin(), current->end(), matches);
            if (it == current->end()) return nullptr;
            auto copy = std::make_shared<List>();
            copy->reserve(current->size() - 1);
            copy->insert(copy->end(), current->begin(), it);
            copy->insert(copy->end(), std::next(it), current->end());
            return copy;
        });
    }

    SharedSnapshot<const List> _handlers{std::make_shared<const List>()};
};

}  // namespace Platform
