#pragma once
// The process-wide registry of the admin values injected objects expose to testers, keyed by the
// member's declaration (AdminValueInfo) in registration order. Registration stores only while the
// SDK's admin mode is on; otherwise it arms TamberAdminLateRegistry. An entry whose owner or
// context is gone reads as none: GetInstance none, TrySetValue false, and listings skip it.
// Main thread only.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/admin/AdminOwner.h"
#include "framework/core/admin/AdminValueData.h"
#include "framework/core/admin/AdminValueInfo.h"

namespace Velmo::Tamber::Admin {

class AdminValueRegistry {
public:
    using Entry = std::pair<const AdminValueInfo*, AdminValueData>;

    AdminValueRegistry() = delete;

    static void RegisterMember(const std::shared_ptr<const AdminValueInfo>& member, std::string path,
                               std::optional<std::vector<std::any>> choices, AdminOwner owner);
    // Admin mode off: nothing. Otherwise unpins and removes the context's entries.
    static void RemoveByContext(const ServiceLocator::Context* context);

    static const std::vector<Entry>& MemberData();
    static const AdminValueData* TryGetMember(const AdminValueInfo* member);
    static std::optional<std::vector<std::any>> GetChoices(const AdminValueInfo* member);
    // The member's current value; none when it is not registered or its owner is gone.
    static std::any GetInstance(const AdminValueInfo* member);
    // The value converted to the member's type (AdminValueType) and written; false when the member
    // is not registered or its owner is gone. A failed conversion throws and writes nothing.
    static bool TrySetValue(const AdminValueInfo* member, const std::any& newValue);
    // The first live member whose path equals the text, or nullptr.
    static const AdminValueInfo* GetMemberByPath(std::string_view path);

    static void ResetForTests();
};

}  // namespace Velmo::Tamber::Admin
