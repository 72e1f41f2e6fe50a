#include "sdk/gamedata/DateTimeAPI.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/lang/IntegerParse.h"
#include "platform/loop/Time.h"
#include "platform/net/HostLookup.h"
#include "platform/net/PeerEndpoints.h"
#include "platform/net/UdpSocket.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/task/ThreadPool.h"
#include "sdk/core/ConnectionListener.h"
#include "sdk/core/DeveloperData.h"
#include "sdk/core/Log.h"
#include "sdk/core/RoutineManager.h"
#include "sdk/core/internal/Tag.h"
#include "sdk/core/tools/internal/ListenerControlExtensions.h"

namespace Velmo::Ostrel::GameData {

namespace {

using Core::Internal::Tag;
using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;

constexpr std::size_t PacketSize = 48;
constexpr std::uint64_t EraSeconds = std::uint64_t{1} << 32;

// What the worker hands back; read on the main thread only after done is seen.
struct ExchangeRecord {
    std::optional<DateTime> result;
    std::string mainError;
    std::vector<std::string> errors;
    std::atomic<bool> done{false};
};

// Clears the flag however the routine ends: at its end, or when its host goes and takes it along.
class RequestingFlag {
public:
    explicit RequestingFlag(bool& flag) : _flag(flag) { _flag = true; }
    ~RequestingFlag() { _flag = false; }
    RequestingFlag(const RequestingFlag&) = delete;
    RequestingFlag& operator=(const RequestingFlag&) = delete;

private:
    bool& _flag;
};

std::uint32_t BigEndianAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, bytes.data() + offset, sizeof raw);
    return DateTimeAPI::SwapEndianness(raw);
}

// "host", "host:port", "[v6 address]" or "[v6 address]:port".
std::pair<std::string, std::uint16_t> HostAndPort(const std::string& server) {
    if (!server.empty() && server.front() == '[') {
        const std::size_t close = server.find(']');
        if (close == std::string::npos) throw std::invalid_argument("Invalid server address: " + server);
        const std::string host = server.substr(1, close - 1);
        if (close + 1 == server.size()) return {host, DateTimeAPI::NTP_PORT};
        if (server[close + 1] != ':') throw std::invalid_argument("Invalid server address: " + server);
        return {host, HostAndPort("x" + server.substr(close + 1)).second};
    }
    const std::size_t colon = server.rfind(':');
    if (colon == std::string::npos) return {server, DateTimeAPI::NTP_PORT};
    const std::int32_t port = Platform::IntegerParse::ParseInt32(std::string_view(server).substr(colon + 1));
    if (port < 1 || port > 65535) throw std::invalid_argument("Invalid server port: " + server.substr(colon + 1));
    return {server.substr(0, colon), static_cast<std::uint16_t>(port)};
}

// One server's answer; the reason it gave none in error.
std::optional<DateTime> AskServer(const std::string& server, int timeout, std::string& error) {
    const auto [host, port] = HostAndPort(server);
    std::optional<Platform::Ipv4Address> address;
    try {
        address = Platform::HostLookup::FirstIPv4(host);
    } catch (const std::exception& e) {
        error = std::string("DNS resolution failed: ") + e.what();
        return std::nullopt;
    }
    if (!address) {
        error = "No IPv4 address found for server";
        return std::nullopt;
    }
    Platform::UdpSocket socket;
    socket.Connect(*address, port);
    std::array<std::uint8_t, PacketSize> request{};
    request[0] = 0x1B;
    socket.Send(request);
    std::array<std::uint8_t, PacketSize> answer{};
    const std::optional<std::size_t> received = socket.Receive(answer, timeout);
    if (!received) {
        error = "Request timed out";
        return std::nullopt;
    }
    if (*received < PacketSize) {
        error = "Invalid response size";
        return std::nullopt;
    }
    const int mode = answer[0] & 7;
    if (mode != 4) {
        error = "Invalid mode in response: " + std::to_string(mode);
        return std::nullopt;
    }
    const int stratum = answer[1];
    if (stratum < 1 || stratum > 15) {
        error = "Invalid server stratum: " + std::to_string(stratum);
        return std::nullopt;
    }
    std::optional<DateTime> time = DateTimeAPI::ParseNetworkTime(answer);
    if (!time) error = "Failed to parse time data";
    return time;
}

std::string FailureText(const ExchangeRecord& record, std::span<const std::string> servers) {
    std::string text = "Failed to get server time";
    if (!record.mainError.empty()) text += "\nMain error: " + record.mainError;
    for (std::size_t i = 0; i < servers.size() && i < record.errors.size(); ++i)
        if (!record.errors[i].empty()) text += "\n" + servers[i] + ": " + record.errors[i];
    return text;
}

void CallBack(const std::function<void()>& callback) {
    if (!callback) return;
    Tools::Internal::ListenerControlExtensions::SafeInvoke(
        Tools::Internal::Listener<>("DateTimeAPI.RequestDateTimeInfoAsync callback", callback));
}

std::optional<DateTimeData>& Session() {
    static std::optional<DateTimeData> session;
    return session;
}

}  // namespace

bool DateTimeAPI::_IsRequesting = false;
std::vector<std::string> DateTimeAPI::_NtpServers;

DateTimeData& DateTimeAPI::SessionDateTime() {
    std::optional<DateTimeData>& session = Session();
    if (!session) session.emplace(DateTime::UtcNow(), false, TimeSpan());
    return *session;
}

