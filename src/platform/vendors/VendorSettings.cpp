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
#include "platform/io/JsonLines.h"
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
// Each role's two files (by its place in the table of roles) for this engine's run, worked out at
// their first use: asked at each vendor call, so that a call allocates nothing for its paths.
// Forgotten at each new engine (Reset). Read and written under PathsMutex.
struct RoleFiles {
    std::optional<std::filesystem::path> settings;
    std::optional<std::filesystem::path> callLog;
};
std::vector<RoleFiles>& CachedFiles() {
    static std::vector<RoleFiles> files(VendorRole::All().size());
    return files;
}

enum class RoleFile { Settings, CallLog };

// The role's file, empty when no data folder is known; call under PathsMutex.
const std::filesystem::path& CachedFile(const VendorRole& role, RoleFile file) {
    RoleFiles& files = CachedFiles().at(static_cast<std::size_t>(&role - VendorRole::All().data()));
    std::optional<std::filesystem::path>& path = file == RoleFile::Settings ? files.settings : files.callLog;
    if (!path) {
        path = VendorFile(role.name, file == RoleFile::Settings ? ".json" : ".jsonl");
        // No data folder yet: asked again at the next call rather than kept empty for the run.
        if (path->empty()) {
            path.reset();
            static const std::filesystem::path none;
            return none;
        }
    }
    return *path;
}

// The role's settings file when it exists.
std::optional<std::filesystem::path> ExistingSettingsFile(const VendorRole& role) {
    if (!Engine::TryInstance()) return std::nullopt;
    std::lock_guard lock(PathsMutex());
    const std::filesystem::path& path = CachedFile(role, RoleFile::Settings);
    if (path.empty() || !IO::File::Exists(path)) return std::nullopt;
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
        for (RoleFiles& files : CachedFiles()) files = {};
    }
    answeredByPlayer = false;
}

void VendorSettings::SetAnsweredByPlayer(bool byPlayer) { answeredByPlayer = byPlayer; }

bool VendorSettings::AnsweredByPlayer() { return answeredByPlayer; }

std::filesystem::path VendorSettings::SettingsPath(std::string_view role) { return VendorFile(role, ".json"); }
std::filesystem::path VendorSettings::CallLogPath(std::string_view role) { return VendorFile(role, ".jsonl"); }

VendorSettings::CallLogWrite VendorSettings::AppendToCallLog(std::string_view role, std::string_view line) {
    std::lock_guard lock(PathsMutex());
    const std::filesystem::path& log = CachedFile(CheckedRole(role), RoleFile::CallLog);
    if (log.empty()) return CallLogWrite::NoDataFolder;
    return IO::JsonLines::Append(log, line) ? CallLogWrite::Written : CallLogWrite::Failed;
}

}  // namespace Platform::Vendors
