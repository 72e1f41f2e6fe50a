// session_script LEVEL_RECORD
//
// Prints the device script of the game's first session (SessionScript.h) for the level record,
// the generated LevelData JSON of level 1 (build/<preset>/assets/Resources/EmbeddedLevels/Level01/
// level01.json). Exit status 0 on success, 2 for bad arguments, 1 for a record it cannot read.

#include <cstdio>
#include <exception>
#include <fstream>

#include "session_script/SessionScript.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: session_script LEVEL_RECORD\n", stderr);
        return 2;
    }
    try {
        std::ifstream in(argv[1]);
        if (!in) throw std::runtime_error("cannot open the file");
        const nlohmann::json level = nlohmann::json::parse(in);
        std::fputs(Spyglade::Tools::SessionScript::FirstSession(level).c_str(), stdout);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "session_script: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