void DateTimeAPI::Init() {
    const std::int64_t shift = Platform::IntegerParse::ParseInt64(Platform::PlayerPrefs::GetString(TIME_TRAVEL_KEY, "0"));
    Session().emplace(DateTime::UtcNow(), false, TimeSpan::FromMilliseconds(shift));
    _NtpServers = Platform::PeerEndpoints::Hosts(PEER);
    if (Core::DeveloperData::Instance().DateTimeAPIAutoRequest) Core::RoutineManager::Invoke(Request());
}

DateTime DateTimeAPI::Now() {
    const DateTimeData& session = SessionDateTime();
    return session.IsServerBased ? session.CurrentTime() : DateTime::Now();
}

DateTime DateTimeAPI::UtcNow() {
    const DateTimeData& session = SessionDateTime();
    return session.IsServerBased ? session.CurrentUTCTime() : DateTime::UtcNow();
}

DateTime DateTimeAPI::Today() { return Now().Date(); }

bool DateTimeAPI::IsServerBased() { return SessionDateTime().IsServerBased; }

TimeSpan DateTimeAPI::TimeTravelled() { return SessionDateTime().TimeTravel; }

void DateTimeAPI::TimeTravel(TimeSpan span) {
    DateTimeData& session = SessionDateTime();
    session.TimeTravel = session.TimeTravel + span;
    Platform::PlayerPrefs::SetString(TIME_TRAVEL_KEY,
                                     std::to_string(session.TimeTravel.Ticks() / TimeSpan::TicksPerMillisecond));
}

void DateTimeAPI::RequestDateTimeInfoAsync(std::function<void()> callback, int timeout) {
    if (!_IsRequesting) {
        if (IsServerBased()) {
            CallBack(callback);
            return;
        }
        Core::RoutineManager::Invoke(Request());
        Core::RoutineManager::Invoke(InvokeCallback(std::move(callback), timeout));
        return;
    }
    if (callback) Core::RoutineManager::Invoke(InvokeCallback(std::move(callback), timeout));
}

// Parameters by value: the routine outlives the call.
Platform::Routine DateTimeAPI::InvokeCallback(std::function<void()> callback, int timeout) {
    double waited = 0;
    while (waited < timeout && _IsRequesting) {
        co_yield nullptr;
        waited += Platform::Time::UnscaledDeltaTime();
    }
    CallBack(callback);
}

Platform::Routine DateTimeAPI::Request() {
    RequestingFlag requesting(_IsRequesting);
    while (!Core::ConnectionListener::Reachable()) co_yield nullptr;
    // A request before Init reads the setting itself.
    if (_NtpServers.empty()) _NtpServers = Platform::PeerEndpoints::Hosts(PEER);
    auto record = std::make_shared<ExchangeRecord>();
    record->errors.resize(_NtpServers.size());
    const std::vector<std::string> servers = _NtpServers;
    // The record outlives this routine when its host goes first.
    Platform::ThreadPool::Shared().Post([record, servers] {
        try {
            record->result = GetNetworkTimeAsync(servers, record->errors);
        } catch (const std::exception& e) {
            record->mainError = e.what();
        } catch (...) {
            record->mainError = "Unknown error";
        }
        record->done.store(true, std::memory_order_release);
    });
    // The answer is taken in a later frame even when the worker was quicker than this routine's
    // first check: how fast the exchange ran never decides what the start-up sees.
    do {
        co_yield nullptr;
    } while (!record->done.load(std::memory_order_acquire));
    if (record->result) {
        Session().emplace(*record->result, true, TimeTravelled());
        Core::Log::Info(Tag::CLOUD, "Server time (UTC) fetched successfully: " + record->result->ToString("MM/dd/yyyy HH:mm:ss"));
    } else if (Core::Log::CompareLevel(Core::LogLevel::Warning)) {
        Core::Log::Any(Tag::CLOUD, FailureText(*record, servers));
    }
}

std::optional<DateTime> DateTimeAPI::GetNetworkTimeAsync(std::span<const std::string> servers, std::span<std::string> errors,
                                                         int budget) {
    if (servers.empty()) return std::nullopt;
    if (errors.size() < servers.size()) throw std::invalid_argument("one error slot per server is needed");
    const int timeout = std::max(budget / static_cast<int>(servers.size()), 1000);
    for (std::size_t i = 0; i < servers.size(); ++i) {
        try {
            if (std::optional<DateTime> time = AskServer(servers[i], timeout, errors[i])) return time;
        } catch (const std::exception& e) {
            errors[i] = e.what();
        }
    }
    return std::nullopt;
}

std::optional<DateTime> DateTimeAPI::ParseNetworkTime(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < PacketSize) return std::nullopt;
    std::uint64_t seconds = BigEndianAt(bytes, 40);
    const std::uint64_t fraction = BigEndianAt(bytes, 44);
    if ((seconds & 0x8000'0000u) == 0) seconds += EraSeconds;
    const std::uint64_t milliseconds = seconds * 1000 + ((fraction * 1000) >> 32);
    const std::int64_t start = DateTime(1900, 1, 1).Ticks();
    const auto limit = static_cast<std::uint64_t>((DateTime::MaxTicks - start) / DateTime::TicksPerMillisecond);
    if (milliseconds > limit) return std::nullopt;
    return DateTime(start + static_cast<std::int64_t>(milliseconds) * DateTime::TicksPerMillisecond, DateTimeKind::Utc);
}

std::uint32_t DateTimeAPI::SwapEndianness(std::uint32_t value) {
    return ((value & 0x0000'00FFu) << 24) | ((value & 0x0000'FF00u) << 8) | ((value & 0x00FF'0000u) >> 8) |
           ((value & 0xFF00'0000u) >> 24);
}

void DateTimeAPI::ResetForTests() {
    _IsRequesting = false;
    Session().reset();
    _NtpServers.clear();
}

}  // namespace Velmo::Ostrel::GameData
