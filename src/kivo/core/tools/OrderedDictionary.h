#pragma once
// A dictionary that remembers the order in which keys were added: it enumerates in that order
// and reads values by position. Keys hash and compare by std::hash and ==.
//
// Walks (range-for over the dictionary, Keys or Values) check at every step that the key list
// is unchanged and otherwise throw InvalidOperationException; replacing the value of a present
// key is not a change of the key list. Not thread-safe.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "kivo/core/logging/KivoAssert.h"
#include "kivo/core/tools/CollectionErrors.h"
#include "kivo/core/utilities/DebugUtilities.h"

namespace Kivo::Core::Tools {

template <typename TKey, typename TValue>
class OrderedDictionary {
    // A walk by position that refuses to go on once the key list changed. Dict is the
    // dictionary, const or not; Projection turns (dictionary, position) into the element.
    template <typename Dict, typename Projection>
    class Iterator {
    public:
        using iterator_concept = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = std::remove_cvref_t<std::invoke_result_t<Projection, Dict&, int>>;

        explicit Iterator(Dict& dict) : _dict(&dict), _version(dict._version) {}

        decltype(auto) operator*() const {
            Check();
            return Projection{}(*_dict, _index);
        }
        Iterator& operator++() {
            Check();
            ++_index;
            return *this;
        }
        void operator++(int) { ++*this; }

        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            it.Check();
            return it._index >= it._dict->Count();
        }

    private:
        void Check() const {
            if (_dict->_version != _version) [[unlikely]]
                CollectionErrors::ThrowModified();
        }

        Dict* _dict;
        std::uint64_t _version;
        int _index = 0;
    };

    struct PairProjection {
        template <typename Dict>
        auto operator()(Dict& dict, int index) const {
            const TKey& key = dict._keys[static_cast<std::size_t>(index)];
            using Value = std::conditional_t<std::is_const_v<Dict>, const TValue, TValue>;
            return std::pair<const TKey&, Value&>(key, dict.ValueOf(key));
        }
    };
    struct KeyProjection {
        const TKey& operator()(const OrderedDictionary& dict, int index) const {
            return dict._keys[static_cast<std::size_t>(index)];
        }
    };
    struct ValueProjection {
        template <typename Dict>
        auto& operator()(Dict& dict, int index) const {
            return dict.ValueOf(dict._keys[static_cast<std::size_t>(index)]);
        }
    };

    // A live view over the dictionary, walked with Projection.
    template <typename Dict, typename Projection>
    class View {
    public:
        explicit View(Dict& dict) : _dict(&dict) {}
        Iterator<Dict, Projection> begin() const { return Iterator<Dict, Projection>(*_dict); }
        std::default_sentinel_t end() const { return {}; }

    protected:
        Dict* _dict;
    };

public:
    using key_type = TKey;
    using mapped_type = TValue;

    // The keys in order; reflects later changes.
    class KeysView : public View<const OrderedDictionary, KeyProjection> {
    public:
        using View<const OrderedDictionary, KeyProjection>::View;
        int Count() const { return this->_dict->Count(); }
        const TKey& operator[](int index) const { return this->_dict->KeyAt(index); }
    };
    using ValuesView = View<OrderedDictionary, ValueProjection>;
    using ConstValuesView = View<const OrderedDictionary, ValueProjection>;

    int Count() const { return static_cast<int>(_keys.size()); }

    // A key already present fails a non-fatal assertion and changes nothing.
    void Add(const TKey& key, TValue value) {
        if (_dict.contains(key)) {
            Logging::KivoAssert::Fail(fmt::format("An element with the same key already exists: {0}", KeyText(key)));
            return;
        }
        _dict.emplace(key, std::move(value));
        _keys.push_back(key);
        ++_version;
    }

    // Whether the key was there; the later keys move up one position.
    bool Remove(const TKey& key) {
        if (_dict.erase(key) == 0) return false;
        _keys.erase(std::find(_keys.begin(), _keys.end(), key));
        ++_version;
        return true;
    }

    bool ContainsKey(const TKey& key) const { return _dict.contains(key); }

    // The value and true, or the default and false.
    bool TryGetValue(const TKey& key, TValue& value) const {
        auto found = _dict.find(key);
        value = found == _dict.end() ? TValue() : found->second;
        return found != _dict.end();
    }

    // The key's value in place, or nullptr: one look-up, no copy.
    TValue* ValueOrNull(const TKey& key) {
        auto found = _dict.find(key);
        return found == _dict.end() ? nullptr : &found->second;
    }
    const TValue* ValueOrNull(const TKey& key) const {
        auto found = _dict.find(key);
        return found == _dict.end() ? nullptr : &found->second;
    }

    // std::out_of_range for a missing key.
    TValue& Get(const TKey& key) { return Find(*this, key); }
    const TValue& Get(const TKey& key) const { return Find(*this, key); }

    // Replaces the value of a present key in place and returns the old one; otherwise adds the
    // pair at the end and returns the default.
    TValue Set(const TKey& key, TValue value) {
        auto found = _dict.find(key);
        if (found != _dict.end()) return std::exchange(found->second, std::move(value));
        Add(key, std::move(value));
        return TValue();
    }

    // The value of the key at that position; std::out_of_range outside 0..Count-1.
    TValue& operator[](int index) { return ValueOf(KeyAt(index)); }
    const TValue& operator[](int index) const { return ValueOf(KeyAt(index)); }

    KeysView Keys() const { return KeysView(*this); }
    ValuesView Values() { return ValuesView(*this); }
    ConstValuesView Values() const { return ConstValuesView(*this); }

    // (key, value) pairs in key order, each value looked up as its pair is produced.
    using PairIterator = Iterator<OrderedDictionary, PairProjection>;
    using ConstPairIterator = Iterator<const OrderedDictionary, PairProjection>;
    PairIterator begin() { return PairIterator(*this); }
    ConstPairIterator begin() const { return ConstPairIterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    void Clear() {
        _dict.clear();
        _keys.clear();
        ++_version;
    }

private:
    const TKey& KeyAt(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range(fmt::format("Index {0} is outside 0..{1}.", index, Count() - 1));
        return _keys[static_cast<std::size_t>(index)];
    }

    // A pointer key is an identity: its text is the address, not the object it points at.
    static std::string KeyText(const TKey& key) {
        if constexpr (std::is_pointer_v<TKey>)
            return fmt::format("{}", fmt::ptr(key));
        else
            return Utilities::DebugUtilities::TextForm(key);
    }

    // A key of the key list is always in the dictionary.
    TValue& ValueOf(const TKey& key) { return _dict.find(key)->second; }
    const TValue& ValueOf(const TKey& key) const { return _dict.find(key)->second; }

    template <typename Self>
    static auto& Find(Self& self, const TKey& key) {
        auto found = self._dict.find(key);
        if (found == self._dict.end())
            throw std::out_of_range(
                fmt::format("The given key '{0}' was not present in the dictionary.", KeyText(key)));
        return found->second;
    }

    std::unordered_map<TKey, TValue> _dict;
    std::vector<TKey> _keys;
    // Changes whenever the key list does; walks compare it at every step.
    std::uint64_t _version = 0;
};

}  // namespace Kivo::Core::Tools
