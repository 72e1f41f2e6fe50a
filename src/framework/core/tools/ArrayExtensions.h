#pragma once
// Small list, array and text operations. A draw is NextInt (0, Count) of a fresh PCGRandom (its
// default seeding), so every call that draws starts a generator of its own. Operations that need
// an element throw ArgumentException on an empty list.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/tools/PCGRandom.h"
#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::Tools {

class ArrayExtensions {
public:
    ArrayExtensions() = delete;

    template <typename List>
    static const auto& GetLast(const List& list) {
        RequireElements(std::size(list), "GetLast");
        return list[std::size(list) - 1];
    }

    // The element at Count - 1 - index.
    template <typename List>
    static const auto& GetReverse(const List& list, std::size_t index) {
        if (index >= std::size(list)) throw Platform::ArgumentOutOfRangeException("GetReverse: the index lies outside the list.");
        return list[std::size(list) - 1 - index];
    }

    // A list or an array.
    template <typename List>
    static const auto& GetRandom(const List& list) {
        RequireElements(std::size(list), "GetRandom");
        return list[Draw(std::size(list))];
    }

    // Draws again while the element drawn is equal to the excluded value; an excluded value that
    // is not in the list excludes nothing. Throws ArgumentException when every element equals it,
    // where drawing again would never end.
    template <typename List, typename T>
    static const auto& GetRandom(const List& list, const T& exclude) {
        RequireElements(std::size(list), "GetRandom");
        const auto begin = std::begin(list), end = std::end(list);
        if (std::all_of(begin, end, [&](const auto& element) { return element == exclude; }))
            throw Platform::ArgumentException("GetRandom: every element of the list is the excluded value.");
        const auto excluded = std::find(begin, end, exclude);
        while (true) {
            const auto& drawn = list[Draw(std::size(list))];
            if (excluded == end || std::find(begin, end, drawn) != excluded) return drawn;
        }
    }

    // Removes the element at a draw and returns it.
    template <typename T>
    static T PopRandom(std::vector<T>& list) {
        RequireElements(list.size(), "PopRandom");
        const auto position = list.begin() + static_cast<std::ptrdiff_t>(Draw(list.size()));
        T element = std::move(*position);
        list.erase(position);
        return element;
    }

    template <typename Sequence>
    static bool IsEmpty(const Sequence& sequence) {
        return std::begin(sequence) == std::end(sequence);
    }
    template <typename K, typename V, typename C, typename A>
    static bool IsEmpty(const std::map<K, V, C, A>& sorted) {
        return sorted.empty();
    }

    // A fresh generator for seed -1, else one seeded with it. Every position i swaps with a draw j
    // over the whole list, itself included.
    template <typename T>
    static void Shuffle(std::vector<T>& list, int seed = -1) {
        PCGRandom random = seed == -1 ? PCGRandom() : PCGRandom(seed);
        const auto count = static_cast<std::int32_t>(list.size());
        for (std::int32_t i = 0; i < count; ++i) std::swap(list[i], list[random.NextInt(0, count)]);
    }
    template <typename T>
    static std::vector<T> ShuffledCopy(const std::vector<T>& list, int seed = -1) {
        std::vector<T> copy = list;
        Shuffle(copy, seed);
        return copy;
    }

    // In place: the elements copied, the list emptied, the copies appended last to first.
    template <typename T>
    static void Revert(std::vector<T>& list) {
        std::vector<T> copied = std::move(list);
        list.clear();
        list.insert(list.end(), std::make_move_iterator(copied.rbegin()), std::make_move_iterator(copied.rend()));
    }

    // The text without its last `count` characters; an empty text comes back unchanged. Throws
    // ArgumentOutOfRangeException for a count beyond a text's length.
    static std::string CutFromEnd(std::string_view text, std::size_t count);

private:
    static void RequireElements(std::size_t count, std::string_view operation);
    static std::size_t Draw(std::size_t count);
};

}  // namespace Velmo::Tamber::Tools
