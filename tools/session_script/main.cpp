// session_script [--window] [--no-interstitial] LEVEL_RECORD
//
// Prints the device script of the game's first session (SessionScript.h) for the level record,
// the generated LevelData JSON of level 1 (build/<preset>/assets/Resources/EmbeddedLevels/Level01/
// level01.json). --window: the script clicks the vendors' buttons, as the program's run in the
// window needs; --no-interstitial: no interstitial comes after the level (the ads vendor has
// none). Exit status 0 on success, 2 for bad arguments, 1 for a record it cannot read.

#include <cstdio>
#include <exception>
#include <fstream>
#include <string_view>

#include "session_script/SessionScript.h"

int main(int argc, char** argv) {
    Spyglade::Tools::SessionOptions options;
    const char* record = nullptr;
    bool understood = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--window") options.clicksVendorScreens = true;
        else if (arg == "--no-interstitial") options.interstitial = false;
        else if (!record && !arg.starts_with("--")) record = argv[i];
        else understood = false;
    }
    if (!understood || !record) {
        std::fputs("usage: session_script [--window] [--no-interstitial] LEVEL_RECORD\n", stderr);
        return 2;
    }
    try {
        std::ifstream in(record);
        if (!in) throw std::runtime_error("cannot open the file");
        const nlohmann::json level = nlohmann::json::parse(in);
        std::fputs(Spyglade::Tools::SessionScript::FirstSession(level, options).c_str(), stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "session_script: %s: %s\n", record, error.what());
        return 1;
    }
    return 0;
}
