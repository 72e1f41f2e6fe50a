/*
 * Plays a remote-configuration service: a successful fetch joins the values of the settings file
 * with those set by code and makes them the active set. That set, the last status, the failure
 * reason and the fetch time are kept in a JSON file beside the call log, so they carry over to a
 * later start. The getters answer from this state, which State loads from the file on first use.
 * State and KeepState take no lock themselves; their callers hold _mutex. Callbacks and call
 * records run outside it.
 */
#include "platform/vendors/remoteconfig/RemoteConfigVendor.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>

#include "platform/app/Debug.h"
#include "platform/io/File.h"
#include "platform/object/Exceptions.h"
#include "platform/vendors/VendorSettings.h"

namespace Platform::Vendors {

using nlohmann::ordered_json;

namespace {
constexpr std::string_view RoleName = "remote-config";

// Keeps keys unique: a known key gets the new value at its old position, a new key goes to the
// end. Callers rely on this to let a later source override an earlier one.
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

const char* ReasonName(RemoteConfigVendor::FetchFailureReason reason) {
    switch (reason) {
        case RemoteConfigVendor::FetchFailureReason::Invalid: return "invalid";
        case RemoteConfigVendor::FetchFailureReason::Throttled: return "throttled";
        case RemoteConfigVendor::FetchFailureReason::Error: return "error";
    }
    return "error";
}

// The status and failure reason an outcome ends a fetch with.
std::pair<RemoteConfigVendor::LastFetchStatus, RemoteConfigVendor::FetchFailureReason> Ending(
    const std::string& outcome) {
    using Status = RemoteConfigVendor::LastFetchStatus;
    using Reason = RemoteConfigVendor::FetchFailureReason;
    if (outcome == "failure-invalid") return {Status::Failure, Reason::Invalid};
    if (outcome == "failure-throttled") return {Status::Failure, Reason::Throttled};
    if (outcome == "failure-error") return {Status::Failure, Reason::Error};
    if (outcome == "pending") return {Status::Pending, Reason::Invalid};
    // Any other outcome, "late" included, ends in success. The reason here is only a filler, since
    // Answered reads it for failures alone.
    return {Status::Success, Reason::Invalid};
}
}  // namespace

RemoteConfigVendor::RemoteConfigVendor() : SimulatedVendor(std::string(RoleName)) {}

RemoteConfigVendor& RemoteConfigVendor::Instance() {
    static RemoteConfigVendor vendor;
    return vendor;
}

void RemoteConfigVendor::OnReset() {
    _chosen.clear();
    _state = KeptState();
    // Makes the next State call read the file again, so the kept state outlives a reset while the
    // values set by code do not.
    _stateLoaded = false;
    _fetchTimeReadFails = false;
}

void RemoteConfigVendor::SetValue(std::string key, std::string value) {
    std::lock_guard lock(_mutex);
    Put(_chosen, std::move(key), std::move(value));
}

void RemoteConfigVendor::SetFetchTimeReadFails(bool fails) {
    std::lock_guard lock(_mutex);
    _fetchTimeReadFails = fails;
}

RemoteConfigVendor::Values RemoteConfigVendor::ServedValues() const {
    Values values;
    const std::filesystem::path path = VendorSettings::SettingsPath(RoleName);
    if (!path.empty() && IO::File::Exists(path)) {
        try {
            const ordered_json settings = ordered_json::parse(IO::File::ReadAllText(path));
            if (settings.contains("values")) {
                const ordered_json& file = settings.at("values");
                // Thrown to reach the catch below, so a wrong shape is treated like a file that
                // does not parse.
                if (!file.is_object()) throw std::invalid_argument("\"values\" is not an object");
                // Values that are not strings are served as their JSON text: 5 becomes "5" and
                // true becomes "true".
                for (const auto& [key, value] : file.items())
                    Put(values, key, value.is_string() ? value.get<std::string>() : value.dump());
            }
        } catch (const std::exception& e) {
            // Drops entries read before the failure, so a broken file never serves part of its
            // values.
            values.clear();
            Debug::LogError(
                fmt::format("{0}: cannot read the remote-configuration values ({1}); none are served.", path.string(),
                            e.what()));
        }
    }
    std::lock_guard lock(_mutex);
    // Applied last, so they win over the file: with "a" as "1" in the file and "2" set by code,
    // "2" is served. They are served even when the file failed.
    for (const auto& [key, value] : _chosen) Put(values, key, value);
    return values;
}

void RemoteConfigVendor::SetConfigSettings(std::int64_t fetchTimeoutMilliseconds,
                                           std::int64_t minimumFetchIntervalMilliseconds, std::function<void()> done) {
    // The two times are only recorded; FetchAndActivate does not consult them.
    Record("settings", ordered_json{{"fetch_timeout_ms", fetchTimeoutMilliseconds},
                                    {"minimum_fetch_interval_ms", minimumFetchIntervalMilliseconds}});
    Answer([this, done = std::move(done)] {
        Record("answer", ordered_json{{"to", "settings"}});
        if (done) done();
    });
}

void RemoteConfigVendor::FetchAndActivate(std::function<void()> done) {
    Record("fetch");
    // Read once at the request and carried along, so a change of outcome while the answer is
    // pending does not affect this fetch.
    const std::string outcome = Outcome();
    // The fetch stays in the record, but the state is untouched and the callback is dropped.
    if (outcome == "never") return;
    auto answer = [this, outcome, done = std::move(done)] { Answered(outcome, done); };
    if (outcome == "late")
        AnswerAfterRealtime(LateAnswerSeconds, std::move(answer));
    else
        Answer(std::move(answer));
}

void RemoteConfigVendor::Answered(const std::string& outcome, const std::function<void()>& done) {
    const auto [status, reason] = Ending(outcome);
    // Fetched before the lock below because ServedValues locks _mutex itself.
    Values served = status == LastFetchStatus::Success ? ServedValues() : Values{};
    ordered_json answer{{"to", "fetch"}, {"status", StatusName(status)}};
    {
        std::lock_guard lock(_mutex);
        KeptState& state = State();
        state.info.lastFetchStatus = status;
        if (status == LastFetchStatus::Success) {
            // Replaces the whole set, so a key no longer served disappears. A failed or pending
            // fetch leaves the active values and the fetch time as they were.
            state.active = std::move(served);
            state.fetchTime = DateTime::UtcNow();
        } else if (status == LastFetchStatus::Failure) {
            // Written on failure only; after a later success GetInfo still gives the reason of the
            // last failure.
            state.info.lastFetchFailureReason = reason;
            answer["reason"] = ReasonName(reason);
        }
        // Still under the lock, so the file gets exactly the state just set.
        KeepState();
        ordered_json keys = ordered_json::array();
        for (const auto& entry : state.active) keys.push_back(entry.first);
        answer["keys"] = std::move(keys);
    }
    Record("answer", answer);
    // Called with the lock released, because the callback may well read values through getters
    // that take it.
    if (done) done();
}

RemoteConfigVendor::Info RemoteConfigVendor::GetInfo() const {
    std::lock_guard lock(_mutex);
    return State().info;
}

DateTime RemoteConfigVendor::FetchTime() const {
    std::lock_guard lock(_mutex);
    // Lets a test play a failing read; the stored time itself is not changed.
    if (_fetchTimeReadFails) throw InvalidOperationException("The last fetch time cannot be read.");
    return State().fetchTime;
}

RemoteConfigVendor::Values RemoteConfigVendor::ActiveValues() const {
    std::lock_guard lock(_mutex);
    return State().active;
}

std::vector<std::string> RemoteConfigVendor::Keys() const {
    std::lock_guard lock(_mutex);
    std::vector<std::string> keys;
    for (const auto& entry : State().active) keys.push_back(entry.first);
    return keys;
}

std::string RemoteConfigVendor::GetValue(std::string_view key) const {
    std::lock_guard lock(_mutex);
    for (const auto& [name, value] : State().active)
        if (name == key) return value;
    // An unknown key gives an empty string, the same as a key whose value is empty.
    return {};
}

std::filesystem::path RemoteConfigVendor::StatePath() {
    const std::filesystem::path log = VendorSettings::CallLogPath(RoleName);
    // An empty log path is passed on as it is, and then the state is neither read nor written.
    return log.empty() ? log : log.parent_path() / "remote-config.state.json";
}

RemoteConfigVendor::KeptState& RemoteConfigVendor::State() const {
    if (_stateLoaded) return _state;
    // Set before reading, so an unreadable file is tried and logged once, not at every getter
    // call.
    _stateLoaded = true;
    _state = KeptState();
    const std::filesystem::path path = StatePath();
    if (path.empty() || !IO::File::Exists(path)) return _state;
    try {
        const ordered_json kept = ordered_json::parse(IO::File::ReadAllText(path));
        // Numbers are limited to 0 to 2 before the cast: 7 becomes 2. A missing key throws instead
        // and ends in the catch.
        if (!kept.at("status").is_null())
            _state.info.lastFetchStatus = static_cast<LastFetchStatus>(std::clamp(kept.at("status").get<int>(), 0, 2));
        _state.info.lastFetchFailureReason =
            static_cast<FetchFailureReason>(std::clamp(kept.at("failure_reason").get<int>(), 0, 2));
        _state.fetchTime = DateTime(kept.at("fetch_time_ticks").get<std::int64_t>(), DateTimeKind::Utc);
        for (const auto& [key, value] : kept.at("active").items()) Put(_state.active, key, value.get<std::string>());
    } catch (const std::exception& e) {
        // Clears fields already filled before the failure, so the state is either read whole or
        // left at its defaults.
        _state = KeptState();
        Debug::LogError(fmt::format("{0}: cannot read the remote-configuration state ({1}); starting afresh.",
                                    path.string(), e.what()));
    }
    return _state;
}

void RemoteConfigVendor::KeepState() const {
    const std::filesystem::path path = StatePath();
    // Without a loaded state there would be only defaults to write, and they would overwrite what
    // the file keeps.
    if (path.empty() || !_stateLoaded) return;
    // Must match what State reads: a missing status is written as null, and the time is read back
    // from the ticks, the text form being only for people.
    ordered_json kept{
        {"status", _state.info.lastFetchStatus ? ordered_json(static_cast<int>(*_state.info.lastFetchStatus))
                                                 : ordered_json(nullptr)},
        {"failure_reason", static_cast<int>(_state.info.lastFetchFailureReason)},
        {"fetch_time_ticks", _state.fetchTime.Ticks()},
        {"fetch_time", _state.fetchTime.ToString("yyyy-MM-dd'T'HH:mm:ss'Z'")},
        {"active", ordered_json::object()}};
    for (const auto& [key, value] : _state.active) kept["active"][key] = value;
    try {
        // The log's folder may not exist yet when the first state is kept.
        std::filesystem::create_directories(path.parent_path());
        IO::File::WriteAllBytes(path, kept.dump(2) + "\n");
    } catch (const std::exception& e) {
        // A failed write is only logged; the state in memory stays in use for this run.
        Debug::LogError(fmt::format("{0}: cannot keep the remote-configuration state ({1}).", path.string(), e.what()));
    }
}

}  // namespace Platform::Vendors
