#pragma once
// A list that describes itself as a compact JSON array of texts. The description is built on the
// first request and kept until the list changes. Not thread-safe: its owner serialises use.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/object/Exceptions.h"

namespace Kivo::Core::Tools {

template <typename T>
class LazyDescriptionList {
public:
    // An item's text; none falls back to the item's own compact JSON text.
    using DescriptionFunc = std::function<std::optional<std::string>(const T&)>;

    explicit LazyDescriptionList(DescriptionFunc itemDescriptionFunc = {})
        : _itemDescriptionFunc(std::move(itemDescriptionFunc)) {}

    std::size_t Count() const { return _value.size(); }

    // 0 is the front; an index past Count throws ArgumentException.
    void Insert(std::size_t index, T item) {
        if (index > _value.size())
            throw Platform::ArgumentException("Index " + std::to_string(index) + " is outside 0.." +
                                              std::to_string(_value.size()) + ".");
        _value.insert(_value.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
        _serializedCache.reset();
    }

    // Drops the item at the back; keeps a bounded list bounded.
    void RemoveLast() {
        if (_value.empty()) return;
        _value.pop_back();
        _serializedCache.reset();
    }

    const std::string& Description() {
        if (!_serializedCache) _serializedCache = Build();
        return *_serializedCache;
    }

private:
    std::string Build() const {
        nlohmann::ordered_json texts = nlohmann::ordered_json::array();
        for (const T& item : _value) texts.push_back(ItemText(item));
        return Compact(texts);
    }

    // Invalid UTF-8 in a text is replaced rather than failing the whole description.
    static std::string Compact(const nlohmann::ordered_json& json) {
        return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    std::string ItemText(const T& item) const {
        if (_itemDescriptionFunc) {
            if (std::optional<std::string> text = _itemDescriptionFunc(item)) return std::move(*text);
        }
        return Compact(nlohmann::ordered_json(item));
    }

    std::optional<std::string> _serializedCache;
    std::deque<T> _value;
    DescriptionFunc _itemDescriptionFunc;
};

}  // namespace Kivo::Core::Tools
