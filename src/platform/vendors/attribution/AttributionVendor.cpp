/*
 * Plays a mobile attribution SDK: setup calls, events and revenue go to the vendor's call log
 * through Record, and StartSDK picks the conversion answer from the configured outcome. The
 * answer's text is built at once and handed to Answer; Deliver runs later and looks up the
 * receiver only then. InitSDK and Deliver share that receiver under the mutex, so a component
 * hears the answer only if InitSDK named it before the answer runs. The install id doubles as a
 * clock: its leading milliseconds give the install and click times.
 */
#include "platform/vendors/attribution/AttributionVendor.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <random>

#include "platform/app/Application.h"
#include "platform/app/Debug.h"
#include "platform/io/KeptValue.h"
#include "platform/lang/DateTime.h"

namespace Platform::Vendors {

using nlohmann::ordered_json;

namespace {
constexpr std::string_view TimeFormat = "yyyy-MM-dd HH:mm:ss.fff";
// Ninety seconds: an install at 12:01:30.000 reports its click at 12:00:00.000.
constexpr std::int64_t ClickBeforeInstallMilliseconds = 90'000;

std::string MakeInstallId() {
    const std::int64_t milliseconds =
        (DateTime::UtcNow().Ticks() - DateTime::UnixEpochTicks) / DateTime::TicksPerMillisecond;
    std::random_device random;
    std::string digits;
    for (int i = 0; i < 19; ++i) digits += static_cast<char>('0' + random() % 10);
    // A leading 0 becomes 1, so the digits keep their length of nineteen even when read as a
    // number.
    if (digits.front() == '0') digits.front() = '1';
    return fmt::format("{0}-{1}", milliseconds, digits);
}

// The Unix milliseconds an install id begins with, as the SDK's time text.
std::string TimeText(std::int64_t unixMilliseconds) {
    return DateTime(DateTime::UnixEpochTicks + unixMilliseconds * DateTime::TicksPerMillisecond, DateTimeKind::Utc)
        .ToString(TimeFormat);
}

// Reads the number before the dash, so "1700000000000-4..." gives 1700000000000. Text that
// std::stoll rejects, or a number too large for it, gives 0, which StartSDK then reports as an
// install at the start of 1970.
std::int64_t InstallMilliseconds(const std::string& installId) {
    try {
        return std::stoll(installId.substr(0, installId.find('-')));
    } catch (const std::exception&) {
        return 0;
    }
}

// An absent value becomes a JSON null instead of being left out. A key given twice keeps its first
// place and takes the last value.
ordered_json ToJson(const AttributionVendor::EventValues& values) {
    ordered_json json = ordered_json::object();
    for (const auto& [key, value] : values) json[key] = value ? ordered_json(*value) : ordered_json();
    return json;
}
}  // namespace

AttributionVendor::AttributionVendor() : SimulatedVendor("attribution") {}

AttributionVendor& AttributionVendor::Instance() {
    static AttributionVendor vendor;
    return vendor;
}

const char* AttributionVendor::MediationNetworkName(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::GoogleAdMob: return "googleadmob";
        case MediationNetwork::IronSource: return "ironsource";
        case MediationNetwork::ApplovinMax: return "applovinmax";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "applovinmax";
}

AttributionVendor::CallbackDictionary AttributionVendor::CallbackStringToDictionary(std::string_view json) {
    CallbackDictionary dictionary;
    // With exceptions off, malformed text yields a discarded value instead of throwing. That is no
    // object, so it ends in the empty dictionary just as an array or a bare number does.
    const ordered_json parsed = ordered_json::parse(json, nullptr, false);
    if (!parsed.is_object()) return dictionary;
    for (const auto& [key, value] : parsed.items()) {
        CallbackValue converted;
        // Integers must be tested before numbers in general, since is_number holds for them too: 3
        // becomes a std::int64_t, 3.5 a double. A JSON null matches no branch and leaves the
        // variant at std::monostate.
        if (value.is_boolean())
            converted = value.get<bool>();
        else if (value.is_number_integer())
            converted = value.get<std::int64_t>();
        else if (value.is_number())
            converted = value.get<double>();
        else if (value.is_string())
            converted = value.get<std::string>();
        else if (!value.is_null())
            converted = value.dump();
        dictionary.emplace_back(key, std::move(converted));
    }
    return dictionary;
}

std::string AttributionVendor::InstallId() {
    const std::string data = Application::PersistentDataPath();
    // Without a data folder there is nowhere to keep the id, so each call makes a new one.
    if (data.empty()) return MakeInstallId();
    return IO::KeptValue::Get(std::filesystem::path(data) / "vendors" / "attribution_install_id", &MakeInstallId,
                              "The attribution install id");
}

void AttributionVendor::SetHost(std::string_view prefix, std::string_view name) {
    Record("set_host", ordered_json{{"prefix", prefix}, {"name", name}});
}

void AttributionVendor::SetIsDebug(bool debug) { Record("set_debug", ordered_json{{"debug", debug}}); }

void AttributionVendor::InitSDK(std::string_view devKey, std::string_view appId, Ref<Component> receiver) {
    {
        std::lock_guard lock(_mutex);
        _receiver = std::move(receiver);
    }
    Record("init", ordered_json{{"app_id", appId}, {"key_given", !devKey.empty()}});
}

void AttributionVendor::EnableTCFDataCollection(bool collect) {
    Record("collect_tcf", ordered_json{{"enabled", collect}});
}

void AttributionVendor::SetOutOfStore(std::string_view source) {
    Record("out_of_store", ordered_json{{"source", source}});
}

void AttributionVendor::WaitForATTUserAuthorizationWithTimeoutInterval(int seconds) {
    Record("wait_for_tracking", ordered_json{{"seconds", seconds}});
}

std::string AttributionVendor::GetAppsFlyerId() {
    // Fetched once, so the logged and the returned id agree even without a data folder, where a
    // second call would give another.
    std::string id = InstallId();
    Record("install_id", ordered_json{{"id", id}});
    return id;
}

void AttributionVendor::StartSDK() {
    Record("start");
    // Read at the start and not when the answer runs, so a later change of outcome leaves this
    // start alone. Text other than the three outcomes named below counts as organic.
    const std::string outcome = Outcome();
    if (outcome == "no-conversion") return;
    if (outcome == "conversion-failure") {
        Answer([this] { Deliver("onConversionDataFail", "Error connection to server: 500"); });
        return;
    }
    const std::int64_t installed = InstallMilliseconds(InstallId());
    ordered_json data{{"af_status", outcome == "non-organic" ? "Non-organic" : "Organic"}};
    if (outcome == "non-organic") {
        data["media_source"] = "spyglade_promo";
        data["campaign"] = "spring_hunt";
        data["af_cpi"] = "0.35";
        data["click_time"] = TimeText(installed - ClickBeforeInstallMilliseconds);
    }
    data["install_time"] = TimeText(installed);
    Answer([this, text = data.dump()] { Deliver("onConversionDataSuccess", text); });
}

void AttributionVendor::Deliver(std::string_view callback, const std::string& data) {
    // Logged before the receiver is looked up, so the log shows the callback even when nobody
    // takes it.
    Record("callback", ordered_json{{"name", callback}, {"data", data}});
    Ref<Component> receiver;
    {
        // The reference is copied and the lock released before calling out, so a receiver that
        // calls InitSDK from its callback does not find the mutex held.
        std::lock_guard lock(_mutex);
        receiver = _receiver;
    }
    // A component that does not also derive from Receiver gives null here, as an empty reference
    // does, and the callback is dropped.
    auto* target = dynamic_cast<Receiver*>(receiver.GetOrNull());
    if (!target) return;
    if (callback == "onConversionDataSuccess")
        target->onConversionDataSuccess(data);
    else
        target->onConversionDataFail(data);
}

void AttributionVendor::SendEvent(std::string_view name, const std::optional<EventValues>& values) {
    // An event without values is logged with null, one with an empty list with {}.
    Record("event", ordered_json{{"name", name}, {"values", values ? ToJson(*values) : ordered_json()}});
}

void AttributionVendor::LogAdRevenue(const AdRevenueData& data, const EventValues& extras) {
    Record("ad_revenue", ordered_json{{"network", data.monetizationNetwork},
                                      {"mediation", MediationNetworkName(data.mediationNetwork)},
                                      {"currency", data.currencyIso4217Code},
                                      {"revenue", data.eventRevenue},
                                      {"extras", ToJson(extras)}});
}

// Writes to the engine's console only; the call log gets no entry.
void AttributionVendor::AFLog(std::string_view method, std::string_view text) {
    Debug::Log(fmt::format("AppsFlyer: {0}: {1}", method, text));
}

}  // namespace Platform::Vendors
