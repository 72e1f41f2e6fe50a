#pragma once
// A position in a list (anything with element access by position and a count): the list, never
// owned, and a signed index that may lie outside it. The whole list runs from index 0 to the end
// position, whose index is the count.

#include <stdexcept>
#include <string>

#include "kivo/core/utilities/lists/IndexedList.h"
#include "platform/object/Exceptions.h"

namespace DorrinIterator {

template <Kivo::Core::Utilities::TypeUtilities::IndexedList L>
class ListIterator {
public:
    // Refers to no list.
    ListIterator() = default;
    ListIterator(const L& list, int index) : _list(&list), _index(index) {}

    static ListIterator Begin(const L& list) { return ListIterator(list, 0); }
    static ListIterator End(const L& list) { return ListIterator(list, CountOf(list)); }

    bool HasList() const noexcept { return _list != nullptr; }
    int Index() const noexcept { return _index; }

    // NullReferenceException when the position refers to no list.
    const L& List() const {
        if (!_list) throw Platform::NullReferenceException("The list position refers to no list.");
        return *_list;
    }
    int Count() const { return CountOf(List()); }

    // The element at the index; std::out_of_range outside the list.
    decltype(auto) Value() const {
        const L& list = List();
        int count = CountOf(list);
        if (_index < 0 || _index >= count)
            throw std::out_of_range("Index " + std::to_string(_index) + " is outside the list of count " +
                                    std::to_string(count) + ".");
        return list[_index];
    }

    ListIterator& operator++() {
        ++_index;
        return *this;
    }

    // The same list and the same index.
    friend bool operator==(const ListIterator& a, const ListIterator& b) {
        return a._list == b._list && a._index == b._index;
    }

private:
    static int CountOf(const L& list) { return Kivo::Core::Utilities::TypeUtilities::ListAccess::CountOf(list); }

    const L* _list = nullptr;
    int _index = 0;
};

}  // namespace DorrinIterator
