#pragma once
// The simulated vendors by role ("analytics", "debug-console", ...) with the outcomes each can be
// told to play. The first outcome of a role is its happy path, played unless another is chosen.
// An outcome may carry one word after a blank where its role takes it (the consent vendor's
// "purposes 1011111111"). A new vendor adds its line to the table in VendorRole.cpp.

#include <span>
#include <string_view>
#include <utility>

namespace Platform::Vendors {

struct VendorRole {
    std::string_view name;
    std::span<const std::string_view> outcomes;
    // Whether the outcome of that name takes the word after it (empty when none was given); a
    // role without it takes no word after any outcome.
    bool (*argumentFits)(std::string_view outcome, std::string_view argument) = nullptr;
    // The member of the role's settings file that holds the vendor's other settings, if it has
    // any ("values" of the remote-configuration service).
    std::string_view settingsMember = {};

    std::string_view DefaultOutcome() const { return outcomes.front(); }
    // One of the role's outcomes, with the word after it where it takes one.
    bool HasOutcome(std::string_view outcome) const;

    // The outcome's name and the word after it: "purposes 1011111111" gives "purposes" and
    // "1011111111", "never" gives "never" and "".
    static std::pair<std::string_view, std::string_view> Split(std::string_view outcome);

    // The role of that name, or nullptr.
    static const VendorRole* Find(std::string_view name);
    static std::span<const VendorRole> All();
};

}  // namespace Platform::Vendors
