#pragma once
// One admin value a class declares, as its descriptor lists it (TypeDescriptor::Builder::AdminValue):
// the annotation's path and choices, the declared type, and a getter and a setter of that type on
// an object of the declaring class (given as void*). The registry keys its entries by this
// declaration, so one member registered for two owners keeps only the later owner.

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "framework/core/admin/AdminValueType.h"

namespace Velmo::Tamber::Admin {

struct AdminValueInfo {
    std::string path;
    std::any choices;
    std::shared_ptr<const AdminValueType> type;
    std::function<std::any(void* owner)> get;
    // Takes a value of the declared type.
    std::function<void(void* owner, const std::any& value)> set;
};

}  // namespace Velmo::Tamber::Admin
