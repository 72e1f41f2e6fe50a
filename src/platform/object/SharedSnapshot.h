#pragma once
// A shared object that any thread may read and replace: a reader gets the current object and
// keeps it alive while it uses it, and a replacement never changes an object a reader holds (copy
// on write). A mutex guards only the pointer, for as long as it is copied or swapped; an object
// replaced is released outside it, so its destructor may use the snapshot again.
//
// Not std::atomic<std::shared_ptr>: the standard library's form unlocks its internal spin lock
// after a read without a release, so a replacement that follows a read is not ordered after it,
// and ThreadSanitizer reports the pair as a race.

#include <memory>
#include <mutex>
#include <utility>

namespace Platform {

template <typename T>
class SharedSnapshot {
public:
    explicit SharedSnapshot(std::shared_ptr<T> value) : _value(std::move(value)) {}
    SharedSnapshot(const SharedSnapshot&) = delete;
    SharedSnapshot& operator=(const SharedSnapshot&) = delete;

    std::shared_ptr<T> Load() const {
        std::lock_guard lock(_mutex);
        return _value;
    }

    void Store(std::shared_ptr<T> value) {
        {
            std::lock_guard lock(_mutex);
            _value.swap(value);
        }
    }

    // Replaces the object with make(current), unless make returns nullptr: then nothing changes.
    // Returns whether it replaced. make runs under the lock: it must not use the snapshot.
    template <typename Make>
    bool Update(Make&& make) {
        std::shared_ptr<T> replaced;
        {
            std::lock_guard lock(_mutex);
            std::shared_ptr<T> next = make(static_cast<const std::shared_ptr<T>&>(_value));
            if (!next) return false;
            replaced = std::exchange(_value, std::move(next));
        }
        return true;
    }

private:
    mutable std::mutex _mutex;
    std::shared_ptr<T> _value;
};

}  // namespace Platform
