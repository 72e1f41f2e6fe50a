#include "sdk/core/PersistentDataValues.h"

#include <functional>
#include <limits>
#include <stdexcept>

namespace Velmo::Ostrel::Core {

using Tools::AnyValue;

std::uint32_t PersistentDataValues::HashOf(std::string_view key) {
    return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
}

std::size_t PersistentDataValues::SlotOf(std::string_view key, std::uint32_t hash) const {
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const Slot& held = _slots[slot];
        if (held.entry == 0 || (held.hash == hash && _entries[held.entry - 1].first == key)) return slot;
    }
}

const AnyValue* PersistentDataValues::Find(std::string_view key) const {
    if (_slots.empty()) return nullptr;
    const Slot& held = _slots[SlotOf(key, HashOf(key))];
    return held.entry == 0 ? nullptr : &_entries[held.entry - 1].second;
}

AnyValue* PersistentDataValues::Find(std::string_view key) {
    return const_cast<AnyValue*>(std::as_const(*this).Find(key));
}

void PersistentDataValues::Set(std::string key, AnyValue value) {
    if (_entries.size() >= std::numeric_limits<std::uint32_t>::max() - 1)
        throw std::length_error("A store domain holds too many keys");
    Grow(_entries.size() + 1);
    const std::uint32_t hash = HashOf(key);
    Slot& slot = _slots[SlotOf(key, hash)];
    if (slot.entry != 0) {
        _entries[slot.entry - 1].second = std::move(value);
        return;
    }
    _entries.emplace_back(std::move(key), std::move(value));
    slot = {static_cast<std::uint32_t>(_entries.size()), hash};
}

bool PersistentDataValues::Remove(std::string_view key) {
    if (_slots.empty()) return false;
    std::size_t hole = SlotOf(key, HashOf(key));
    const std::uint32_t removed = _slots[hole].entry;
    if (removed == 0) return false;
    // The last entry takes the removed one's place, and its slot follows it.
    if (removed != _entries.size()) {
        const std::string& last = _entries.back().first;
        _slots[SlotOf(last, HashOf(last))].entry = removed;
        _entries[removed - 1] = std::move(_entries.back());
    }
    _entries.pop_back();
    // The keys after the hole move back into it where their home slot allows, so that each stays
    // reachable from its home without a gap.
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t next = (hole + 1) & mask; _slots[next].entry != 0; next = (next + 1) & mask) {
        const std::size_t home = _slots[next].hash & mask;
        if (((next - home) & mask) >= ((next - hole) & mask)) {
            _slots[hole] = _slots[next];
            hole = next;
        }
    }
    _slots[hole] = {};
    return true;
}

void PersistentDataValues::Clear() {
    _entries.clear();
    _slots.clear();
}

void PersistentDataValues::Reserve(std::size_t count) {
    _entries.reserve(count);
    Grow(count);
}

void PersistentDataValues::Grow(std::size_t count) {
    if (2 * count <= _slots.size()) return;
    std::size_t size = 16;
    while (size < 2 * count) size *= 2;
    const std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(size));
    const std::size_t mask = size - 1;
    for (const Slot& held : old) {
        if (held.entry == 0) continue;
        std::size_t slot = held.hash & mask;
        while (_slots[slot].entry != 0) slot = (slot + 1) & mask;
        _slots[slot] = held;
    }
}

}  // namespace Velmo::Ostrel::Core
