/*
 * Presents a C++ map of texts as Java objects that a script can search or walk through. Make moves
 * the map into one shared constant copy, and the methods of the map, its sets and its iterators
 * hold on to it, so an iterator still works after the map object is gone. A script goes from
 * entrySet to iterator and then alternates hasNext and next, which makes an entry object for the
 * current pair. Entries come sorted by key, the order of std::map.
 */
#include "platform/android/JavaHashMap.h"

#include <cstdint>
#include <mutex>

#include "platform/android/AndroidJavaException.h"

namespace Platform {

namespace {

using Entries = std::shared_ptr<const std::map<std::string, std::string>>;

// The entry owns copies of both texts and does not depend on the map or the iterator.
std::shared_ptr<JavaInstance> MakeEntry(std::string key, std::string value) {
    auto entry = std::make_shared<JavaInstance>("java.util.Map$Entry");
    entry->Members().AddMethod("getKey", [key = std::move(key)](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(key);
    });
    entry->Members().AddMethod("getValue", [value = std::move(value)](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(value);
    });
    return entry;
}

// An iterator keeps its place under its own lock.
class MapIterator : public JavaInstance {
public:
    explicit MapIterator(Entries entries) : JavaInstance("java.util.Iterator"), _entries(std::move(entries)) {
        // Reads the member, since the parameter has just been moved from. The position points into
        // the map that _entries keeps alive.
        _next = _entries->begin();
        // The methods belong to this object, so they capture a plain this; a shared pointer would
        // keep the iterator alive forever.
        Members().AddMethod("hasNext", [this](const JavaArguments& args) {
            args.ExpectCount(0);
            std::lock_guard lock(_mutex);
            return JavaValue(_next != _entries->end());
        });
        Members().AddMethod("next", [this](const JavaArguments& args) {
            args.ExpectCount(0);
            std::lock_guard lock(_mutex);
            // Must come before the step below, as reading or moving past the end is undefined.
            if (_next == _entries->end()) throw AndroidJavaException("java.util.NoSuchElementException", "next");
            // Gives the current pair and then moves on: with keys "a" and "b", the calls give "a",
            // then "b", and a third throws.
            const auto& [key, value] = *_next++;
            return JavaValue(MakeEntry(key, value));
        });
    }

private:
    std::mutex _mutex;
    Entries _entries;
    std::map<std::string, std::string>::const_iterator _next;
};

}  // namespace

std::shared_ptr<JavaInstance> JavaHashMap::Make(std::map<std::string, std::string> map) {
    Entries entries = std::make_shared<const std::map<std::string, std::string>>(std::move(map));
    auto instance = std::make_shared<JavaInstance>(std::string(ClassName));
    instance->Members().AddMethod("entrySet", [entries](const JavaArguments& args) {
        args.ExpectCount(0);
        auto set = std::make_shared<JavaInstance>("java.util.Set");
        set->Members().AddMethod("iterator", [entries](const JavaArguments& call) {
            call.ExpectCount(0);
            return JavaValue(std::shared_ptr<JavaInstance>(std::make_shared<MapIterator>(entries)));
        });
        return JavaValue(set);
    });
    instance->Members().AddMethod("size", [entries](const JavaArguments& args) {
        args.ExpectCount(0);
        return JavaValue(static_cast<std::int32_t>(entries->size()));
    });
    instance->Members().AddMethod("get", [entries](const JavaArguments& args) {
        args.ExpectCount(1);
        // A null key is answered here because Get would throw for it; a key of another non-text
        // type still does. A null result means that the key is absent, since the stored values are
        // texts.
        if (args.IsNull(0)) return JavaValue(JavaNull{});
        const auto found = entries->find(args.Get<std::string>(0));
        return found == entries->end() ? JavaValue(JavaNull{}) : JavaValue(found->second);
    });
    return instance;
}

}  // namespace Platform
