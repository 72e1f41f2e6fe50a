#include "platform/vendors/VendorSettings.h"

#include <fmt/format.h>

#include <atomic>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/app/Engine.h"
#include "platform/io/File.h"
#include "platform/object/Exceptions.h"
#include "platform/vendors/VendorRole.h"

namespace Platform::Vendors {

namespace {
std::mutex& ChoicesMutex() {
    static std::mutex mutex;
    return mutex;
}
std::map<std::string, std::string, std::less<>>& Choices() {
    static std::map<std::string, std::string, std::less<>> choices;
    return choices;
}
std::atomic<bool> answeredByPlayer{false};

const VendorRole& CheckedRole(std::string_view name) {
    const VendorRole* role = VendorRole::Find(name);
    if (!role) throw ArgumentException(fmt::format("There is no simulated vendor \"{0}\".", name));
    return *role;
}

std::filesystem::path VendorFile(std::string_view role, std::string_view extension) {
    const std::string data = Application::PersistentDataPath();
    if (data.empty()) return {};
    return std::filesystem::path(data) / "vendors" / (std::string(role) + std::string(extension));
}

std::mutex& PathsMutex() {
    static std::mutex mutex;
    return mutex;
}
// Each role's settings file (by its place in the table of roles) for the engine they were worked
// out for: asked at each vendor call, the look-up of a role without a file allocates nothing.
struct SettingsFiles {
    const Engine* engine = nullptr;
    std::vector<std::optional<std::filesystem::path>> byRole;
};
SettingsFiles& CachedSettingsFiles() {
    static SettingsFiles files;
    return files;
}

// The role's settings file when it exists.
std::optional<std::filesystem::path> ExistingSettingsFile(const VendorRole& role) {
    std::lock_guard lock(PathsMutex());
    const Engine* engine = Engine::TryInstance();
    if (!engine) return std::nullopt;
    SettingsFiles& files = CachedSettingsFiles();
    if (files.engine != engine) {
        files.byRole.assign(VendorRole::All().size(), std::nullopt);
        files.engine = engine;
    }
    const auto index = static_cast<std::size_t>(&role - VendorRole::All().data());
    std::optional<std::filesystem::path>& path = files.byRole.at(index);
    if (!path) path = VendorFile(role.name, ".json");
    if (path->empty() || !IO::File::Exists(*path)) return std::nullopt;
    return path;
}

// The outcome the settings file names, when it names one the role has.
std::optional<std::string> OutcomeFromFile(const VendorRole& role) {
    const std::optional<std::filesystem::path> found = ExistingSettingsFile(role);
    if (!found) return std::nullopt;
    const std::filesystem::path& path = *found;
    try {
        nlohmann::json settings = nlohmann::json::parse(IO::File::ReadAllText(path));
        // A file may hold only the other settings its vendor reads (the remote-configuration values).
        if (!role.settingsMember.empty() && settings.is_object() && !settings.contains("outcome") &&
            settings.contains(role.settingsMember))
            return std::nullopt;
        std::string outcome = settings.at("outcome").get<std::string>();
        if (role.HasOutcome(outcome)) return outcome;
        Debug::LogError(fmt::format("{0}: \"{1}\" is not an outcome of the {2} vendor; it plays \"{3}\".",
                                    path.string(), outcome, role.name, role.DefaultOutcome()));
    } catch (const std::exception& e) {
        Debug::LogError(fmt::format("{0}: cannot read the vendor's settings ({1}); it plays \"{2}\".", path.string(),
                                    e.what(), role.DefaultOutcome()));
    }
    return std::nullopt;
}
}  // namespace

void VendorSettings::ChooseOutcome(std::string_view roleName, std::string_view outcome) {
    const VendorRole& role = CheckedRole(roleName);
    if (!role.HasOutcome(outcome))
        throw ArgumentException(fmt::format("\"{0}\" is not an outcome of the {1} vendor.", outcome, roleName));
    std::lock_guard lock(ChoicesMutex());
    Choices().insert_or_assign(std::string(roleName), std::string(outcome));
}

std::string VendorSettings::Outcome(std::string_view roleName) {
    const VendorRole& role = CheckedRole(roleName);
    {
        std::lock_guard lock(ChoicesMutex());
        auto chosen = Choices().find(roleName);
        if (chosen != Choices().end()) return chosen->second;
    }
    return OutcomeFromFile(role).value_or(std::string(role.DefaultOutcome()));
}

void VendorSettings::Reset() {
    {
        std::lock_guard lock(ChoicesMutex());
        Choices().clear();
    }
    {
        std::lock_guard lock(PathsMutex());
        CachedSettingsFiles().engine = nullptr;
    }
    answeredByPlayer = false;
}

void VendorSettings::SetAnsweredByPlayer(bool byPlayer) { answeredByPlayer = byPlayer; }

bool VendorSettings::AnsweredByPlayer() { return answeredByPlayer; }

std::filesystem::path VendorSettings::SettingsPath(std::string_view role) { return VendorFile(role, ".json"); }
std::filesystem::path VendorSettings::CallLogPath(std::string_view role) { return VendorFile(role, ".jsonl"); }

}  // namespace Platform::Vendors
