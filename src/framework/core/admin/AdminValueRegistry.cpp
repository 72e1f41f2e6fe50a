/*
 * Keeps the values in a function-local vector matched by the address of their declaration, not by
 * path, so two members may share a path. Reading and writing find the live owner through OwnerOf
 * and then use the declaration's own getter or setter. TryGetMember, GetChoices and MemberData do
 * not test liveness, so their callers may meet entries with dead owners.
 */
#include "framework/core/admin/AdminValueRegistry.h"

#include <algorithm>

#include "framework/core/admin/PinnedAdminValues.h"
#include "framework/core/admin/TamberAdminLateRegistry.h"
#include "framework/core/ostrel/SuperUser.h"

namespace Velmo::Tamber::Admin {

namespace {

std::vector<AdminValueRegistry::Entry>& Entries() {
    static std::vector<AdminValueRegistry::Entry> entries;
    return entries;
}

AdminValueRegistry::Entry* Find(const AdminValueInfo* member) {
    auto& entries = Entries();
    auto found = std::find_if(entries.begin(), entries.end(), [member](const auto& entry) { return entry.first == member; });
    return found == entries.end() ? nullptr : &*found;
}

// The live entry's owner as the declaring class, or nullptr.
void* OwnerOf(const AdminValueInfo* member) {
    const AdminValueRegistry::Entry* entry = Find(member);
    return entry ? entry->second.Instance().Get() : nullptr;
}

}  // namespace

void AdminValueRegistry::RegisterMember(const std::shared_ptr<const AdminValueInfo>& member, std::string path,
                                        std::optional<std::vector<std::any>> choices, AdminOwner owner) {
    if (!Ostrel::SuperUser::IsActive()) {
        TamberAdminLateRegistry::AddAdminListener();
        return;
    }
    AdminValueData data(std::move(path), std::move(choices), std::move(owner), member);
    // A member registered again takes the new path, choices and owner but keeps its place in the
    // order.
    if (Entry* existing = Find(member.get())) {
        existing->second = std::move(data);
        return;
    }
    // The raw key stays valid as long as the entry does, because the data beside it shares
    // ownership of the same declaration.
    Entries().emplace_back(member.get(), std::move(data));
}

void AdminValueRegistry::RemoveByContext(const ServiceLocator::Context* context) {
    if (!Ostrel::SuperUser::IsActive()) return;
    const std::vector<std::string> pinned = PinnedAdminValues::PinnedPaths();
    auto& entries = Entries();
    std::erase_if(entries, [&](const Entry& entry) {
        if (entry.second.Instance().ContextIdentity() != context) return false;
        // Pins go by path although entries are keyed by declaration, so the path is read from the
        // entry before it is erased.
        if (std::find(pinned.begin(), pinned.end(), entry.second.Path()) != pinned.end())
            PinnedAdminValues::RemovePinnedField(entry.second.Path());
        return true;
    });
}

const std::vector<AdminValueRegistry::Entry>& AdminValueRegistry::MemberData() { return Entries(); }

const AdminValueData* AdminValueRegistry::TryGetMember(const AdminValueInfo* member) {
    const Entry* entry = Find(member);
    return entry ? &entry->second : nullptr;
}

std::optional<std::vector<std::any>> AdminValueRegistry::GetChoices(const AdminValueInfo* member) {
    const Entry* entry = Find(member);
    if (!entry) return std::nullopt;
    return entry->second.Choices();
}

std::any AdminValueRegistry::GetInstance(const AdminValueInfo* member) {
    // The lookup only compares the pointer. A non-null owner proves that an entry, which co-owns
    // the declaration, exists, so member may be followed below.
    void* owner = OwnerOf(member);
    if (!owner) return {};
    return member->get(owner);
}

bool AdminValueRegistry::TrySetValue(const AdminValueInfo* member, const std::any& newValue) {
    void* owner = OwnerOf(member);
    if (!owner) return false;
    // The conversion is an argument of the setter's call and finishes before the setter starts,
    // which is why a throw leaves the old value.
    member->set(owner, member->type->Convert(newValue));
    return true;
}

const AdminValueInfo* AdminValueRegistry::GetMemberByPath(std::string_view path) {
    // Dead entries are passed over rather than ending the search: if a dead and a later live
    // member share the path, the live one is returned.
    for (const Entry& entry : Entries())
        if (entry.second.Path() == path && entry.second.Instance().IsAlive()) return entry.first;
    return nullptr;
}

void AdminValueRegistry::ResetForTests() { Entries().clear(); }

}  // namespace Velmo::Tamber::Admin
