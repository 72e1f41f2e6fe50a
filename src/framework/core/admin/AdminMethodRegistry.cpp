/*
 * Keeps the methods in a function-local vector searched by path, so a path occurs at most once.
 * Calls and argument listings go through TryGetMethod, which hides entries with dead owners, while
 * MethodData returns the raw list. Pointers and references into the list hold only until the next
 * registration or removal.
 */
#include "framework/core/admin/AdminMethodRegistry.h"

#include <algorithm>

#include "framework/core/admin/PinnedAdminValues.h"
#include "framework/core/admin/TamberAdminLateRegistry.h"
#include "framework/core/ostrel/SuperUser.h"
#include "platform/object/Exceptions.h"

namespace Velmo::Tamber::Admin {

namespace {

std::vector<AdminMethodRegistry::Entry>& Entries() {
    static std::vector<AdminMethodRegistry::Entry> entries;
    return entries;
}

AdminMethodRegistry::Entry* Find(std::string_view path) {
    auto& entries = Entries();
    auto found = std::find_if(entries.begin(), entries.end(), [path](const auto& entry) { return entry.first == path; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void AdminMethodRegistry::RegisterMethod(AdminOwner owner, const std::shared_ptr<const AdminMethodInfo>& method,
                                         std::string path, std::vector<std::any> arguments) {
    // With the mode off this call's data is dropped, not queued; only the late registry's listener
    // is armed.
    if (!Ostrel::SuperUser::IsActive()) {
        TamberAdminLateRegistry::AddAdminListener();
        return;
    }
    AdminMethodData data(std::move(owner), method, std::move(arguments));
    // Replacing in place keeps the old position: after a, b, a new registration of a still
    // precedes b. An entry with a dead owner is found too and taken over by the new one.
    if (Entry* existing = Find(path)) {
        existing->second = std::move(data);
        return;
    }
    Entries().emplace_back(std::move(path), std::move(data));
}

void AdminMethodRegistry::RemoveByContext(const ServiceLocator::Context* context) {
    if (!Ostrel::SuperUser::IsActive()) return;
    // Copied before the sweep, because unpinning inside it may change the pinned paths.
    const std::vector<std::string> pinned = PinnedAdminValues::PinnedPaths();
    std::erase_if(Entries(), [&](const Entry& entry) {
        // The comparison uses the stored address, so it also matches a context whose reference
        // already reads as none. A null context matches the entries registered without one.
        if (entry.second.Instance().ContextIdentity() != context) return false;
        if (std::find(pinned.begin(), pinned.end(), entry.first) != pinned.end())
            PinnedAdminValues::RemovePinnedButton(entry.first);
        return true;
    });
}

const std::vector<AdminMethodRegistry::Entry>& AdminMethodRegistry::MethodData() { return Entries(); }

const AdminMethodData* AdminMethodRegistry::TryGetMethod(std::string_view path) {
    const Entry* entry = Find(path);
    return entry && entry->second.Instance().IsAlive() ? &entry->second : nullptr;
}

std::any AdminMethodRegistry::CallMethod(std::string_view path) {
    const AdminMethodData* data = TryGetMethod(path);
    if (!data) return {};
    // The call may change the registry: it works on its own copies.
    const std::vector<std::any> arguments = data->Arguments();
    const auto call = data->MethodInfo().call;
    // Get cannot give null here: TryGetMethod has just tested the owner, and only copies were made
    // since.
    return call(data->Instance().Get(), arguments);
}

std::optional<std::vector<std::pair<std::string, std::any>>> AdminMethodRegistry::GetCurrentArguments(std::string_view path) {
    const AdminMethodData* data = TryGetMethod(path);
    if (!data) return std::nullopt;
    const std::vector<std::string>& names = data->MethodInfo().parameterNames;
    const std::vector<std::any>& arguments = data->Arguments();
    // Surplus arguments are left out rather than refused: two names with three arguments list the
    // first two, while two names with one argument throw.
    if (arguments.size() < names.size())
        throw Platform::ArgumentOutOfRangeException("The method has more parameters than registered arguments.");
    std::vector<std::pair<std::string, std::any>> current;
    for (std::size_t index = 0; index < names.size(); ++index) current.emplace_back(names[index], arguments[index]);
    return current;
}

void AdminMethodRegistry::ResetForTests() { Entries().clear(); }

}  // namespace Velmo::Tamber::Admin
