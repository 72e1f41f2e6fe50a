// Localization beside the obvious way of doing the same work:
//   - the table of a 2 000-key language file nested three deep (20 groups of 10 sections of 10
//     texts) built by LocalizationData's streaming reader, against nlohmann::json::parse of the
//     same text (a document, not yet a table);
//   - LocalizationAdmin::Get of a key with two named arguments, against a lookup in a plain
//     std::unordered_map and two std::string replaces on a copy of the text (each call makes a
//     text of its own, as Get does).

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "AllocationCount.h"
#include "RatioReporter.h"
#include "TemporaryFolder.h"
#include "kivo/systems/localization/LocalizationAdmin.h"
#include "kivo/systems/localization/LocalizationData.h"
#include "platform/app/Engine.h"

namespace {

namespace fs = std::filesystem;
using Kivo::Systems::Localization::LocalizationAdmin;
using Kivo::Systems::Localization::LocalizationArgument;
using Kivo::Systems::Localization::LocalizationConfig;
using Kivo::Systems::Localization::Localization::LocalizationData;

constexpr const char* LookedUpKey = "group07.section04.text05";

std::string Key(int group, int section, int text) {
    char key[48];
    std::snprintf(key, sizeof key, "group%02d.section%02d.text%02d", group, section, text);
    return key;
}

// The file, and the same entries flattened for the plain map.
struct LanguageFile {
    std::string json;
    std::unordered_map<std::string, std::string> flat;
};

const LanguageFile& File() {
    static const LanguageFile file = [] {
        LanguageFile made;
        nlohmann::ordered_json root = nlohmann::ordered_json::object();
        for (int g = 0; g < 20; ++g)
            for (int s = 0; s < 10; ++s)
                for (int t = 0; t < 10; ++t) {
                    std::string text = "Level {level} of {total}: found " + std::to_string(g * 100 + s * 10 + t);
                    made.flat[Key(g, s, t)] = text;
                    char group[16], section[16], leaf[16];
                    std::snprintf(group, sizeof group, "group%02d", g);
                    std::snprintf(section, sizeof section, "section%02d", s);
                    std::snprintf(leaf, sizeof leaf, "text%02d", t);
                    root[group][section][leaf] = text;
                }
        made.json = root.dump(2);
        return made;
    }();
    return file;
}

// An engine whose packaged folder holds the file as English, and the admin initialised over it.
class Setup {
public:
    static Setup& Get() {
        static Setup setup;
        return setup;
    }

private:
    Setup() {
        const fs::path& folder = _folder.Path();
        fs::create_directories(folder / "packaged" / "Localization");
        std::ofstream(folder / "packaged" / "Localization" / "en.json", std::ios::binary) << File().json;
        Platform::EngineOptions options;
        options.persistentDataPath = folder / "data";
        options.readOnlyDataPath = folder / "packaged";
        _engine = std::make_unique<Platform::Engine>(options);
        _selected = std::make_unique<LocalizationAdmin::LanguagePersistent>("selected_language");
        LocalizationAdmin::Initialize(std::make_shared<LocalizationConfig>(), *_selected);
    }

    // Declared first, so it goes last.
    TemporaryFolder _folder{"localization-bench"};
    std::unique_ptr<Platform::Engine> _engine;
    std::unique_ptr<LocalizationAdmin::LanguagePersistent> _selected;
};

void Require(bool ok, benchmark::State& state, const char* what) {
    if (!ok) state.SkipWithError(what);
}

void Localization_BuildTable2000(benchmark::State& state) {
    const std::string& json = File().json;
    std::size_t count = 0;
    MeasureWithAllocations(state, [&] {
        LocalizationData data(json);
        count = data.Count();
        benchmark::DoNotOptimize(count);
    });
    Require(count == 2000, state, "the table is not whole");
}

void Nlohmann_Parse2000(benchmark::State& state) {
    const std::string& json = File().json;
    std::size_t count = 0;
    MeasureWithAllocations(state, [&] {
        nlohmann::json document = nlohmann::json::parse(json);
        count = document.size();
        benchmark::DoNotOptimize(count);
    });
    Require(count == 20, state, "the document is not whole");
}

void Localization_GetWithTwoArguments(benchmark::State& state) {
    Setup::Get();
    const std::vector<LocalizationArgument> args{{"level", 12}, {"total", 100}};
    std::string text;
    MeasureWithAllocations(state, [&] {
        text = LocalizationAdmin::Get(LookedUpKey, args);
        benchmark::DoNotOptimize(text.data());
    });
    Require(text == "Level 12 of 100: found 745", state, "the text is wrong");
}

void Replace(std::string& text, const std::string& placeholder, const std::string& value) {
    const std::size_t at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}

void UnorderedMap_GetWithTwoReplaces(benchmark::State& state) {
    const std::unordered_map<std::string, std::string>& map = File().flat;
    const std::string key = LookedUpKey;
    const std::string level = "{level}", total = "{total}", twelve = "12", hundred = "100";
    std::string text;
    MeasureWithAllocations(state, [&] {
        auto found = map.find(key);
        std::string made = found->second;
        Replace(made, level, twelve);
        Replace(made, total, hundred);
        benchmark::DoNotOptimize(made.data());
        text = std::move(made);
    });
    Require(text == "Level 12 of 100: found 745", state, "the text is wrong");
}

BENCHMARK(Localization_BuildTable2000);
BENCHMARK(Nlohmann_Parse2000);
BENCHMARK(Localization_GetWithTwoArguments);
BENCHMARK(UnorderedMap_GetWithTwoReplaces);

}  // namespace

int main(int argc, char** argv) {
    return RatioReporter::Main(argc, argv,
                               {{"Localization_BuildTable2000", "Nlohmann_Parse2000"},
                                {"Localization_GetWithTwoArguments", "UnorderedMap_GetWithTwoReplaces"}});
}
