// session_script [--window] [--no-interstitial] [--mushrooms] LEVEL_RECORD
// session_script [--mushrooms] --levels LEVEL_RECORD...
// session_script --week DIR LEVEL_RECORD...
//
// Prints the device script of the game's first session (SessionScript.h) for the level record,
// the generated LevelData JSON of level 1 (build/<preset>/assets/Resources/EmbeddedLevels/Level01/
// level01.json). --window: the script clicks the vendors' buttons, as the program's run in the
// window needs; --no-interstitial: no interstitial comes after the level (the ads vendor has
// none). --levels: the script of a new player's first levels in one run, one to four records in
// play order. Each record has its item records in "items/" beside it: only collectibles are
// tapped, the seasonal event's mushrooms only with --mushrooms (the event runs). --week: a new
// player's week (WeekScript.h) written to DIR/day1.script .. day7.script from the records of levels
// 1 to 8, their seasonal mushrooms kept for the days the collection is on.
// Exit status 0 on success, 2 for bad arguments, 1 for a record it cannot read or a script it
// cannot write.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "session_script/SessionScript.h"
#include "session_script/WeekScript.h"

namespace {

using Spyglade::Tools::WeekScript;

// The week's scripts, written into the folder.
void WriteWeek(const std::filesystem::path& folder, const std::vector<nlohmann::json>& levels) {
    std::filesystem::create_directories(folder);
    for (const Spyglade::Tools::WeekDay& day : WeekScript::Build(levels)) {
        const std::filesystem::path file = folder / (day.name + ".script");
        std::ofstream out(file);
        out << day.script;
        out.close();
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

int main(int argc, char** argv) {
    Spyglade::Tools::SessionOptions options;
    std::vector<std::filesystem::path> records;
    bool levels = false;
    bool mushrooms = false;
    bool understood = true;
    std::filesystem::path week;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--week" && i + 1 < argc) week = argv[++i];
        else if (arg == "--window") options.clicksVendorScreens = true;
        else if (arg == "--no-interstitial") options.interstitial = false;
        else if (arg == "--levels") levels = true;
        else if (arg == "--mushrooms") mushrooms = true;
        else if (!arg.starts_with("--")) records.emplace_back(argv[i]);
        else understood = false;
    }
    const bool weekly = !week.empty();
    if (weekly && (levels || mushrooms || records.size() != WeekScript::LevelCount)) understood = false;
    if (!understood || records.empty() || (!levels && !weekly && records.size() > 1)) {
        std::fputs("usage: session_script [--window] [--no-interstitial] [--mushrooms] LEVEL_RECORD\n"
                   "       session_script [--mushrooms] --levels LEVEL_RECORD...\n"
                   "       session_script --week DIR LEVEL_RECORD... (levels 1 to 8)\n",
                   stderr);
        return 2;
    }
    const std::filesystem::path* reading = &records.front();
    const auto collectibles = [mushrooms](const std::filesystem::path& record) {
        return Spyglade::Tools::SessionScript::CollectibleRecord(record, mushrooms);
    };
    try {
        if (weekly) {
            std::vector<nlohmann::json> played;
            for (const std::filesystem::path& record : records) {
                reading = &record;
                played.push_back(Spyglade::Tools::SessionScript::CollectibleRecord(record, true));
            }
            reading = &week;
            WriteWeek(week, played);
            return 0;
        }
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
