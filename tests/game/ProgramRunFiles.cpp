/*
 * Builds a data folder with stored values for a run, and searches the text lines a run leaves.
 */
#include "game/ProgramRunFiles.h"

#include "session_script/SessionScript.h"

#include <fstream>
#include <stdexcept>

namespace GameTests {

namespace fs = std::filesystem;

fs::path FreshDataFolder(const fs::path& folder, const std::function<void(Platform::PreferencesStore&)>& store) {
    fs::remove_all(folder);
    const fs::path data = folder / "data";
    fs::create_directories(data);
    Platform::PreferencesStore::Problems problems;
    Platform::PreferencesStore prefs = Platform::PreferencesStore::Open(data, problems);
    if (!problems.empty()) throw std::runtime_error("the new preferences store of " + data.string() + " has problems");
    store(prefs);
    // Saved only after the callback has set its values, so the returned folder already holds them.
    prefs.Save();
    return data;
}

std::vector<std::string> FileLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The search includes `from` itself, so going on from a hit needs its index plus one: in a, b, a
// the text a is found at 0 from 0 and at 2 from 1. `from` must not be negative.
int LineWith(const std::vector<std::string>& lines, const std::string& text, int from) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (lines[static_cast<std::size_t>(i)].find(text) != std::string::npos) return i;
    return -1;
}

nlohmann::json CollectibleItems(nlohmann::json record, const std::function<std::string(const std::string&)>& itemData) {
    return Spyglade::Tools::SessionScript::CollectibleItems(std::move(record), itemData);
}

}  // namespace GameTests
