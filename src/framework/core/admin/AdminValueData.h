#pragma once
// One registered admin value: its path and choices, and its owner (AdminOwner) with the context
// that registered it. Set once by the constructor.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/admin/AdminOwner.h"
#include "framework/core/admin/AdminValueInfo.h"

namespace Velmo::Tamber::Admin {

class AdminValueData {
public:
    AdminValueData(std::string path, std::optional<std::vector<std::any>> choices, AdminOwner instance,
                   std::shared_ptr<const AdminValueInfo> member)
        : _path(std::move(path)), _choices(std::move(choices)), _instance(std::move(instance)), _member(std::move(member)) {}

    const std::string& Path() const { return _path; }
    const std::optional<std::vector<std::any>>& Choices() const { return _choices; }
    const AdminOwner& Instance() const { return _instance; }
    ServiceLocator::Context* Context() const { return _instance.GetContext(); }
    const AdminValueInfo& Member() const { return *_member; }

private:
    std::string _path;
    std::optional<std::vector<std::any>> _choices;
    AdminOwner _instance;
    std::shared_ptr<const AdminValueInfo> _member;
};

}  // namespace Velmo::Tamber::Admin
