#pragma once
// A script's reference to something on the Java side, as JNI keeps them: counted while held,
// released by Dispose or when the holder goes away. Using it after release throws
// ObjectDisposedException; using a Java null throws NullReferenceException.

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "platform/object/Exceptions.h"

namespace Platform {

// How many references scripts hold right now; a reference that is never released shows here.
class JavaReferenceCount {
public:
    static int Live() { return _live.load(std::memory_order_acquire); }

private:
    template <typename T>
    friend class JavaReference;
    static inline std::atomic<int> _live{0};
};

template <typename T>
class JavaReference {
public:
    // A Java null.
    JavaReference() = default;
    explicit JavaReference(std::shared_ptr<T> target) : _target(std::move(target)) {
        if (_target) JavaReferenceCount::_live.fetch_add(1, std::memory_order_acq_rel);
    }
    JavaReference(JavaReference&& other) noexcept
        : _target(std::move(other._target)), _released(std::exchange(other._released, true)) {}
    JavaReference& operator=(JavaReference&& other) noexcept {
        if (this != &other) {
            Release();
            _target = std::move(other._target);
            _released = std::exchange(other._released, true);
        }
        return *this;
    }
    JavaReference(const JavaReference&) = delete;
    JavaReference& operator=(const JavaReference&) = delete;
    ~JavaReference() { Release(); }

    void Release() noexcept {
        if (_target) {
            _target.reset();
            JavaReferenceCount::_live.fetch_sub(1, std::memory_order_acq_rel);
        }
        _released = true;
    }

    bool IsNull() const { return !_target; }
    bool IsReleased() const { return _released; }

    // The target; what names the reference in the error when there is none.
    const std::shared_ptr<T>& Target(const std::string& what) const {
        if (_released) throw ObjectDisposedException(what + " has been disposed.");
        if (!_target) throw NullReferenceException(what + " is a Java null.");
        return _target;
    }

private:
    std::shared_ptr<T> _target;
    bool _released = false;
};

}  // namespace Platform
