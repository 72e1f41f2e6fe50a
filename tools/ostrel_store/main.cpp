// ostrel_store DATA dump|get|set DOMAIN [KEY [JSON]]: reads and writes the SDK store of a data
// folder ("DATA/OST.Preferences") with the store's own code, for tests and for looking at a device's
// stored state by hand.
//
//   dump DOMAIN            the domain's values as a JSON object of the SDK's JSON library
//   get DOMAIN KEY         the key's value as JSON; exit status 1 when the domain has no such key
//   set DOMAIN KEY JSON    stores the value the JSON reads as (a number, a boolean, a text in
//                          quotes; an object or array is stored as its JSON text) and writes the
//                          domain at once; exit status 1 when the file does not read back with it
//
// Exit status 2 for a command line that cannot be read.

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/task/ThreadPool.h"
#include "sdk/core/PersistentData.h"
#include "sdk/tools/OstrelJson.h"

namespace {

using Velmo::Ostrel::Core::PersistentData;
using Velmo::Ostrel::Tools::AnyValue;
using Velmo::Ostrel::Tools::OstrelJson;

constexpr const char* Usage = "usage: ostrel_store DATA dump|get|set DOMAIN [KEY [JSON]]";

int Fail(const std::string& message, int status) {
    std::cerr << "ostrel_store: " << message << "\n";
    return status;
}

int Dump(const std::string& domain) {
    std::cout << OstrelJson::Serialize(PersistentData::GetDomainData(domain).Snapshot(), OstrelJson::BINDING_FLAGS,
                                       true)
              << "\n";
    return 0;
}

// The key's value as JSON text, or none.
std::optional<std::string> Stored(const std::string& domain, const std::string& key) {
    return PersistentData::GetDomainData(domain).Get(key, [](const AnyValue* stored) -> std::optional<std::string> {
        if (!stored) return std::nullopt;
        return OstrelJson::Serialize(*stored);
    });
}

int Get(const std::string& domain, const std::string& key) {
    const std::optional<std::string> value = Stored(domain, key);
    if (!value) return Fail("domain " + domain + " has no key " + key, 1);
    std::cout << *value << "\n";
    return 0;
}

int Set(const std::string& domain, const std::string& key, const std::string& json) {
    const Velmo::Ostrel::Tools::JsonObject parsed = OstrelJson::Deserialize(json);
    if (parsed.IsEmpty()) return Fail("\"" + json + "\" is no JSON value", 2);
    PersistentData::Set(key, parsed.Value(), domain);
    const std::optional<std::string> expected = Stored(domain, key);
    PersistentData::Save(domain);
    Platform::ThreadPool::Shared().WaitIdle(30.0);
    PersistentData::ReloadDomain(domain);
    if (Stored(domain, key) != expected) return Fail("domain " + domain + " was not written", 1);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 3) return Fail(Usage, 2);
    const std::string& command = args[1];
    const bool shaped = (command == "dump" && args.size() == 3) || (command == "get" && args.size() == 4) ||
                        (command == "set" && args.size() == 5);
    if (!shaped) return Fail(Usage, 2);
    try {
        Platform::EngineOptions options;
        options.persistentDataPath = args[0];
        Platform::Engine engine(options);
        int status = 0;
        if (command == "dump") status = Dump(args[2]);
        if (command == "get") status = Get(args[2], args[3]);
        if (command == "set") status = Set(args[2], args[3], args[4]);
        Platform::ThreadPool::Shared().WaitIdle(30.0);
        return status;
    } catch (const std::exception& e) {
        return Fail(e.what(), 1);
    }
}
