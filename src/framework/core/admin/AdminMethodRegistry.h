#pragma once
// The process-wide registry of the admin methods injected objects expose to testers, keyed by path
// in registration order; a later registration under a path replaces the earlier one. Registration
// stores only while the SDK's admin mode is on; otherwise it arms TamberAdminLateRegistry. An entry
// whose owner or context is gone reads as none. Main thread only.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/admin/AdminMethodData.h"
#include "framework/core/admin/AdminMethodInfo.h"
#include "framework/core/admin/AdminOwner.h"

namespace Velmo::Tamber::Admin {

class AdminMethodRegistry {
public:
    using Entry = std::pair<std::string, AdminMethodData>;

    AdminMethodRegistry() = delete;

    static void RegisterMethod(AdminOwner owner, const std::shared_ptr<const AdminMethodInfo>& method, std::string path,
                               std::vector<std::any> arguments);
    // Admin mode off: nothing. Otherwise unpins and removes the context's entries.
    static void RemoveByContext(const ServiceLocator::Context* context);

    static const std::vector<Entry>& MethodData();
    // The live entry of the path, or nullptr.
    static const AdminMethodData* TryGetMethod(std::string_view path);
    // The method's result on the entry's owner with its arguments; none when the path has no live
    // entry or the method has no result. A mismatch of the arguments, or the method's own failure,
    // reaches the caller.
    static std::any CallMethod(std::string_view path);
    // Each parameter name with the registered argument at its place; none without a live entry.
    // ArgumentOutOfRangeException when there are fewer arguments than parameters.
    static std::optional<std::vector<std::pair<std::string, std::any>>> GetCurrentArguments(std::string_view path);

    static void ResetForTests();
};

}  // namespace Velmo::Tamber::Admin
