#pragma once
// One admin method a class declares, as its descriptor lists it (TypeDescriptor::Builder::AdminMethod):
// the annotation's path and fixed arguments, the method's parameter names, and a call on an object
// of the declaring class (given as void*). The call takes the arguments as the method's parameters
// (ArgumentException when their number or types differ) and gives the method's result, or none.

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace Velmo::Tamber::Admin {

struct AdminMethodInfo {
    std::string path;
    std::vector<std::any> arguments;
    std::vector<std::string> parameterNames;
    std::function<std::any(void* owner, const std::vector<std::any>& arguments)> call;
};

}  // namespace Velmo::Tamber::Admin
