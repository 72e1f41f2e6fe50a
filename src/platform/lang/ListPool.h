#pragma once
// The engine's pool of lists, one per element type, living for the whole process. Get lends an
// empty list; Release clears it (keeping its capacity) and keeps it for a later Get.
//
// Every loan carries a lease number, so a holder can tell whether the list is still lent to it:
// after release, or once the list is lent to the next borrower, the old lease is no longer
// current. Releasing under a stale lease is refused, so a list given back twice cannot end up
// idle twice and be lent to two borrowers at once.
//
// Takes no lock: lists are borrowed, used and given back on the main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/object/Exceptions.h"

namespace Platform {

template <typename T>
class ListPool {
    struct Slot {
        std::vector<T> list;
        std::uint64_t lease = 0;  // 0 while idle
    };

public:
    // One loan of a list: the list and the number it was lent under.
    class Lease {
    public:
        Lease() = default;

        bool Exists() const noexcept { return _slot != nullptr; }
        std::vector<T>* List() const noexcept { return _slot ? &_slot->list : nullptr; }
        // Whether the list is still lent under this lease.
        bool IsCurrent() const noexcept { return _slot && _slot->lease == _number; }

    private:
        friend class ListPool;
        Lease(Slot* slot, std::uint64_t number) : _slot(slot), _number(number) {}

        Slot* _slot = nullptr;
        std::uint64_t _number = 0;
    };

    // An empty list; a new one when none is idle.
    static Lease Get() {
        State& state = Instance();
        if (state.idle.empty()) AddSlot(state);
        Slot* slot = state.idle.back();
        state.idle.pop_back();
        slot->lease = state.nextLease++;
        return Lease(slot, slot->lease);
    }

    // Clears the list and keeps it. Refuses a missing list (ArgumentException) and a lease that
    // is no longer current (InvalidOperationException).
    static void Release(const Lease& lease) {
        if (!lease.Exists()) throw ArgumentException("There is no list to release.");
        if (!lease.IsCurrent()) throw InvalidOperationException("The list was released already.");
        Slot* slot = lease._slot;
        slot->list.clear();
        slot->lease = 0;
        Instance().idle.push_back(slot);
    }

private:
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        std::vector<Slot*> idle;
        std::uint64_t nextLease = 1;
    };

    // Never destroyed: a lease checked during static destruction still finds its slot.
    static State& Instance() {
        static State* state = new State();
        return *state;
    }

    static void AddSlot(State& state) {
        state.slots.push_back(std::make_unique<Slot>());
        // Room for every slot, so that a release never allocates.
        state.idle.reserve(state.slots.size());
        state.idle.push_back(state.slots.back().get());
    }
};

}  // namespace Platform
