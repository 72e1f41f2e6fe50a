#include "sdk/tools/JsonDictionary.h"

#include <functional>

namespace Velmo::Ostrel::Tools {

namespace {
std::size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }
}  // namespace

std::size_t JsonDictionary::SlotOf(std::string_view key) const {
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = HashOf(key) & mask;
    for (std::uint32_t held; (held = _slots[slot]) != 0 && _entries[held - 1].first != key;) slot = (slot + 1) & mask;
    return slot;
}

std::ptrdiff_t JsonDictionary::Position(std::string_view key) const {
    if (_slots.empty()) {
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].first == key) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    return static_cast<std::ptrdiff_t>(_slots[SlotOf(key)]) - 1;
}

const JsonObject* JsonDictionary::Find(std::string_view key) const {
    const std::ptrdiff_t position = Position(key);
    return position < 0 ? nullptr : &_entries[static_cast<std::size_t>(position)].second;
}

void JsonDictionary::Set(std::string key, JsonObject value) {
    if (_slots.empty()) {
        const std::ptrdiff_t position = Position(key);
        if (position >= 0) {
            _entries[static_cast<std::size_t>(position)].second = std::move(value);
            return;
        }
        _entries.emplace_back(std::move(key), std::move(value));
        if (_entries.size() >= IndexThreshold) Rebuild(_entries.size());
        return;
    }
    const std::size_t slot = SlotOf(key);
    if (const std::uint32_t held = _slots[slot]; held != 0) {
        _entries[held - 1].second = std::move(value);
        return;
    }
    _entries.emplace_back(std::move(key), std::move(value));
    if (_slots.size() < 2 * _entries.size())
        Rebuild(_entries.size());
    else
        _slots[slot] = static_cast<std::uint32_t>(_entries.size());
}

bool JsonDictionary::Remove(std::string_view key) {
    const std::ptrdiff_t position = Position(key);
    if (position < 0) return false;
    _entries.erase(_entries.begin() + position);
    _slots.clear();
    if (_entries.size() >= IndexThreshold) Rebuild(_entries.size());
    return true;
}

void JsonDictionary::Reserve(std::size_t count) {
    _entries.reserve(count);
    if (count >= IndexThreshold && _slots.size() < 2 * count) Rebuild(count);
}

void JsonDictionary::Rebuild(std::size_t count) {
    std::size_t size = 16;
    while (size < 4 * count) size *= 2;
    _slots.assign(size, 0);
    for (std::size_t i = 0; i < _entries.size(); ++i)
        _slots[SlotOf(_entries[i].first)] = static_cast<std::uint32_t>(i + 1);
}

}  // namespace Velmo::Ostrel::Tools
