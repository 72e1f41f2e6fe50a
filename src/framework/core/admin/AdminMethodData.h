#pragma once
// One registered admin method: its owner (AdminOwner) with the registering context, the method and
// its fixed arguments. Set once by the constructor.

#include <any>
#include <memory>
#include <vector>

#include "framework/core/admin/AdminMethodInfo.h"
#include "framework/core/admin/AdminOwner.h"

namespace Velmo::Tamber::Admin {

class AdminMethodData {
public:
    AdminMethodData(AdminOwner instance, std::shared_ptr<const AdminMethodInfo> methodInfo, std::vector<std::any> arguments)
        : _instance(std::move(instance)), _methodInfo(std::move(methodInfo)), _arguments(std::move(arguments)) {}

    const AdminOwner& Instance() const { return _instance; }
    const AdminMethodInfo& MethodInfo() const { return *_methodInfo; }
    const std::vector<std::any>& Arguments() const { return _arguments; }
    ServiceLocator::Context* Context() const { return _instance.GetContext(); }

private:
    AdminOwner _instance;
    std::shared_ptr<const AdminMethodInfo> _methodInfo;
    std::vector<std::any> _arguments;
};

}  // namespace Velmo::Tamber::Admin
