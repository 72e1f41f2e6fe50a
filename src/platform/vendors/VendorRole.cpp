#include "platform/vendors/VendorRole.h"

#include <algorithm>
#include <array>

namespace Platform::Vendors {

namespace {
constexpr std::array<std::string_view, 2> analyticsOutcomes{"available", "unavailable"};
constexpr std::array<std::string_view, 1> debugConsoleOutcomes{"available"};
constexpr std::array<std::string_view, 6> adsOutcomes{"success",        "no-fill", "no-connection",
                                                      "failed-to-play", "aborted", "never"};

constexpr std::array<VendorRole, 3> roles{{
    {"analytics", analyticsOutcomes},
    {"debug-console", debugConsoleOutcomes},
    {"ads", adsOutcomes},
}};
}  // namespace

bool VendorRole::HasOutcome(std::string_view outcome) const {
    return std::find(outcomes.begin(), outcomes.end(), outcome) != outcomes.end();
}

const VendorRole* VendorRole::Find(std::string_view name) {
    for (const VendorRole& role : roles)
        if (role.name == name) return &role;
    return nullptr;
}

std::span<const VendorRole> VendorRole::All() { return roles; }

}  // namespace Platform::Vendors
