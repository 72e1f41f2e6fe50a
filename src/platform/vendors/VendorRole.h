#pragma once
// The simulated vendors by role ("analytics", "debug-console", ...) with the outcomes each can be
// told to play. The first outcome of a role is its happy path, played unless another is chosen.
// A new vendor adds its line to the table in VendorRole.cpp.

#include <span>
#include <string_view>

namespace Platform::Vendors {

struct VendorRole {
    std::string_view name;
    std::span<const std::string_view> outcomes;

    std::string_view DefaultOutcome() const { return outcomes.front(); }
    bool HasOutcome(std::string_view outcome) const;

    // The role of that name, or nullptr.
    static const VendorRole* Find(std::string_view name);
    static std::span<const VendorRole> All();
};

}  // namespace Platform::Vendors
