#pragma once
// How a facade over the SDK finds its implementation: on first use it looks its bridge wrapper up
// by name in the type registry, where the bridge library enters its wrappers when it is part of
// the build, and falls back to its placeholder when the wrapper is not there. The binding is made
// once, also when two threads use the facade first at once, and never changes afterwards (a test
// may undo it to bind again).

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/object/Exceptions.h"
#include "platform/object/TypeRegistry.h"

namespace Velmo::Tamber::Ostrel {

template <typename TInterface, typename TPlaceholder>
class WrapperBinding {
public:
    explicit WrapperBinding(std::string_view wrapperTypeName) : _wrapperTypeName(wrapperTypeName) {}

    TInterface& Wrapper() {
        if (TInterface* bound = _bound.load(std::memory_order_acquire)) return *bound;
        std::lock_guard lock(_mutex);
        if (!_wrapper) {
            _wrapper = Bind();
            _bound.store(_wrapper.get(), std::memory_order_release);
        }
        return *_wrapper;
    }

    bool IsBound() const { return _bound.load(std::memory_order_acquire) != nullptr; }

    // Forgets the binding, so the next use binds again: for tests that build with and without the
    // bridge in one process.
    void ResetForTests() {
        std::lock_guard lock(_mutex);
        _bound.store(nullptr, std::memory_order_release);
        _wrapper.reset();
    }

private:
    // A type registered under the name that is not the facade's wrapper is refused with
    // InvalidCastException rather than used as one.
    std::unique_ptr<TInterface> Bind() const {
        auto type = Platform::TypeRegistry::Find(_wrapperTypeName);
        if (!type || !type->CanCreate()) return std::make_unique<TPlaceholder>();
        std::unique_ptr<Platform::ReflectedObject> made = type->CreateInstance();
        auto* wrapper = dynamic_cast<TInterface*>(made.get());
        if (!wrapper)
            throw Platform::InvalidCastException("The type registered as " + _wrapperTypeName +
                                                 " is not the wrapper its facade takes.");
        made.release();
        return std::unique_ptr<TInterface>(wrapper);
    }

    const std::string _wrapperTypeName;
    std::mutex _mutex;
    std::unique_ptr<TInterface> _wrapper;
    std::atomic<TInterface*> _bound{nullptr};
};

}  // namespace Velmo::Tamber::Ostrel
