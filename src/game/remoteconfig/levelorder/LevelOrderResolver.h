#pragma once
// Merges the level orders: a new order wins only when it starts with the protected head of the
// active one (the levels up to the reached index); every known level missing from the result is
// appended. Lists that may be absent are std::optional. Main thread.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ZuvodoRazidav::RemoteConfig::LevelOrder {

class LevelOrderResolver {
public:
    using Order = std::optional<std::vector<std::string>>;

    LevelOrderResolver() = delete;

    static std::vector<std::string> Resolve(const Order& activeLevelOrder, const Order& rcLevelIdOrder,
                                            const std::vector<std::string>& allKnownLevelIds, int reachedLevelIndex);

    // An absent or empty target: a copy of the source. Otherwise the target with the source's
    // items it lacks appended (one occurrence removed per target item).
    template <typename T>
    static std::vector<T> Populate(std::optional<std::vector<T>> target, const std::vector<T>& source) {
        if (!target || target->empty()) return source;
        std::vector<T> missing = RemoveListItemsFromList(source, *target);
        target->insert(target->end(), missing.begin(), missing.end());
        return std::move(*target);
    }

    // A copy of the list without the first equal item for each item to remove, in turn.
    template <typename T>
    static std::vector<T> RemoveListItemsFromList(const std::vector<T>& list, const std::vector<T>& itemsToRemove) {
        std::vector<T> rest = list;
        for (const T& item : itemsToRemove) {
            auto found = std::find(rest.begin(), rest.end(), item);
            if (found != rest.end()) rest.erase(found);
        }
        return rest;
    }

    // Whether encased is a prefix of encasing (true for an absent or empty encased; false for an
    // absent or shorter encasing).
    template <typename T>
    static bool IsListEncasedOrSame(const std::optional<std::vector<T>>& encased, const std::optional<std::vector<T>>& encasing) {
        if (!encased) return true;
        if (!encasing || encasing->size() < encased->size()) return false;
        return std::equal(encased->begin(), encased->end(), encasing->begin());
    }

    // "[a, b]", or "null".
    static std::string Describe(const Order& order);
};

}  // namespace ZuvodoRazidav::RemoteConfig::LevelOrder
