#include "sdk/tools/JsonDictionary.h"

#include <functional>

namespace Velmo::Ostrel::Tools {

namespace {
std::size_t HashOf(std::string_view key) { return std::hash<std::string_view>{}(key); }
}  // namespace

std::ptrdiff_t JsonDictionary::Position(std::string_view key) const {
    if (_slots.empty()) {
        for (std::size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].first == key) return static_cast<std::ptrdiff_t>(i);
        return -1;
    }
    const std::size_t mask = _slots.size() - 1;
    for (std::size_t slot = HashOf(key) & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = _slots[slot];
        if (held == 0) return -1;
        if (_entries[held - 1].first == key) return static_cast<std::ptrdiff_t>(held - 1);
    }
}

const JsonObject* JsonDictionary::Find(std::string_view key) const {
    const std::ptrdiff_t position = Position(key);
    return position < 0 ? nullptr : &_entries[static_cast<std::size_t>(position)].second;
}

void JsonDictionary::Set(std::string key, JsonObject value) {
    const std::ptrdiff_t position = Position(key);
    if (position >= 0) {
        _entries[static_cast<std::size_t>(position)].second = std::move(value);
        return;
    }
    _entries.emplace_back(std::move(key), std::move(value));
    if (_entries.size() < IndexThreshold) return;
    // Kept at most half full.
    if (_slots.size() < 2 * _entries.size())
        Rebuild();
    else
        Insert(_entries.size() - 1);
}

bool JsonDictionary::Remove(std::string_view key) {
    const std::ptrdiff_t position = Position(key);
    if (position < 0) return false;
    _entries.erase(_entries.begin() + position);
    _slots.clear();
    if (_entries.size() >= IndexThreshold) Rebuild();
    return true;
}

void JsonDictionary::Rebuild() {
    std::size_t size = 16;
    while (size < 4 * _entries.size()) size *= 2;
    _slots.assign(size, 0);
    for (std::size_t i = 0; i < _entries.size(); ++i) Insert(i);
}

void JsonDictionary::Insert(std::size_t position) {
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = HashOf(_entries[position].first) & mask;
    while (_slots[slot] != 0) slot = (slot + 1) & mask;
    _slots[slot] = static_cast<std::uint32_t>(position + 1);
}

}  // namespace Velmo::Ostrel::Tools
