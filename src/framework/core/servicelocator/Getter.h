#pragma once
// A getter that a definition calls for its instance or template, with the name its failure
// messages print (C++ keeps no method names at run time, so the name is given when the getter is
// made). A getter made without a function is a null getter.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::ServiceLocator {

template <typename R>
class Getter {
public:
    Getter() = default;
    template <typename F>
        requires std::is_invocable_r_v<R, F&>
    Getter(std::string name, F function) : _name(std::move(name)), _function(std::move(function)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return static_cast<bool>(_function); }

    // NullReferenceException for a null getter.
    R operator()() const {
        if (!_function) throw Platform::NullReferenceException("The getter " + _name + " has no function.");
        return _function();
    }

private:
    std::string _name;
    std::function<R()> _function;
};

}  // namespace Velmo::Tamber::ServiceLocator
