#pragma once
// How the writer and the converter tell the C++ types apart that stand for the system's kinds
// of value.

#include <cstddef>
#include <map>
#include <memory>
#include <queue>
#include <set>
#include <stack>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Velmo::Ostrel::Tools {

class AnyValue;
class JsonDictionary;
template <typename R>
class JsonRecord;

// Reaches the description of a record, which the record's class keeps private to itself and to
// this library (JsonSerializable.h).
struct RecordAccess {
    template <typename T>
    static constexpr bool IsDescribed = requires(JsonRecord<T>& record) { T::DescribeJson(record); };

    template <typename T>
    static void Describe(JsonRecord<T>& record) {
        T::DescribeJson(record);
    }
};

namespace Traits {

template <typename T>
inline constexpr bool IsStringLike =
    std::is_same_v<T, std::string> || std::is_same_v<T, std::string_view> || std::is_same_v<T, const char*> ||
    std::is_same_v<T, char*>;

// A text the library writes but cannot read into: it does not own its characters.
template <typename T>
inline constexpr bool IsTextView = IsStringLike<T> && !std::is_same_v<T, std::string>;

template <typename T>
inline constexpr bool IsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <typename T>
struct SharedPointer : std::false_type {};
template <typename T>
struct SharedPointer<std::shared_ptr<T>> : std::true_type {
    using Element = T;
};

template <typename T>
struct Vector : std::false_type {};
template <typename T, typename A>
struct Vector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct Set : std::false_type {};
template <typename T, typename C, typename A>
struct Set<std::set<T, C, A>> : std::true_type {};
template <typename T, typename H, typename E, typename A>
struct Set<std::unordered_set<T, H, E, A>> : std::true_type {};

template <typename T>
struct Stack : std::false_type {};
template <typename T, typename C>
struct Stack<std::stack<T, C>> : std::true_type {};

template <typename T>
struct Queue : std::false_type {};
template <typename T, typename C>
struct Queue<std::queue<T, C>> : std::true_type {};

template <typename T>
struct Map : std::false_type {};
template <typename K, typename V, typename C, typename A>
struct Map<std::map<K, V, C, A>> : std::true_type {};
template <typename K, typename V, typename H, typename E, typename A>
struct Map<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <typename T>
struct Tuple : std::false_type {};
template <typename... T>
struct Tuple<std::tuple<T...>> : std::true_type {};
template <typename A, typename B>
struct Tuple<std::pair<A, B>> : std::true_type {};

// A record: a type described for the library (JsonSerializable.h).
template <typename T>
concept Record = std::is_class_v<T> && RecordAccess::IsDescribed<T>;

template <typename T>
concept ClassRecord = SharedPointer<T>::value && Record<typename SharedPointer<T>::Element>;

template <typename T>
concept HasToString = requires(const T& value) {
    { value.ToString() } -> std::convertible_to<std::string>;
};

// The stack's and queue's own container, in their order from the bottom or the front.
template <typename Adapter>
const typename Adapter::container_type& ContainerOf(const Adapter& adapter) {
    struct Open : Adapter {
        static const typename Adapter::container_type& Get(const Adapter& a) { return a.*&Open::c; }
    };
    return Open::Get(adapter);
}

// The type a place of type T declares, for the type tag: the record of a class record, the
// untyped object for AnyValue, else T itself.
template <typename T>
const std::type_info& DeclaredTypeOf() {
    if constexpr (SharedPointer<T>::value)
        return typeid(typename SharedPointer<T>::Element);
    else
        return typeid(T);
}

template <typename>
inline constexpr bool Unsupported = false;

}  // namespace Traits
}  // namespace Velmo::Ostrel::Tools
