#pragma once
// A fixture for the remote configuration: resources of the test's own (the defaults and the
// conditions), the last-fetched cache, the admin overrides and the fetch status, set up before
// the early start-up step loads them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/storage/PlayerPrefs.h"
#include "sdk/SdkTest.h"
#include "sdk/admin/RemoteConfigPanel.h"
#include "sdk/core/Log.h"
#include "sdk/gamedata/RemoteConfigManager.h"
#include "sdk/gamedata/data/FirebaseRemoteConfigManager.h"
#include "platform/object/TypeName.h"
#include "platform/object/TypeRegistry.h"

namespace SdkTests {

using Records = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// Record text written out by hand: key, U+222B, value, joined by line feeds.
inline std::string RecordText(Records records) {
    std::string text;
    for (const auto& [key, value] : records) {
        if (!text.empty()) text += '\n';
        text.append(key).append("\xE2\x88\xAB").append(value);
    }
    return text;
}

class RemoteConfigTest : public SdkTest {
protected:
    using Manager = Velmo::Ostrel::GameData::RemoteConfigManager;
    using Base = Velmo::Ostrel::GameData::Internal::BaseRemoteConfigManager;
    using Adapter = Velmo::Ostrel::Data::FirebaseRemoteConfigManager;

    // The lookup over the service of a build without the vendor's adapter (the placeholder), whose
    // fetch status is the test's to set.
    void SetUp() override {
        SdkTest::SetUp();
        Platform::TypeRegistry::Unregister(
            Platform::TypeRegistry::QualifiedName(Platform::FullTypeName<Adapter>(), Adapter::Module));
    }
    void TearDown() override {
        Platform::TypeRegistry::Register<Adapter>(Adapter::Module);
        SdkTest::TearDown();
    }

    Platform::EngineOptions MakeOptions() override {
        Platform::EngineOptions options = SdkTest::MakeOptions();
        options.readOnlyDataPath = TempDir() / "readonly";
        options.generatedResourcesPath = TempDir() / "generated";
        return options;
    }

    void WriteResource(std::string_view name, std::string_view text) {
        const std::filesystem::path folder = TempDir() / "readonly" / "Resources";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (std::string(name) + ".txt"), std::ios::binary) << text;
    }
    void StoreCache(std::string_view recordText) {
        Platform::PlayerPrefs::SetString(Base::LAST_FETCHED_KEY, recordText);
    }

    // The defaults resource and the cache as record text, then the early start-up step.
    void Load(Records defaults, Records cache = {}) {
        WriteResource(Base::DEFAULTS_RESOURCE, RecordText(defaults));
        StoreCache(RecordText(cache));
        Manager::EarlyInit();
    }
    void Override(const std::string& key, const std::string& value) {
        Velmo::Ostrel::Admin::RemoteConfigPanel::ModifiedParametersDict[key] = value;
    }
    void SetStatus(std::optional<bool> status) { Manager::Instance().SetFetchStatus(status); }
    void ShowWarnings() { Velmo::Ostrel::Core::Log::SetLogRate(Velmo::Ostrel::Core::LogLevel::Warning); }
};

// One lookup: what is overridden, cached and shipped, the fetch status, and the value of "k" found.
struct LookupCase {
    const char* name;
    std::optional<bool> status;
    std::vector<std::pair<std::string, std::string>> overrides;
    std::vector<std::pair<std::string, std::string>> cache;
    std::vector<std::pair<std::string, std::string>> defaults;
    std::optional<std::string> expected;
};
inline void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

// Each file that has lookup cases instantiates this with its own table.
class RemoteConfigLookupTest : public RemoteConfigTest, public ::testing::WithParamInterface<LookupCase> {};

}  // namespace SdkTests
