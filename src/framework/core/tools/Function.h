#pragma once
// A named function: a callable returning a value, with the method name its failure lines print (C++
// keeps no method names at run time, so the name is given when it is made). One made without a
// function is a null function; calling it throws NullReferenceException.

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::Tools {

template <typename R, typename... Args>
class Function {
public:
    Function() = default;
    template <typename F>
        requires std::is_invocable_r_v<R, F&, Args...>
    Function(std::string name, F function) : _name(std::move(name)), _function(std::move(function)) {}

    const std::string& Name() const { return _name; }
    explicit operator bool() const { return static_cast<bool>(_function); }

    R operator()(Args... arguments) const {
        if (!_function) throw Platform::NullReferenceException("The function " + _name + " has no function.");
        return _function(std::forward<Args>(arguments)...);
    }

private:
    std::string _name;
    std::function<R(Args...)> _function;
};

}  // namespace Velmo::Tamber::Tools
