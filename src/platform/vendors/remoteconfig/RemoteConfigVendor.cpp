#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/app/Debug.h"
#include "platform/io/File.h"
#include "platform/vendors/VendorSettings.h"

namespace Platform::Vendors {

using nlohmann::ordered_json;

namespace {
constexpr std::string_view RoleName = "remote-config";

void Put(RemoteConfigVendor::Values& values, std::string key, std::string value) {
    auto found = std::find_if(values.begin(), values.end(), [&](const auto& entry) { return entry.first == key; });
    if (found != values.end())
        found->second = std::move(value);
    else
        values.emplace_back(std::move(key), std::move(value));
}

const char* StatusName(RemoteConfigVendor::LastFetchStatus status) {
    switch (status) {
        case RemoteConfigVendor::LastFetchStatus::Success: return "success";
        case RemoteConfigVendor::LastFetchStatus::Failure: return "failure";
        case RemoteConfigVendor::LastFetchStatus::Pending: return "pending";
    }
    return "failure";
}
}  // namespace

RemoteConfigVendor::RemoteConfigVendor() : SimulatedVendor(std::string(RoleName)) {}

RemoteConfigVendor& RemoteConfigVendor::Instance() {
    static RemoteConfigVendor vendor;
    return vendor;
}

void RemoteConfigVendor::OnReset() {
    _chosen.clear();
    _active.clear();
    _info = Info{};
}

void RemoteConfigVendor::SetValue(std::string key, std::string value) {
    std::lock_guard lock(_mutex);
    Put(_chosen, std::move(key), std::move(value));
}

RemoteConfigVendor::Values RemoteConfigVendor::ServedValues() const {
    Values values;
    const std::filesystem::path path = VendorSettings::SettingsPath(RoleName);
    if (!path.empty() && IO::File::Exists(path)) {
        try {
            const ordered_json settings = ordered_json::parse(IO::File::ReadAllText(path));
            if (settings.contains("values")) {
                const ordered_json& file = settings.at("values");
                if (!file.is_object()) throw std::invalid_argument("\"values\" is not an object");
                for (const auto& [key, value] : file.items())
                    Put(values, key, value.is_string() ? value.get<std::string>() : value.dump());
            }
        } catch (const std::exception& e) {
            values.clear();
            Debug::LogError(
                fmt::format("{0}: cannot read the remote-configuration values ({1}); none are served.", path.string(),
                            e.what()));
        }
    }
    std::lock_guard lock(_mutex);
    for (const auto& [key, value] : _chosen) Put(values, key, value);
    return values;
}

void RemoteConfigVendor::SetConfigSettings(std::int64_t fetchTimeoutMilliseconds,
                                           std::int64_t minimumFetchIntervalMilliseconds, std::function<void()> done) {
    Record("settings", ordered_json{{"fetch_timeout_ms", fetchTimeoutMilliseconds},
                                    {"minimum_fetch_interval_ms", minimumFetchIntervalMilliseconds}});
    Answer([done = std::move(done)] {
        if (done) done();
    });
}

void RemoteConfigVendor::FetchAndActivate(std::function<void()> done) {
    Record("fetch");
    const std::string outcome = Outcome();
    if (outcome == "never") return;
    Answer([this, outcome, done = std::move(done)] {
        LastFetchStatus status = LastFetchStatus::Success;
        if (outcome == "failure") status = LastFetchStatus::Failure;
        if (outcome == "pending") status = LastFetchStatus::Pending;
        Values served = status == LastFetchStatus::Success ? ServedValues() : Values{};
        ordered_json keys = ordered_json::array();
        {
            std::lock_guard lock(_mutex);
            _info.lastFetchStatus = status;
            if (status == LastFetchStatus::Success) {
                _active = std::move(served);
                _info.fetchTime = DateTime::UtcNow();
            } else if (status == LastFetchStatus::Failure) {
                _info.lastFetchFailureReason = FetchFailureReason::Error;
            }
            for (const auto& entry : _active) keys.push_back(entry.first);
        }
        Record("answer", ordered_json{{"to", "fetch"}, {"status", StatusName(status)}, {"keys", std::move(keys)}});
        if (done) done();
    });
}

RemoteConfigVendor::Info RemoteConfigVendor::GetInfo() const {
    std::lock_guard lock(_mutex);
    return _info;
}

RemoteConfigVendor::Values RemoteConfigVendor::ActiveValues() const {
    std::lock_guard lock(_mutex);
    return _active;
}

std::vector<std::string> RemoteConfigVendor::Keys() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    keys.reserve(_active.size());
    for (const auto& entry : _active) keys.push_back(entry.first);
    return keys;
}

std::string RemoteConfigVendor::GetValue(std::string_view key) const {
    std::lock_guard lock(_mutex);
    for (const auto& [name, value] : _active)
        if (name == key) return value;
    return {};
}

}  // namespace Platform::Vendors
