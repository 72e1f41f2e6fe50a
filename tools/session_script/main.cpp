// session_script [--window] [--no-interstitial] [--mushrooms] LEVEL_RECORD
// session_script [--mushrooms] --levels LEVEL_RECORD...
//
// Prints the device script of the game's first session (SessionScript.h) for the level record,
// the generated LevelData JSON of level 1 (build/<preset>/assets/Resources/EmbeddedLevels/Level01/
// level01.json). --window: the script clicks the vendors' buttons, as the program's run in the
// window needs; --no-interstitial: no interstitial comes after the level (the ads vendor has
// none). --levels: the script of a new player's first levels in one run, one to four records in
// play order. Each record has its item records in "items/" beside it: only collectibles are
// tapped, the seasonal event's mushrooms only with --mushrooms (the event runs). Exit status 0 on
// success, 2 for bad arguments, 1 for a record it cannot read.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "session_script/SessionScript.h"

int main(int argc, char** argv) {
    Spyglade::Tools::SessionOptions options;
    std::vector<std::filesystem::path> records;
    bool levels = false;
    bool mushrooms = false;
    bool understood = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--window") options.clicksVendorScreens = true;
        else if (arg == "--no-interstitial") options.interstitial = false;
        else if (arg == "--levels") levels = true;
        else if (arg == "--mushrooms") mushrooms = true;
        else if (!arg.starts_with("--")) records.emplace_back(argv[i]);
        else understood = false;
    }
    if (!understood || records.empty() || (!levels && records.size() > 1)) {
        std::fputs("usage: session_script [--window] [--no-interstitial] [--mushrooms] LEVEL_RECORD\n"
                   "       session_script [--mushrooms] --levels LEVEL_RECORD...\n",
                   stderr);
        return 2;
    }
    const std::filesystem::path* reading = &records.front();
    const auto collectibles = [mushrooms](const std::filesystem::path& record) {
        return Spyglade::Tools::SessionScript::CollectibleRecord(record, mushrooms);
    };
    try {
        if (!levels) {
            std::fputs(Spyglade::Tools::SessionScript::FirstSession(collectibles(records.front()), options).c_str(), stdout);
            return 0;
        }
        std::vector<nlohmann::json> played;
        for (const std::filesystem::path& record : records) {
            reading = &record;
            played.push_back(collectibles(record));
        }
        std::fputs(Spyglade::Tools::SessionScript::FirstLevels(played).c_str(), stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "session_script: %s: %s\n", reading->string().c_str(), error.what());
        return 1;
    }
    return 0;
}
