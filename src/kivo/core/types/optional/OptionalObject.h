#pragma once
// An optional engine object that counts as empty once the object is destroyed. HasValue tests
// liveness again each time and writes the result back, so keep it in a field and test that field.

#include <cstddef>
#include <utility>

#include "platform/object/Ref.h"

namespace Kivo::Core::Types::Optional {

template <typename T>
class OptionalObject {
public:
    OptionalObject() = default;
    OptionalObject(std::nullptr_t) {}
    OptionalObject(T* value) : OptionalObject(Platform::Ref<T>(value)) {}
    OptionalObject(Platform::Ref<T> value) : Value_(std::move(value)), HasValue_(Value_.IsAlive()) {}

    bool HasValue() {
        if (!HasValue_) return false;
        HasValue_ = Value_.IsAlive();
        return HasValue_;
    }

    // The stored object while the flag is set, without a liveness test: read HasValue first. A
    // destroyed object reads as an empty Ref.
    Platform::Ref<T> Value() const { return HasValue_ ? Value_ : Platform::Ref<T>(); }

    Platform::Ref<T> Or(Platform::Ref<T> other) { return HasValue() ? Value_ : std::move(other); }

private:
    Platform::Ref<T> Value_;
    bool HasValue_ = false;
};

}  // namespace Kivo::Core::Types::Optional
